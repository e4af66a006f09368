/*
 * Sets up cavalry and war bands for battalion tests on top of the combat fixture, then turns what
 * happened into plain lists that a test can compare. The placing helpers all go through
 * PlaceFighter and return the record for further changes. Events and Moves read the global replay
 * log, while Selections reads the interface object that SetUp puts in place.
 */
#include "support/battalion_fixture.h"

#include <algorithm>
#include <memory>

#include "model/battle_state.h"
#include "model/weapons.h"
#include "rules/replay_log.h"

void BattalionTest::SetUp() {
    CombatTest::SetUp();
    // The recorder the base installed goes first: its leaving uninstalls whatever is installed.
    ui.reset();
    auto recorder = std::make_unique<RunFlagsUi>();
    // The raw pointer is taken before the move; ui owns the object, so watch is good only while ui
    // still holds it.
    watch = recorder.get();
    ui = std::move(recorder);
    FogOfWar = 0;
}

UnitRecord& BattalionTest::Leader(int32_t unit, int32_t row, int32_t col) {
    // Passing the unit's own number as its leader makes it its own commander: Leader(5, ...)
    // stores commandingLeader 5.
    UnitRecord& u = Trooper(unit, row, col, unit);
    u.isLeader = 1;
    u.commandRange = 10;
    return u;
}

UnitRecord& BattalionTest::Trooper(int32_t unit, int32_t row, int32_t col, int32_t leader) {
    UnitRecord& u = PlaceFighter(unit, kSideCavalry, HexAt(row, col), kMissileCarbine, kCombatRevolver);
    u.symbol = 20;
    u.commandingLeader = leader;
    u.group = 1;
    u.detected = 1;
    u.shown = 1;
    return u;
}

UnitRecord& BattalionTest::Band(int32_t unit, int32_t row, int32_t col, int32_t men) {
    UnitRecord& b = PlaceFighter(unit, kSideWarriors, HexAt(row, col), kMissileBow, kCombatWarClub);
    b.men = men;
    b.symbol = 15;
    b.detected = 1;
    b.shown = 1;
    return b;
}

std::vector<BattalionTest::UnitEvent> BattalionTest::Events(std::initializer_list<int32_t> kinds) {
    std::vector<UnitEvent> events;
    // Log entries are numbered from 1 up to and including ReplayLogCount.
    for (int32_t i = 1; i <= ReplayLogCount; ++i) {
        const ReplayLogEntry& e = ReplayLog[i];
        if (kinds.size() != 0 && std::find(kinds.begin(), kinds.end(), e.kind) == kinds.end()) continue;
        events.emplace_back(e.unit, e.kind);
    }
    return events;
}

std::vector<std::pair<int32_t, int32_t>> BattalionTest::Moves() {
    std::vector<std::pair<int32_t, int32_t>> moves;
    for (int32_t i = 1; i <= ReplayLogCount; ++i) {
        if (ReplayLog[i].kind == kReplayMove) moves.emplace_back(ReplayLog[i].unit, ReplayLog[i].p1);
    }
    return moves;
}

std::vector<int32_t> BattalionTest::Selections() const {
    std::vector<int32_t> units;
    for (const RunFlagsUi::Seen& s : watch->seen) {
        if (s.unit >= 0) units.push_back(s.unit);
    }
    return units;
}
