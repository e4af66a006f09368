/*
 * Checks how a new battle fills the village: which bands are present, their warriors and
 * readiness, unit 2's camp hex and the alert line. `UpdateVillageAlertNewBattle` seeds the
 * generator from the clock, then draws the population, the readiness and the camp hex in that
 * order. The tests fix the clock, so they can repeat a sequence, and `DrawRecorder` keeps the
 * bound and value of each draw for comparison. Settings, unit and feature tables and the random
 * state are shared globals, so the order of calls in a test matters.
 */
#include "rules/village_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/battle_state.h"
#include "model/features.h"
#include "model/fixed_numbers.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/units.h"
#include "support/draw_recorder.h"
#include "support/fixture_map.h"

namespace {

constexpr int64_t kClock = 1'800'000'000;

// The generator's state after seeding from kClock, worked out from the seeding rule.
uint64_t SeededState() { return static_cast<uint32_t>(static_cast<uint32_t>(kClock) * 22695477u + 1u); }

// A seed whose next draw below `below` is `value`.
uint64_t SeedGiving(int32_t below, int32_t value) {
    // The search has no end of its own, so `value` must lie in 0 .. `below` - 1. It leaves the
    // generator one draw past the seed it found, and a caller must set the returned seed again to
    // draw `value`.
    for (uint64_t seed = 1;; ++seed) {
        SetRandomState(seed);
        if (RandomBelow(below) == value) return seed;
    }
}

class VillageDrawTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(86, 36);  // the battle's width, and rows enough for unit 2's camp hexes
        // With a fixed clock each seeding gives the same sequence, on which the replays below
        // depend.
        SetSeedClock([] { return kClock; });
        CavalryDisposition() = 1;
        WarriorsInVillage() = 2000;
        IndianReadiness() = 0;
    }
    void TearDown() override {
        // The clock is process-wide, so the fixed one is dropped before other tests run.
        SetSeedClock({});
        BattleTest::TearDown();
    }

    // A war band encamped on `hex`, its camp the feature of the same number.
    static UnitRecord& Band(int32_t unit, int32_t hex, bool leader = false) {
        UnitRecord& u = PlaceTestUnit(unit, kSideWarriors, hex);
        u.readiness = 0;
        u.isLeader = leader ? 1 : 0;
        u.men = 24;
        u.victoryValue = 2;
        FeatureRecord& camp = PlaceTestFeature(unit, kFeatureCamp, hex);
        // Points of 7 and the destroyed state are marks. The new battle must replace them with 1
        // point for a present band or 0 for an absent one, and with the on-map state for both.
        camp.points = 7;
        camp.state = kFeatureDestroyed;
        return u;
    }

    // Bands 1 .. count, none a leader, along rows 10 and 11.
    static void Bands(int32_t count) {
        // Each row takes 80 bands: band 80 stands on row 10, column 81, and band 81 on row 11,
        // column 2.
        for (int32_t u = 1; u <= count; ++u) Band(u, HexAt(10 + (u - 1) / 80, 2 + (u - 1) % 80));
    }
};

TEST(VillagePresenceChance, ByWarriorsSetting) {
    struct Case {
        int32_t warriors;
        int32_t chance;
    };
    // The chance in percent is the setting divided by 20, as in 1500 / 20 = 75.
    const Case kCases[] = {{2000, 100}, {1500, 75}, {1000, 50}, {500, 25}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.warriors);
        EXPECT_EQ(VillagePresenceChance(c.warriors), c.chance);
    }
}

