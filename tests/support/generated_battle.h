#pragma once
// Random small battles for the tests that hold the move range to its rules: a fixture map with hills,
// valleys, rises, woods, cliffs and ignored cover, markers, camps and herds, and units of both sides
// in every state the range reads (types, statuses, camps, facings, fatigue, supply, the Gatling gun,
// dismounted, moved, attacked, begun in an enemy zone). The draws come from the battle's own seed,
// never from the game's generator.

#include <cstdint>
#include <random>

class GeneratedBattle {
  public:
    // Builds the battle of `seed` over the core's tables (call inside a BattleTest).
    explicit GeneratedBattle(uint32_t seed);

    // A number in 0 .. below - 1.
    int32_t Below(int32_t below) { return static_cast<int32_t>(draws_() % static_cast<uint32_t>(below)); }

    // Changes one unit as the battle would between two ranges: moves it to a free hex, turns it,
    // routs, rallies or encamps it, or takes it off the map.
    void ChangeSomeUnit();

  private:
    void BuildTerrain();
    void PlaceFeatures();
    void PlaceUnits();
    int32_t FreeHex();

    std::mt19937 draws_;
};
