/*
 * Checks how war bands leave their village camps and take the field. ActivateVillageCamps
 * activates the ready bands at or beyond the alert line in order of unit number and then removes
 * herds with no occupied camp near them. That order matters, since a band may need the herd to
 * ride and an emptied camp no longer holds a herd. The tests place bands, camps and herds, run the
 * whole step or one part of it, and compare units, features, hexes and the recorded ui calls.
 */
#include "rules/camp_activation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/features.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/weapons.h"
#include "rules/horse_herds.h"
#include "rules/village_alert.h"
#include "rules/village_camps.h"
#include "support/draw_recorder.h"
#include "support/fixture_map.h"

namespace {

// A village on a 16 x 10 map of open ground, side 1 to move, the alert line at column 8.
class CampActivationTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(16, 10);
        BattleRunning = true;
        SideToMove = kSideWarriors;
        VisibilityRange() = 10;
        AlertLine = 8;
        AlertStep = 2;
    }

    // Tests that loop over a table call this for each case, so that units, features and ui calls
    // of the case before are gone.
    void Restart() {
        ui.reset();
        SetUp();
    }

    // An encamped war band with a carbine, facing west, on a camp of its own (feature = unit number).
    static UnitRecord& PlaceEncampedBand(int32_t unit, int32_t hex, int32_t readiness) {
        UnitRecord& u = PlaceTestUnit(unit, kSideWarriors, hex);
        u.readiness = readiness;
        u.unitType = kTypeInfantry;
        // Activation is expected to replace movePoints, dismounted, symbol and status, so each
        // starts with a value it must not keep. The points left, 3, are the exception and have to
        // survive.
        u.movePoints = 4;
        u.movePointsLeft = 3;
        u.dismounted = 1;
        u.symbol = 11;
        u.missileWeapon = kMissileCarbine;
        u.status = kStatusDisrupted;
        PlaceTestFeature(unit, kFeatureCamp, hex).symbol = CampSymbolForReadiness(readiness);
        return u;
    }

    // The calls of the activation that show what it found.
    std::vector<std::string> Announcements() const {
        std::vector<std::string> found;
        for (const std::string& line : ui->calls) {
            // rfind with position 0 matches only at the start of the line, so it works as a
            // starts-with test.
            if (line.rfind("ShowStatusMessage", 0) == 0 || line.rfind("ShowSelection", 0) == 0 ||
                line == "ShowScore") {
                found.push_back(line);
            }
        }
        return found;
    }
};

TEST_F(CampActivationTest, ReadyBandsAtTheLineLeaveTheirCampsAndLonelyHerdsGo) {
    // Herd 10 has just the rider's camp nearby, two columns away, while herd 11 stands beside the
    // camp of band 6, which stays. The herds differ in nothing else that matters here.
    PlaceTestFeature(10, kFeatureHerd, HexAt(1, 14)).points = 2;
    PlaceTestFeature(11, kFeatureHerd, HexAt(4, 3)).points = 2;
    UnitRecord& leader = PlaceEncampedBand(2, HexAt(7, 12), 100);
    leader.isLeader = 1;
    UnitRecord& rider = PlaceEncampedBand(3, HexAt(1, 12), 100);
    rider.missileWeapon = kMissileBow;
    // Readiness 75 is below the 100 needed, so this band keeps its camp.
    const UnitRecord& asleep = PlaceEncampedBand(4, HexAt(7, 4), 75);
    UnitRecord& walker = PlaceEncampedBand(5, HexAt(8, 9), 100);
    const UnitRecord& westOfLine = PlaceEncampedBand(6, HexAt(4, 5), 100);
    // The walker is expected on foot, which holds only if the nearest herd is at distance 6 or
    // more.
    ASSERT_GE(DistanceToNearestHerd(walker.hex), 6);
    const int32_t walkerHex = walker.hex;
    DrawRecorder draws;

    ActivateVillageCamps();

    for (const int32_t f : {2, 3, 5}) {
        SCOPED_TRACE(f);
        // Leaving a camp takes it off the map on both sides: the feature loses its hex and the hex
        // loses its feature, while the unit stays on the hex.
        EXPECT_EQ(Features[f].hex, NoHex);
        EXPECT_EQ(Features[f].state, kFeatureEmptied);
        const UnitRecord& u = Units[f];
        EXPECT_EQ(Hexes[u.hex].feature, 0);
        EXPECT_EQ(Hexes[u.hex].unit, f);
        EXPECT_EQ(u.status, kStatusReady);
        EXPECT_EQ(u.movePoints, 8);
        EXPECT_EQ(u.movePointsLeft, 3);  // the segment start gave it its points
        EXPECT_EQ(u.dismounted, 0);
        EXPECT_EQ(u.shown, 1);
    }
    // The leader rides because it leads, the rider because of the herd. The walker has neither and
    // stays infantry, yet gets the same 8 move points.
    EXPECT_EQ(leader.unitType, kTypeCavalry);
    EXPECT_EQ(leader.symbol, 48);
    EXPECT_EQ(rider.unitType, kTypeCavalry);
    EXPECT_EQ(rider.symbol, 52);
    EXPECT_EQ(walker.unitType, kTypeInfantry);
    EXPECT_EQ(walker.symbol, 46);
    EXPECT_EQ(walker.hex, walkerHex);
    // The band of 75 and the camp west of the line stay.
    EXPECT_EQ(Features[4].hex, asleep.hex);
    EXPECT_EQ(Features[6].hex, westOfLine.hex);
    EXPECT_EQ(Hexes[westOfLine.hex].feature, 6);
    EXPECT_EQ(westOfLine.status, kStatusDisrupted);
    // The herd that only the rider's camp kept leaves the map with its points; the other stays.
    EXPECT_EQ(Features[10].hex, NoHex);
    EXPECT_EQ(Hexes[HexAt(1, 14)].feature, 0);
    EXPECT_EQ(Features[10].points, 2);
    // Unlike a camp, a removed herd does not become emptied; only its missing hex tells that it
    // has gone.
    EXPECT_EQ(Features[10].state, kFeatureOnMap);
    EXPECT_EQ(Features[11].hex, HexAt(4, 3));

    // The search message comes first, then three calls for each band in the order 2, 3, 5, and
    // message 43 once after the last band.
    EXPECT_EQ(Announcements(), (std::vector<std::string>{
                                   "ShowStatusMessage 14 0 0 0",
                                   "ShowSelection 2 1", "ShowScore", "ShowStatusMessage 14 0 1 0",
                                   "ShowSelection 3 1", "ShowScore", "ShowStatusMessage 14 0 1 0",
                                   "ShowSelection 5 1", "ShowScore", "ShowStatusMessage 14 0 1 0",
                                   "ShowStatusMessage 43 0 0 22",
                               }));
    EXPECT_TRUE(ui->Called("SetUnitPanelText Warriors Ready!"));
    EXPECT_FALSE(SegmentStepsRunning);
    EXPECT_TRUE(draws.draws.empty());
}

