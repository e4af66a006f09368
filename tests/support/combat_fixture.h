#pragma once
// Small battles for the combat rules: the fixture map of 16 x 10 hexes with the battle running, the
// game's weapon tables, and a way to make the generator give the draws a test needs.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/fixture_map.h"

// Close-combat weapons of the game's table.
enum FixtureCombatWeapon : int32_t {
    kCombatCarbineButt = 0,  // 8 per 100 men
    kCombatWarClub = 1,      // 18
    kCombatKnife = 2,        // 14
    kCombatLance = 3,        // 24
    kCombatSabre = 4,        // 22
    kCombatRevolver = 5,     // 26, needs ammunition
    kCombatRepeater = 6,     // 30, needs ammunition
};

// One draw the generator must give: RandomBelow(below) answering `value` (-1 any value).
struct WantedDraw {
    int32_t below;
    int32_t value;
};

class CombatTest : public BattleTest {
  protected:
    void SetUp() override;

    // A Ready unit with 8 movement points, all left, on its segment's starting hex, ammunition 3,
    // class Avg, in command of itself (a leader of rating 0 would add nothing either way).
    static UnitRecord& PlaceFighter(int32_t unit, int32_t side, int32_t hex, int32_t missileWeapon,
                                    int32_t combatWeapon);

    // Starts the test's battle again, for the next case of a table.
    void Restart() {
        ui.reset();
        SetUp();
    }

    // Moves a unit onto an empty hex.
    static void PlaceUnitAt(int32_t unit, int32_t hex);

    // Sets the generator to a state whose next draws are the wanted ones, searching from a seed.
    static void ArrangeDraws(std::initializer_list<WantedDraw> draws);

    // The kinds of the replay events of the segment, in order.
    static std::vector<int32_t> EventKinds();
};
