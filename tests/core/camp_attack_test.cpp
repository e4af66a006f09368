/*
 * Drives AttackCamp through its outcomes: a target destroyed, a target that holds, an order
 * refused, and an attacker whose nerve fails before it strikes. Where a roll matters, the test
 * arranges the draws first, gives the order, and then reads the shared battle globals (Units,
 * Features, Hexes and the alert values) along with the calls recorded in ui. The looping tests
 * call Restart at the top of each round, because an attack spends the unit and can remove its
 * target, which would spoil the next case.
 */
#include "rules/camp_attack.h"

#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/features.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/weapons.h"
#include "rules/replay_log.h"
#include "support/battle_snapshot.h"
#include "support/combat_fixture.h"
#include "support/draw_recorder.h"

namespace {

// The cavalry's unit 3 (carbine, morale 70, Avg: it passes a morale check with a roll up to 60) at
// (4, 4) facing east, commanded by the leader 7, between an empty camp at (4, 5) and a horse herd at
// (4, 3). The alert line stands at column 10.
class CampAttackTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        UnitRecord& a = PlaceFighter(kAttacker, kSideCavalry, HexAt(4, 4), kMissileCarbine, kCombatSabre);
        a.symbol = 20;
        a.commandingLeader = kLeader;
        UnitRecord& leader = PlaceFighter(kLeader, kSideCavalry, HexAt(7, 2), kMissileCarbine, kCombatSabre);
        leader.isLeader = 1;
        // Starts at a nonzero value so that the drop to 0 after an attack by a unit under this
        // leader is visible.
        leader.holdPosition = 10;
        PlaceTestFeature(kCamp, kFeatureCamp, kCampHex).points = 1;
        PlaceTestFeature(kHerd, kFeatureHerd, kHerdHex).points = 2;
        AlertLine = 10;
        AlertStep = 3;
    }

    // The sounds and messages of the attack, in order.
    std::vector<std::string> Announcements() const {
        std::vector<std::string> found;
        for (const std::string& line : ui->calls) {
            // With a start position of 0, rfind can match only at the beginning of the line, so
            // this is a prefix test. Panel texts and ShowScore are left out and are checked
            // separately where they matter.
            if (line.rfind("ShowStatusMessage", 0) == 0 || line.rfind("PlaySoundEffect", 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }

    static constexpr int32_t kAttacker = 3;
    static constexpr int32_t kLeader = 7;
    static constexpr int32_t kCamp = 1;
    static constexpr int32_t kHerd = 2;
    // A hex index is row * 16 + column: the camp is 69 and the herd 67, on either side of the
    // attacker's 68.
    static constexpr int32_t kCampHex = 4 * 16 + 5;
    static constexpr int32_t kHerdHex = 4 * 16 + 3;
};

TEST_F(CampAttackTest, ACampThatFallsIsDestroyedAndPullsTheAlert) {
    TargetHex = kCampHex;
    // The highest roll that still succeeds: a draw below 100 that gives 60, against a limit of 60.
    // The next test uses 61 to fix the other side of the boundary.
    ArrangeDraws({{100, 60}});
    DrawRecorder draws;

    AttackCamp(kAttacker, kCampHex);

    const UnitRecord& a = Units[kAttacker];
    EXPECT_EQ(draws.draws, (std::vector<RecordedDraw>{{100, 60}}));
    EXPECT_EQ(Features[kCamp].state, kFeatureDestroyed);
    // The link between camp and hex is cut at both ends, the feature's hex here and the hex's
    // feature below. Only the marker still shows where the camp stood.
    EXPECT_EQ(Features[kCamp].hex, NoHex);
    EXPECT_EQ(Features[kCamp].attackMark, 0);
    EXPECT_EQ(Hexes[kCampHex].feature, 0);
    EXPECT_EQ(Hexes[kCampHex].marker, kMarkerCampDestroyed);
    EXPECT_EQ(a.attacked, 1);
    EXPECT_EQ(a.movePointsLeft, 0);
    EXPECT_EQ(a.detected, 1);
    EXPECT_EQ(a.shown, 1);
    EXPECT_EQ(a.symbol, 20);
    EXPECT_EQ(Units[kLeader].holdPosition, 0);
    EXPECT_EQ(SelectedUnit, kAttacker);
    EXPECT_EQ(HighlightHex, a.hex);
    EXPECT_EQ(TargetHex, NoHex);
    EXPECT_EQ(TargetingMode, kTargetingNone);
    // The line moves from column 10 to the camp's own column, 5. AlertStep keeps its 3, unlike
    // after a scattered herd.
    EXPECT_EQ(AlertLine, 5);
    EXPECT_EQ(AlertStep, 3);
    // The rider already faces east towards the camp, so no turn is logged, and the attack itself
    // adds no entry either.
    EXPECT_EQ(ReplayLogCount, 0);
    EXPECT_EQ(Announcements(), (std::vector<std::string>{"PlaySoundEffect 39 2", "ShowStatusMessage 41 0 0 10",
                                                         "PlaySoundEffect 10 2"}));
    EXPECT_TRUE(ui->Called("SetUnitPanelText EnCampment Destroyed!"));
    EXPECT_EQ(ui->calls.back(), "ShowScore");
}

TEST_F(CampAttackTest, ACampThatHoldsStaysButTheAttackIsSpent) {
    TargetHex = kCampHex;
    ArrangeDraws({{100, 61}});
    AttackCamp(kAttacker, kCampHex);
    EXPECT_EQ(Features[kCamp].state, kFeatureOnMap);
    EXPECT_EQ(Features[kCamp].hex, kCampHex);
    EXPECT_EQ(Hexes[kCampHex].feature, kCamp);
    EXPECT_EQ(Hexes[kCampHex].marker, 0);
    EXPECT_EQ(Units[kAttacker].attacked, 1);
    EXPECT_EQ(Units[kAttacker].movePointsLeft, 0);
    EXPECT_EQ(TargetHex, NoHex);
    // The alert depends on the attack being made, not on its success, so the line moves to column
    // 5 here too.
    EXPECT_EQ(AlertLine, 5);
    EXPECT_EQ(Announcements(), (std::vector<std::string>{"PlaySoundEffect 39 2", "ShowStatusMessage 49 0 0 13",
                                                         "PlaySoundEffect 13 2"}));
    EXPECT_TRUE(ui->Called("SetUnitPanelText The EnCampment Holds!"));
}

TEST_F(CampAttackTest, AHerdBehindTheRiderIsScatteredOrHolds) {
    struct Case {
        int32_t roll;
        bool scatters;
        const char* message;
        const char* text;
    };
    // The two ends of a draw below 100. They prove both outcomes without fixing the exact roll at
    // which a herd stops scattering.
    const Case kCases[] = {
        {0, true, "ShowStatusMessage 42 0 0 40", "SetUnitPanelText Horses Scatter!"},
        {99, false, "ShowStatusMessage 50 0 0 13", "SetUnitPanelText The Horses Fail To Scatter!"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.roll);
        Restart();
        ArrangeDraws({{100, c.roll}});
        AttackCamp(kAttacker, kHerdHex);
        const FeatureRecord& herd = Features[kHerd];
        EXPECT_EQ(herd.state, c.scatters ? kFeatureDestroyed : kFeatureOnMap);
        EXPECT_EQ(herd.hex, c.scatters ? NoHex : kHerdHex);
        EXPECT_EQ(Hexes[kHerdHex].marker, 0);
        // A scattered herd raises the step from 3 to 4, while a failed attempt leaves it. The line
        // goes to the herd's column, 3, either way.
        EXPECT_EQ(AlertStep, c.scatters ? 4 : 3);
        EXPECT_EQ(AlertLine, 3);
        // The rider turned west, at no cost and logged.
        EXPECT_EQ(Units[kAttacker].symbol, 21);
        EXPECT_EQ(EventKinds(), (std::vector<int32_t>{kReplayFacingChange}));
        EXPECT_TRUE(ui->Called(c.message));
        EXPECT_TRUE(ui->Called(c.text));
    }
}

TEST_F(CampAttackTest, NothingHappensWithoutAnAttackableTarget) {
    struct Case {
        const char* what;
        void (*change)();
        int32_t hex;
    };
    // Each case puts one obstacle in the way. Hex 5 * 16 + 4 is on the map but empty, and the
    // extra camp at 4 * 16 + 6 is real but two columns from the attacker, so only its distance
    // rules it out.
    const Case kCases[] = {
        {"a herd with 7 points left", [] { Units[kAttacker].movePointsLeft = 7; }, kHerdHex},
        {"a camp its band holds", [] { PlaceFighter(9, kSideWarriors, kCampHex, kMissileBow, 1); }, kCampHex},
        {"a hex without a camp or herd", [] {}, 5 * 16 + 4},
        {"a camp two hexes off", [] { PlaceTestFeature(3, kFeatureCamp, 4 * 16 + 6); }, 4 * 16 + 6},
        {"an attacker off the map", [] { Units[kAttacker].status = kStatusDestroyed; }, kCampHex},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.change();
        TargetHex = c.hex;
        // Taken after the case's change and the choice of target, so that the comparison sees only
        // what AttackCamp did. The random state is compared as well, since a refused order must
        // not use up a draw.
        const auto before = CaptureBattle();
        const uint64_t state = RandomState();
        AttackCamp(kAttacker, c.hex);
        ExpectSameBattle(*before, *CaptureBattle(), Compare::Everything);
        EXPECT_EQ(RandomState(), state);
        EXPECT_TRUE(ui->calls.empty());
    }
}

TEST_F(CampAttackTest, ADisorderedAttackerThatPanicsMakesNoAttack) {
    UnitRecord& a = Units[kAttacker];
    a.status = kStatusDisrupted;
    a.morale = 20;
    // A roll of 99 against morale 20 fails the nerve check. It is the only draw: the order ends
    // there, before any roll against the camp, yet the unit's attack and points are spent.
    ArrangeDraws({{100, 99}});
    DrawRecorder draws;

    AttackCamp(kAttacker, kCampHex);

    EXPECT_EQ(draws.Belows(), (std::vector<int32_t>{100}));
    EXPECT_EQ(a.status, kStatusRouted);
    EXPECT_EQ(a.attacked, 1);
    EXPECT_EQ(a.movePointsLeft, 0);
    EXPECT_EQ(Features[kCamp].state, kFeatureOnMap);
    EXPECT_EQ(Features[kCamp].attackMark, 0);
    EXPECT_EQ(AlertLine, 10);
    EXPECT_EQ(Announcements(), (std::vector<std::string>{"ShowStatusMessage 1 0 0 13", "PlaySoundEffect 13 2"}));
}

TEST_F(CampAttackTest, ADisorderedAttackerIsCheckedTwice) {
    Units[kAttacker].status = kStatusDisrupted;
    // The first roll, 10, keeps the unit's nerve, and the second, 20, destroys the camp. Passing
    // the check does not restore order, so the unit is still Disrupted afterwards.
    ArrangeDraws({{100, 10}, {100, 20}});
    DrawRecorder draws;
    AttackCamp(kAttacker, kCampHex);
    EXPECT_EQ(draws.draws, (std::vector<RecordedDraw>{{100, 10}, {100, 20}}));
    EXPECT_EQ(Features[kCamp].state, kFeatureDestroyed);
    EXPECT_EQ(Units[kAttacker].status, kStatusDisrupted);
}

TEST_F(CampAttackTest, TheAttackSoundIsTheWeapons) {
    struct Case {
        int32_t missile;
        const char* sound;  // nullptr none
    };
    const Case kCases[] = {
        {kMissileRepeater, "PlaySoundEffect 44 2"},
        {kMissileCarbine, "PlaySoundEffect 39 2"},
        {kMissileBow, nullptr},
        {kMissileNone, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.missile);
        Restart();
        Units[kAttacker].missileWeapon = c.missile;
        // A roll of 0 makes the camp fall in every case, so the message after the weapon's sound
        // is known. A silent weapon is recognised by that message coming first.
        ArrangeDraws({{100, 0}});
        AttackCamp(kAttacker, kCampHex);
        const std::vector<std::string> said = Announcements();
        // Stops the test here if nothing was announced, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(said.empty());
        if (c.sound != nullptr) {
            EXPECT_EQ(said.front(), c.sound);
        } else {
            EXPECT_EQ(said.front(), "ShowStatusMessage 41 0 0 10");
        }
    }
}

}  // namespace