TEST_F(CampActivationTest, WithoutReadyBandsOnlyTheSearchIsShown) {
    // Column 10 is beyond the line at 8, so readiness alone holds this band back.
    PlaceEncampedBand(3, HexAt(4, 10), 75);
    ActivateVillageCamps();
    EXPECT_EQ(Features[3].hex, HexAt(4, 10));
    EXPECT_EQ(Announcements(), (std::vector<std::string>{"ShowStatusMessage 14 0 0 0"}));
    EXPECT_FALSE(SegmentStepsRunning);
}

TEST_F(CampActivationTest, ABandInTheEastmostColumnAtSeventyFiveLeavesInTheFirstSegment) {
    AlertLine = 12;
    const UnitRecord& band = PlaceEncampedBand(3, HexAt(3, 12), 75);
    // The alert has to be updated before the camps are activated. It moves the line from 12 to 10
    // and raises the band from 75 to 100; without it the band would not be ready.
    UpdateVillageAlert(kVillageAlert);
    EXPECT_EQ(AlertLine, 10);
    ActivateVillageCamps();
    EXPECT_EQ(band.readiness, 100);
    EXPECT_EQ(band.status, kStatusReady);
    EXPECT_EQ(Features[3].state, kFeatureEmptied);
}

TEST_F(CampActivationTest, TheBandRidesWhenALeaderOrNearAHerd) {
    struct Case {
        const char* what;
        int32_t unit;
        bool leader;
        int32_t missile;
        int32_t herdColumn;  // in the band's row, 63000 none
        int32_t type;
        int32_t symbol;
    };
    // A leader rides even with no herd on the map. Others need a herd with fewer than six hexes
    // between: from column 3, a herd in column 9 has five between and one in column 10 has six.
    // Leaders 1, 2 and 44 have symbols of their own; for the rest the symbol follows the weapon
    // and whether the band rides.
    const Case kCases[] = {
        {"leader 1", 1, true, kMissileRepeater, NoHex, kTypeCavalry, 44},
        {"leader 2", 2, true, kMissileRepeater, NoHex, kTypeCavalry, 48},
        {"leader 44", 44, true, kMissileRepeater, NoHex, kTypeCavalry, 38},
        {"another leader", 7, true, kMissileBow, NoHex, kTypeCavalry, 52},
        {"a bow near a herd", 7, false, kMissileBow, 8, kTypeCavalry, 52},
        {"a carbine five between", 7, false, kMissileCarbine, 9, kTypeCavalry, 40},
        {"a carbine six between", 7, false, kMissileCarbine, 10, kTypeInfantry, 46},
        {"a bow without a herd", 7, false, kMissileBow, NoHex, kTypeInfantry, 26},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        UnitRecord& u = PlaceEncampedBand(c.unit, HexAt(4, 3), 100);
        u.isLeader = c.leader ? 1 : 0;
        u.missileWeapon = c.missile;
        // The band's camp already uses the feature with the unit's number, so the herd takes the
        // next one.
        if (c.herdColumn != NoHex) PlaceTestFeature(c.unit + 1, kFeatureHerd, HexAt(4, c.herdColumn));
        ActivateCampUnit(c.unit);
        EXPECT_EQ(u.unitType, c.type);
        EXPECT_EQ(u.symbol, c.symbol);
        EXPECT_EQ(u.movePoints, 8);
        EXPECT_EQ(u.dismounted, 0);
        EXPECT_EQ(u.status, kStatusReady);
    }
}