// Leaders 1 and 2, bands 3 and 4, band 5 not in play, a cavalry unit 6: with every band present and
// a random readiness, the draws come band by band (a roll, then the warriors; a leader no roll), then
// a readiness per present band, then unit 2's camp hex.
TEST_F(VillageDrawTest, DrawsBandByBandThenReadinessThenUnit2sCamp) {
    Band(1, HexAt(30, 40), true);
    Band(2, HexAt(20, 10), true);
    Band(3, HexAt(30, 50));
    Band(4, HexAt(30, 45));
    UnitRecord& away = Band(5, HexAt(30, 60));
    away.status = kStatusNotInPlay;
    PlaceTestUnit(6, kSideCavalry, HexAt(5, 70));
    IndianReadiness() = 125;

    DrawRecorder rec;
    UpdateVillageAlertNewBattle();

    // Leaders 1 and 2 take one draw of 5 each, bands 3 and 4 a roll of 100 and a draw of 5 each.
    // Four readiness draws of 4 and the camp hex follow, which makes 11; band 5 and the cavalry
    // add none.
    ASSERT_EQ(rec.Belows(), (std::vector<int32_t>{5, 5, 100, 5, 100, 5, 4, 4, 4, 4, 4}));
    const auto& d = rec.draws;
    SetRandomState(SeededState());
    EXPECT_EQ(RandomBelow(5), d[0].value) << "the draw starts from the clock's seed";

    // Entry 0 is a filler so that the unit number can be the index. Band 3 finds its warriors at
    // draw 3 because draw 2 was its roll.
    const int32_t warriorsDraw[] = {0, 0, 1, 3, 5};  // index into the draws, by unit
    for (int32_t u = 1; u <= 4; ++u) {
        SCOPED_TRACE(u);
        EXPECT_EQ(Units[u].men, 21 + d[warriorsDraw[u]].value);
        EXPECT_EQ(Units[u].status, kStatusReady);
        // Draws 6 to 9 belong to units 1 to 4; a value of 0 .. 3 gives a readiness of 0, 25, 50 or
        // 75.
        EXPECT_EQ(Units[u].readiness, 25 * d[5 + u].value);
    }
    EXPECT_EQ(Units[2].hex, kUnit2CampHexes[d[10].value]);
    EXPECT_EQ(Features[2].hex, Units[2].hex);

    // Not in play: no draw, nothing changed, its camp where it was.
    EXPECT_EQ(away.status, kStatusNotInPlay);
    EXPECT_EQ(away.men, 24);
    EXPECT_EQ(away.hex, HexAt(30, 60));
    EXPECT_EQ(Hexes[away.hex].unit, 5);
    EXPECT_EQ(Features[5].hex, HexAt(30, 60));
    EXPECT_EQ(Features[5].points, 7);
}

TEST_F(VillageDrawTest, AnAttemptIsAcceptedOnlyWithinItsBandOfWarriors) {
    // At a chance of 50 and 21 to 25 warriors a band, 90 bands average 45 x 23 = 1035, inside the
    // accepted 1000 .. 1050, so an attempt should fit early.
    Bands(90);
    WarriorsInVillage() = 1000;
    SeedRandomFromClock();
    DrawRecorder rec;
    const VillagePopulation pop = DrawVillagePopulation(1000);
    // The last attempt is taken whatever its total, so the check of the limits below holds only if
    // an earlier one was accepted.
    ASSERT_LT(pop.attempts, kLastVillageAttempt);

    // Replays the recorded draws attempt by attempt: every band a roll, a present one its warriors.
    size_t next = 0;
    for (int32_t attempt = 1; attempt <= pop.attempts; ++attempt) {
        SCOPED_TRACE(attempt);
        int32_t total = 0;
        for (int32_t u = 1; u <= 90; ++u) {
            ASSERT_EQ(rec.draws.at(next).below, 100);
            // A roll of 50 or more leaves the band out, and no draw for its warriors follows.
            if (rec.draws[next++].value >= 50) continue;
            ASSERT_EQ(rec.draws.at(next).below, 5);
            total += 21 + rec.draws[next++].value;
        }
        const bool within = total >= 1000 && total <= 1050;
        // This works both ways: a total inside the limits must end the attempts, and one outside
        // must not.
        EXPECT_EQ(within, attempt == pop.attempts) << "total " << total;
        if (attempt == pop.attempts) {
            EXPECT_EQ(total, pop.total);
        }
    }
    // No recorded draw may be left over, so nothing is drawn after the accepted attempt.
    EXPECT_EQ(next, rec.draws.size());
}

