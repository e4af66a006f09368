/*
 * Builds a 20 by 12 map and checks its size and a distance.
 */
#include "model/hex_geometry.h"
#include "support/fixture_map.h"

class SmokeTest : public BattleTest {};

TEST_F(SmokeTest, FixtureMapHasItsSize) {
    BuildFixtureMap(20, 12);
    EXPECT_EQ(HexCount, 240);
    // Columns 6, 7 and 8 lie between.
    EXPECT_EQ(HexesBetween(HexAt(6, 5), HexAt(6, 9)), 3);
}
