#pragma once
// The record of the current segment: a snapshot of every hex taken when the segment begins, and the
// events of the segment in the order the rules resolved them. Saved games carry both, so the record
// of the last segment travels with the game.

#include <array>
#include <cstdint>

#include "model/hexes.h"

enum ReplayEventKind : int32_t {
    kReplayMove = 1,         // p1 the destination hex
    kReplayFire = 2,         // p1 the target's hex, p2 the target, p3 its losses; result 1 misfired
    kReplayRetreatMove = 3,  // p1 the hex retreated to
    kReplayRally = 4,        // result 1 passed, 0 failed
    kReplayCloseCombat = 5,  // p2 the defender, p3 its losses, p4 the attacker's; result 1 fought, 2 refused
    kReplayCharge = 6,       // p1 63000 or the last hex ridden, p2 the target; result 1 rode, 2 refused
    kReplayPostureChange = 7,
    kReplayUnitDestroyed = 8,  // p1 the hex it stood on
    kReplayFacingChange = 9,
    kReplayCaltropsLosses = 10,  // p1 its hex, p4 the men lost; result 1 destroyed
    kReplayStakesPlanted = 11,
    kReplayStakesPulled = 12,
    kReplayReinforcements = 13,
};
inline constexpr int32_t kReplayKindCount = 13;

// Fields a kind does not set are 0.
struct ReplayLogEntry {
    int32_t unit;
    int32_t kind;
    int32_t p1;
    int32_t p2;
    int32_t p3;
    int32_t p4;
    int32_t result;
};

struct HexSnapshot {
    int32_t unit;
    int32_t marker;
    int32_t caltrops;
    int32_t stakes;
    int32_t unitSymbol;  // the symbol of the hex's unit, 0 when it holds none
};

// Slot 0 never holds an event, so a segment keeps at most 1,499.
inline constexpr int32_t kReplayLogSlots = 1500;
inline constexpr int32_t kReplayLogRoom = kReplayLogSlots - 1;

inline std::array<ReplayLogEntry, kReplayLogSlots> ReplayLog{};
inline int32_t ReplayLogCount = 0;  // events 1 .. ReplayLogCount
inline std::array<HexSnapshot, kHexCapacity> ReplaySnapshot{};

// The segment start: no events, and every field of every slot 0, so what a writer leaves unset reads 0.
void ClearReplayLog();

// The segment start, after clearing: a snapshot of hexes 0 .. HexCount - 1; the slots past the map are 0.
void TakeReplaySnapshot();

// Appends an event and returns its entry, for writers that learn the outcome later to fill in. Once
// the segment's 1,499 events are logged, later ones are dropped and nullptr comes back: a replay that
// ends early is better than a battle that stops.
ReplayLogEntry* AppendReplayEvent(int32_t unit, int32_t kind, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0,
                                  int32_t p4 = 0, int32_t result = 0);

// A unit destroyed by fire or close combat, logged after the event that destroyed it.
void LogUnitDestroyed(int32_t unit, int32_t hex);