TEST_F(VillageDrawTest, TheLastAttemptIsTakenWhenNoneFits) {
    struct Case {
        int32_t bands;
        int32_t warriors;
    };
    // 30 bands bring 750 warriors at most, so 1000 is never met; with no bands every total is 0.
    const Case kCases[] = {{30, 1000}, {0, 500}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.bands);
        // Resetting the count drops the bands of the first case; otherwise the case with no bands
        // would still find 30.
        UnitCount = 0;
        Bands(c.bands);
        // The cavalry unit follows the bands in the table, and the count of rolls shows that it
        // gets none.
        PlaceTestUnit(c.bands + 1, kSideCavalry, HexAt(2, 2));
        DrawRecorder rec;
        const VillagePopulation pop = DrawVillagePopulation(c.warriors);
        EXPECT_EQ(pop.attempts, kLastVillageAttempt);
        int32_t rolls = 0;
        for (const RecordedDraw& d : rec.draws) rolls += d.below == 100 ? 1 : 0;
        EXPECT_EQ(rolls, kLastVillageAttempt * c.bands);
        int32_t sum = 0;
        for (int32_t u = 1; u <= c.bands; ++u) sum += pop.men[u];
        // The sum also runs over absent bands, so their entries must be 0 and not hold warriors
        // from an earlier attempt.
        EXPECT_EQ(pop.total, sum);
    }
}

TEST_F(VillageDrawTest, AllWarriorsBringsEveryBandAtTheFirstAttempt) {
    Bands(40);
    const VillagePopulation pop = DrawVillagePopulation(2000);
    EXPECT_EQ(pop.attempts, 1);
    for (int32_t u = 1; u <= 40; ++u) {
        EXPECT_TRUE(pop.present[u]);
        EXPECT_GE(pop.men[u], 21);
        EXPECT_LE(pop.men[u], 25);
    }
}

TEST_F(VillageDrawTest, PresentAndAbsentBandsAndTheirCamps) {
    Bands(30);
    WarriorsInVillage() = 500;
    IndianReadiness() = 100;
    SeedRandomFromClock();
    // This is a rehearsal: the new battle seeds from the same fixed clock and so must arrive at
    // the same population.
    const VillagePopulation expected = DrawVillagePopulation(500);

    UpdateVillageAlertNewBattle();

    int32_t eastmost = 0;
    int32_t present = 0;
    for (int32_t u = 1; u <= 30; ++u) {
        SCOPED_TRACE(u);
        const int32_t campHex = HexAt(10, 1 + u);
        const UnitRecord& band = Units[u];
        const FeatureRecord& camp = Features[u];
        if (expected.present[u]) {
            ++present;
            // The column is read after the update because unit 2 may have been moved to another
            // camp hex by then.
            eastmost = std::max(eastmost, HexToRowCol(band.hex).col);
            EXPECT_EQ(band.status, kStatusReady);
            EXPECT_EQ(band.men, expected.men[u]);
            EXPECT_EQ(band.readiness, 75) << "even High readiness leaves the band encamped";
            EXPECT_EQ(band.victoryValue, 2);
            EXPECT_EQ(camp.points, 1);
            EXPECT_EQ(camp.state, kFeatureOnMap);
        } else {
            EXPECT_EQ(band.status, kStatusAbsent);
            EXPECT_EQ(band.hex, NoHex);
            EXPECT_EQ(band.readiness, 0);
            EXPECT_EQ(band.victoryValue, 0);
            EXPECT_EQ(Hexes[campHex].unit, 0);
            EXPECT_EQ(Hexes[campHex].feature, 0);
            EXPECT_EQ(camp.hex, NoHex);
            EXPECT_EQ(camp.points, 0);
            // An absent band's camp is recognised by `NoHex` and its 0 points; the state alone
            // still says that it is on the map.
            EXPECT_EQ(camp.state, kFeatureOnMap);
        }
    }
    // Bands of both kinds must occur, or one of the branches above would have checked nothing.
    ASSERT_GT(present, 0);
    ASSERT_LT(present, 30);
    EXPECT_EQ(AlertLine, eastmost);
}

