#pragma once
// Small battles for the computer opponent: the computer plays the cavalry on a 24 x 10 map of open
// ground, with the battalion helpers its tests share and a record of the generator's draws.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "support/combat_fixture.h"

// The draws RandomBelow made, in order: (below, value).
using DrawRecord = std::vector<std::pair<int32_t, int32_t>>;

class ComputerTest : public CombatTest {
  protected:
    void SetUp() override;

    // A Ready cavalry unit of 50 men with a carbine, facing east, in `group` and commanded by `leader`;
    // the leader itself when `unit` equals it.
    static UnitRecord& PlaceTrooper(int32_t unit, int32_t hex, int32_t group, int32_t leader);

    // A Ready, active war band of 100 men, facing west.
    static UnitRecord& PlaceWarBand(int32_t unit, int32_t hex, int32_t missileWeapon);

    static int32_t ColumnOf(int32_t unit);

    // Takes a unit off the map as destroyed, without losses or messages.
    static void TakeOffMap(int32_t unit);

    // Runs `play` and answers the draws it made.
    static DrawRecord RecordDraws(const std::function<void()>& play);

    // A terrain type of height 4, the top of the high ground.
    static constexpr int32_t kTerrainCrest = kFixtureTerrainCount;
    static void AddCrestTerrain();
};
