/*
 * Keeps the segment's record in fixed arrays: a snapshot of the hexes, and events appended from
 * slot 1 upward.
 */
#include "rules/replay_log.h"

#include <algorithm>

#include "model/units.h"

void ClearReplayLog() {
    ReplayLog = {};
    ReplayLogCount = 0;
}

void TakeReplaySnapshot() {
    ReplaySnapshot = {};
    // The smallest of the three sizes bounds the loop, so neither Hexes nor ReplaySnapshot is
    // indexed past its end.
    const int32_t count = std::min({HexCount, static_cast<int32_t>(Hexes.size()), kHexCapacity});
    for (int32_t h = 0; h < count; ++h) {
        const HexRecord& hex = Hexes[h];
        const int32_t symbol = IsUnitNumber(hex.unit) ? Units[hex.unit].symbol : 0;
        ReplaySnapshot[h] = {hex.unit, hex.marker, hex.caltrops, hex.stakes, symbol};
    }
}

ReplayLogEntry* AppendReplayEvent(int32_t unit, int32_t kind, int32_t p1, int32_t p2, int32_t p3, int32_t p4,
                                  int32_t result) {
    if (ReplayLogCount < 0 || ReplayLogCount >= kReplayLogRoom) return nullptr;
    // Incremented first, so slot 0 stays unused: a count of 1498 fills slot 1499, and the next
    // call is refused.
    ReplayLogEntry& entry = ReplayLog[++ReplayLogCount];
    entry = {unit, kind, p1, p2, p3, p4, result};
    return &entry;
}

void LogUnitDestroyed(int32_t unit, int32_t hex) {
    AppendReplayEvent(unit, kReplayUnitDestroyed, hex);
}