TEST_F(VillageDrawTest, AlertStepByDispositionAndAlertLineWithoutBands) {
    struct Case {
        int32_t disposition;
        int32_t step;
    };
    const Case kCases[] = {{1, 2}, {2, 3}, {3, 4}};
    PlaceTestUnit(1, kSideCavalry, HexAt(3, 70));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.disposition);
        CavalryDisposition() = c.disposition;
        // The 33 is a mark. With no bands the line must be set to 0, and the cavalry at column 70
        // must not count for it. The step is the disposition plus 1.
        AlertLine = 33;
        UpdateVillageAlertNewBattle();
        EXPECT_EQ(AlertStep, c.step);
        EXPECT_EQ(AlertLine, 0);
    }
}

class PlaceUnit2Test : public VillageDrawTest {
protected:
    // Unit 2 encamped west of the four camp hexes; the draw will choose kUnit2CampHexes[choice].
    int32_t Arrange(int32_t choice) {
        Band(2, HexAt(20, 10), true);
        // The seed is set again because the search has already used up the draw that gives
        // `choice`.
        SetRandomState(SeedGiving(4, choice));
        return kUnit2CampHexes[choice];
    }
};

TEST_F(PlaceUnit2Test, MovesWithItsCampToTheDrawnHex) {
    for (int32_t choice = 0; choice < 4; ++choice) {
        SCOPED_TRACE(choice);
        const int32_t to = Arrange(choice);
        // The old hex has to be read before the move, which overwrites it in the unit.
        const int32_t from = Units[2].hex;
        PlaceUnit2Randomly();
        EXPECT_EQ(Units[2].hex, to);
        EXPECT_EQ(Features[2].hex, to);
        EXPECT_EQ(Hexes[to].unit, 2);
        EXPECT_EQ(Hexes[to].feature, 2);
        EXPECT_EQ(Hexes[from].unit, 0);
        EXPECT_EQ(Hexes[from].feature, 0);
    }
}

TEST_F(PlaceUnit2Test, ABandOnTheDrawnHexTakesUnit2sPlace) {
    const int32_t to = Arrange(1);
    const int32_t from = Units[2].hex;
    // Band 3 and its camp take the drawn hex first, so the move has to exchange two units and two
    // features without losing either.
    Band(3, to);
    PlaceUnit2Randomly();
    EXPECT_EQ(Units[2].hex, to);
    EXPECT_EQ(Hexes[to].unit, 2);
    EXPECT_EQ(Hexes[to].feature, 2);
    EXPECT_EQ(Units[3].hex, from);
    EXPECT_EQ(Features[3].hex, from);
    EXPECT_EQ(Hexes[from].unit, 3);
    EXPECT_EQ(Hexes[from].feature, 3);
}

TEST_F(PlaceUnit2Test, WithoutACampNoFeatureRecordIsWritten) {
    const int32_t to = Arrange(2);
    const int32_t from = Units[2].hex;
    Hexes[from].feature = 0;
    Features[2].hex = NoHex;
    PlaceTestFeature(3, kFeatureCamp, to);
    // A hex without a feature holds number 0, which would also index record 0. The 4321 is a mark
    // that shows whether the move wrote there.
    Features[0].hex = 4321;
    PlaceUnit2Randomly();
    EXPECT_EQ(Features[0].hex, 4321);
    EXPECT_EQ(Units[2].hex, to);
    EXPECT_EQ(Hexes[to].unit, 2);
    // The camp that stood on the drawn hex is still named by the hex it holds.
    EXPECT_EQ(Hexes[Features[3].hex].feature, 3);
}

TEST_F(PlaceUnit2Test, TheDrawIsTakenEvenWithoutUnit2) {
    DrawRecorder rec;
    // The draw is spent even with nobody to move, so the draws that follow do not depend on
    // whether unit 2 exists.
    PlaceUnit2Randomly();
    EXPECT_EQ(rec.Belows(), std::vector<int32_t>{4});
}

}  // namespace
