/*
 * Checks how war bands leave the battle. When the warriors' segment ends, ProcessEscapes looks for
 * living bands on the escape hexes, takes them off the map, adds them to the statistics and
 * announces them together. The tests place bands on and off those hexes, then compare unit
 * records, statistics tables and recorded ui calls. EscapeUnit, which takes out a single band, is
 * also called directly.
 */
#include "rules/escapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/fixed_numbers.h"
#include "model/hexes.h"
#include "rules/uncontrolled_bands.h"
#include "support/draw_recorder.h"
#include "support/fixture_map.h"

namespace {

// A map of 90 x 35 hexes, large enough to hold the game's escape hexes; side 1's segment ends.
class EscapesTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(90, 35);
        BattleRunning = true;
        SideToMove = kSideWarriors;
    }

    // Losses are counted within men, so 25 men with 4 lost leave 21 present. The morale of 64 is
    // there to show that an escape leaves it alone.
    static UnitRecord& PlaceBand(int32_t unit, int32_t hex, int32_t men, int32_t menLost) {
        UnitRecord& u = PlaceTestUnit(unit, kSideWarriors, hex);
        u.men = men;
        u.menLost = menLost;
        u.morale = 64;
        return u;
    }

    std::vector<std::string> Messages() const { return ui->CallsStartingWith("ShowStatusMessage"); }
};

// Bands 2, 4 and 5 stand on escape hexes; band 3, the follower 7 and the cavalry's unit 6, which
// is on an escape hex itself, must stay.
TEST_F(EscapesTest, BandsOnTheEscapeHexesLeaveAndAreAnnouncedOnce) {
    UnitRecord& first = PlaceBand(2, kEscapeHexes[0], 25, 4);
    PlaceBand(3, 1500, 22, 0);
    UnitRecord& second = PlaceBand(4, kEscapeHexes[2], 21, 0);
    second.isLeader = 1;
    UnitRecord& third = PlaceBand(5, kEscapeHexes[4], 24, 3);
    PlaceTestUnit(6, kSideCavalry, kEscapeHexes[1]);
    UnitRecord& follower = PlaceBand(7, 1600, 20, 0);
    follower.commandingLeader = 4;
    // Created before the call so that it would catch any random draw; an escape makes none.
    DrawRecorder draws;

    ProcessEscapes();

    // An escaped band keeps its record, with hex 0 for off the map, and ends up shown and
    // detected.
    for (const UnitRecord* u : {&first, &second, &third}) {
        EXPECT_EQ(u->status, kStatusEscaped);
        EXPECT_EQ(u->hex, 0);
        EXPECT_EQ(u->shown, 1);
        EXPECT_EQ(u->detected, 1);
        EXPECT_EQ(u->morale, 64);
    }
    // The men who got away are not added to the band's losses.
    EXPECT_EQ(first.menLost, 4);
    EXPECT_EQ(third.menLost, 3);
    for (const int32_t hex : {kEscapeHexes[0], kEscapeHexes[2], kEscapeHexes[4]}) EXPECT_EQ(Hexes[hex].unit, 0);
    EXPECT_EQ(Hexes[kEscapeHexes[0]].marker, 0);
    EXPECT_EQ(Units[3].status, kStatusReady);
    EXPECT_EQ(Units[6].status, kStatusReady);
    EXPECT_EQ(Units[6].hex, kEscapeHexes[1]);
    // Its leader, band 4, has left, so the follower is released; 0 means no leader.
    EXPECT_EQ(follower.commandingLeader, 0);
    // The men present escape: 21 + 21 + 21.
    for (const StatisticsTable* table : {&TurnStatistics, &BattleStatistics, &PbemStatistics}) {
        EXPECT_EQ((*table)[kStatMenEscaped][kSideWarriors], 63);
        EXPECT_EQ((*table)[kStatUnitsEscaped][kSideWarriors], 3);
        EXPECT_EQ((*table)[kStatMenDestroyed][kSideWarriors], 0);
        EXPECT_EQ((*table)[kStatUnitsDestroyed][kSideWarriors], 0);
    }
    // The search is announced first, then one message for all three bands, not one for each.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"ShowStatusMessage 48 0 0 0", "ShowStatusMessage 47 3 0 22"}));
    EXPECT_TRUE(ui->Called("SetUnitPanelText 3 WarBands Escape!"));
    // The map scrolls to each escaping band in unit order but is refreshed only once.
    EXPECT_EQ(ui->CallsStartingWith("ScrollToUnit"),
              (std::vector<std::string>{"ScrollToUnit 2 1", "ScrollToUnit 4 1", "ScrollToUnit 5 1"}));
    EXPECT_EQ(ui->CallsStartingWith("RefreshMap").size(), 1u);
    EXPECT_TRUE(draws.draws.empty());

    // Escaped bands count as lost ones: 3 of 5.
    EXPECT_TRUE(ShouldWarBandsEscape());
}

// Band 3 was placed on an escape hex but is destroyed, so position alone is not enough. With no
// escape the map is not refreshed either.
TEST_F(EscapesTest, WithNobodyOnTheEscapeHexesOnlyTheSearchIsShown) {
    PlaceBand(2, 1500, 25, 0);
    UnitRecord& gone = PlaceBand(3, kEscapeHexes[3], 25, 25);
    gone.status = kStatusDestroyed;
    ProcessEscapes();
    EXPECT_EQ(Units[2].status, kStatusReady);
    EXPECT_EQ(gone.status, kStatusDestroyed);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"ShowStatusMessage 48 0 0 0"}));
    EXPECT_TRUE(ui->CallsStartingWith("RefreshMap").empty());
}

// The side to move is tested before anything is shown: even the search message stays away.
TEST_F(EscapesTest, NoBandEscapesAtTheEndOfTheCavalrysSegment) {
    SideToMove = kSideCavalry;
    const UnitRecord& band = PlaceBand(2, kEscapeHexes[0], 25, 0);
    ProcessEscapes();
    EXPECT_EQ(band.status, kStatusReady);
    EXPECT_EQ(band.hex, kEscapeHexes[0]);
    EXPECT_TRUE(ui->calls.empty());
}

// EscapeUnit checks the status itself. With all 25 men lost the count of men would stay 0 anyway,
// so the test looks at the count of units.
TEST_F(EscapesTest, AnEscapeTakesOnlyALivingBand) {
    UnitRecord& gone = PlaceBand(2, 0, 25, 25);
    gone.status = kStatusDestroyed;
    EscapeUnit(2);
    EXPECT_EQ(gone.status, kStatusDestroyed);
    EXPECT_EQ(BattleStatistics[kStatUnitsEscaped][kSideWarriors], 0);
    EXPECT_TRUE(ui->calls.empty());
}

}  // namespace
