#pragma once
// Battalions for the tests of the battalion orders, on the combat fixture's 16 x 10 map: cavalry leaders
// and troopers with carbines and revolvers, war bands with bows and war clubs, and the order's record
// read back from the replay log. The interface notes the run flags as the order runs.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "model/units.h"
#include "support/combat_fixture.h"
#include "support/run_flags_ui.h"

class BattalionTest : public CombatTest {
  protected:
    void SetUp() override;

    // A cavalry leader commanding himself, mounted and facing east, seen by the other side.
    static UnitRecord& Leader(int32_t unit, int32_t row, int32_t col);
    // A mounted cavalry unit facing east, answering to `leader` (0: out of command).
    static UnitRecord& Trooper(int32_t unit, int32_t row, int32_t col, int32_t leader);
    // An active, mounted war band facing west, with a bow (which gives no reaction fire).
    static UnitRecord& Band(int32_t unit, int32_t row, int32_t col, int32_t men);

    using UnitEvent = std::pair<int32_t, int32_t>;  // unit, kind
    // The replay events of the given kinds, in order (all kinds when none are given).
    static std::vector<UnitEvent> Events(std::initializer_list<int32_t> kinds = {});
    // The moves logged: unit and destination hex.
    static std::vector<std::pair<int32_t, int32_t>> Moves();
    // The units shown selected, in order.
    std::vector<int32_t> Selections() const;

    RunFlagsUi* watch = nullptr;
};