TEST_F(CampActivationTest, WhenTheComputerPlaysOnlyTheBandsTheyShowOnlyWhenTheySeeTheEnemy) {
    // With the computer playing the warriors, the player must not learn of a band that has seen no
    // enemy. Such a band still becomes ready, and the score is shown for it, but it is neither
    // shown nor selected.
    ComputerSide = kComputerSide1;
    const UnitRecord& seeing = PlaceEncampedBand(3, HexAt(2, 9), 100);
    const UnitRecord& blind = PlaceEncampedBand(4, HexAt(6, 13), 100);
    const UnitRecord& cavalry = PlaceTestUnit(5, kSideCavalry, HexAt(2, 12));
    ActivateVillageCamps();
    EXPECT_EQ(seeing.shown, 1);
    EXPECT_EQ(cavalry.detected, 1);
    EXPECT_EQ(blind.shown, 0);
    EXPECT_EQ(blind.status, kStatusReady);
    EXPECT_TRUE(ui->Called("ShowSelection 3 1"));
    EXPECT_FALSE(ui->Called("ShowSelection 4 1"));
    // Both took the field.
    EXPECT_EQ(ui->CallsStartingWith("ShowScore").size(), 2u);
}

TEST_F(CampActivationTest, HerdDistancesCountOnlyWhatIsOnTheMap) {
    EXPECT_EQ(DistanceToNearestHerd(HexAt(4, 4)), kNoHerdDistance);
    // A herd without a hex and a camp are both passed over in the search, so the result stays the
    // value for no herd.
    PlaceTestFeature(1, kFeatureHerd, NoHex);
    PlaceTestFeature(2, kFeatureCamp, HexAt(4, 6));  // empty camp
    EXPECT_EQ(DistanceToNearestHerd(HexAt(4, 4)), kNoHerdDistance);
    PlaceTestFeature(3, kFeatureHerd, HexAt(4, 12));
    PlaceTestFeature(4, kFeatureHerd, HexAt(4, 7));
    // Of the herds in columns 12 and 7 the nearer one counts.
    EXPECT_EQ(DistanceToNearestHerd(HexAt(4, 4)), HexesBetween(HexAt(4, 4), HexAt(4, 7)));
    EXPECT_EQ(HerdDistanceToOccupiedCamp(4), kNoHerdDistance);
    // The unit's number is 1 and the camp's is 2, so a camp counts as occupied by the unit on its
    // hex, not by matching numbers. The herd in column 7 is next to it, with 0 hexes between.
    PlaceTestUnit(1, kSideWarriors, HexAt(4, 6));
    EXPECT_EQ(HerdDistanceToOccupiedCamp(4), 0);
    EXPECT_EQ(HerdDistanceToOccupiedCamp(3), HexesBetween(HexAt(4, 12), HexAt(4, 6)));
}

TEST_F(CampActivationTest, AHerdStaysWithinSixOfAnOccupiedCamp) {
    struct Case {
        int32_t herdColumn;
        bool stays;
    };
    // The camp is in column 2, so column 9 has six hexes between and column 10 has seven. Six is
    // still near enough to keep a herd, although a band with six between may no longer ride.
    const Case kCases[] = {{9, true}, {10, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.herdColumn);
        Restart();
        PlaceEncampedBand(1, HexAt(4, 2), 50);
        const int32_t herdHex = HexAt(4, c.herdColumn);
        FeatureRecord& herd = PlaceTestFeature(2, kFeatureHerd, herdHex);
        herd.points = 2;
        // Confirms the distance first, so that a failure further down points to the limit and not
        // to the measuring.
        ASSERT_EQ(HerdDistanceToOccupiedCamp(2), c.herdColumn - 3);
        RemoveIsolatedHerds();
        EXPECT_EQ(herd.hex, c.stays ? herdHex : NoHex);
        EXPECT_EQ(Hexes[herdHex].feature, c.stays ? 2 : 0);
        EXPECT_EQ(herd.points, 2);
        EXPECT_EQ(herd.state, kFeatureOnMap);
    }
}

}  // namespace
