/*
 * Plays whole shots through ResolveFire, then tests the pieces around it: the result texts, the
 * running down of ammunition and its refilling. Dice are fixed beforehand with ArrangeDraws, so
 * the outcome depends on the order in which the rules draw. A shot is judged by the unit records,
 * the order of events in the replay log and the recorded interface calls. CombatResult carries the
 * men lost in slot 1 and the morale hit in slot 2, and the texts are built from these.
 */
#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/unit_queries.h"
#include "model/weapons.h"
#include "rules/ammunition.h"
#include "rules/close_combat.h"
#include "rules/fire.h"
#include "rules/fire_texts.h"
#include "rules/replay_log.h"
#include "support/battle_snapshot.h"
#include "support/combat_fixture.h"

namespace {

// The cavalry's unit 3 (carbine, 60 men: fire power 8, column 7) at (4, 3) fires at the war band 4
// of 40 men two hexes east; friends of the band close two of its three ways back, so a retreat goes
// to (4, 7). Turn 5: the cavalry spends no ammunition yet.
class FireOrderTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        UnitRecord& f = PlaceFighter(kFirer, kSideCavalry, HexAt(4, 3), kMissileCarbine, kCombatRevolver);
        f.dismounted = 1;
        f.symbol = 20;
        UnitRecord& t = PlaceFighter(kTarget, kSideWarriors, HexAt(4, 6), kMissileBow, kCombatWarClub);
        t.men = 40;
        t.symbol = 11;
        // From an even row a step within the column runs east, so (3, 6) and (5, 6) lie behind the
        // west-facing band just as (4, 7) does. With both occupied, only (4, 7) is left.
        PlaceFighter(5, kSideWarriors, HexAt(3, 6), kMissileBow, kCombatWarClub).symbol = 11;
        PlaceFighter(6, kSideWarriors, HexAt(5, 6), kMissileBow, kCombatWarClub).symbol = 11;
    }
    // The draws of a shot from the cavalry's carbine: the die, the two of the varied loss, the misfire.
    static void ArrangeShot(int32_t die, int32_t b, int32_t varyRoll, int32_t misfireRoll) {
        // Each pair is the size of a draw and the value it gives, counted from 0. The pairs must
        // stand in the order in which the rules draw.
        ArrangeDraws({{10, die}, {2, b}, {100, varyRoll}, {100, misfireRoll}});
    }
    static constexpr int32_t kFirer = 3;
    static constexpr int32_t kTarget = 4;
};

TEST_F(FireOrderTest, AHitDisordersTheTargetWhichFallsBackOntoCaltrops) {
    UnitRecord& t = Units[kTarget];
    // One morale hit takes a Disrupted unit to Routed, and that makes it fall back.
    t.status = kStatusDisrupted;
    Hexes[HexAt(4, 7)].caltrops = 1;
    // A fire order under way, so that its end can be seen: afterwards the mode and the target hex
    // must both be reset.
    TargetingMode = kTargetingFire;
    TargetHex = t.hex;
    // Row 4 + 2 (40 men), column 7: 6 men and a morale hit; varied up to 7, then cut to the fire power 8.
    ArrangeShot(4, 1, 50, 60);

    ResolveFire(kFirer, kTarget);

    const UnitRecord& f = Units[kFirer];
    EXPECT_EQ(f.attacked, 1);
    EXPECT_EQ(f.shotsFired, 1);
    EXPECT_EQ(f.movePointsLeft, 7);
    // At turn 5 the cavalry's level stays at 3, although the shot has cost a movement point.
    EXPECT_EQ(f.ammo, 3);
    EXPECT_EQ(t.status, kStatusRouted);
    EXPECT_EQ(t.hex, HexAt(4, 7));
    EXPECT_EQ(t.combatCount, 1);
    EXPECT_EQ(Hexes[HexAt(4, 7)].caltrops, 0);
    EXPECT_GT(t.menLost, 8);  // the fire's 8 and the caltrops' share

    // A Routed unit turns toward its way back.
    EXPECT_EQ(EventKinds(), (std::vector<int32_t>{kReplayFire, kReplayFacingChange, kReplayRetreatMove,
                                                  kReplayCaltropsLosses}));
    const ReplayLogEntry& fire = ReplayLog[1];
    EXPECT_EQ(fire.unit, kFirer);
    EXPECT_EQ(fire.p1, HexAt(4, 6));
    EXPECT_EQ(fire.p2, kTarget);
    // The log and the panel message carry the 8 men lost to the fire alone; the caltrops' losses
    // have an event of their own.
    EXPECT_EQ(fire.p3, 8);
    EXPECT_EQ(fire.result, 0);
    EXPECT_EQ(ReplayLog[3].p1, HexAt(4, 7));

    EXPECT_TRUE(ui->Called("AnimateFire 3 0 " + std::to_string(HexAt(4, 6))));
    EXPECT_TRUE(ui->Called("ShowPanelMessage Warrior Losses: 8  [Routed]|0 0"));
    EXPECT_EQ(TargetHex, NoHex);
    EXPECT_EQ(TargetingMode, kTargetingNone);
    EXPECT_EQ(SelectedUnit, kFirer);
    // The shot has set `attacked`, which refuses another line, so there is no further target to
    // offer.
    EXPECT_FALSE(ui->Called("EnterFireMode"));
    for (int32_t u = 1; u <= UnitCount; ++u) EXPECT_EQ(Units[u].fireMark, 0) << u;
}

TEST_F(FireOrderTest, AMisfireSpendsTheShotAndInflictsNothing) {
    // Die and loss are the same as in the hit above; the misfire roll of 4 instead of 60 alone
    // makes the difference. It comes last, so the loss already worked out has to be dropped.
    ArrangeShot(4, 1, 50, 4);
    ResolveFire(kFirer, kTarget);
    EXPECT_EQ(Units[kTarget].menLost, 0);
    EXPECT_EQ(Units[kTarget].status, kStatusReady);
    EXPECT_EQ(Units[kFirer].shotsFired, 1);
    EXPECT_EQ(Units[kFirer].movePointsLeft, 7);
    ASSERT_EQ(ReplayLogCount, 1);
    EXPECT_EQ(ReplayLog[1].p3, 0);
    EXPECT_EQ(ReplayLog[1].result, 1);
    EXPECT_TRUE(ui->Called("AnimateFire 3 1 " + std::to_string(HexAt(4, 6))));
    EXPECT_TRUE(ui->Called("ShowPanelMessage Misfire!|0 0"));
}

TEST_F(FireOrderTest, ARefusedFireChangesNothing) {
    // A shot already fired closes the line, so the order has to stop before it draws a number,
    // changes a record or calls the interface.
    Units[kFirer].shotsFired = 1;
    const auto before = CaptureBattle();
    const uint64_t state = RandomState();
    ResolveFire(kFirer, kTarget);
    ExpectSameBattle(*before, *CaptureBattle(), Compare::Everything);
    EXPECT_EQ(RandomState(), state);
    EXPECT_TRUE(ui->calls.empty());
}

TEST_F(FireOrderTest, APanickedFirerLosesItsShotAndItsPoints) {
    UnitRecord& f = Units[kFirer];
    f.status = kStatusDisrupted;
    f.morale = 20;
    // The draw of 99 is the highest of 100. The check comes before the shot, so there is no
    // animation and no replay event, yet the firer still counts as having fired and loses its
    // remaining points.
    ArrangeDraws({{100, 99}});  // the morale check fails
    ResolveFire(kFirer, kTarget);
    EXPECT_EQ(f.status, kStatusRouted);
    EXPECT_EQ(f.shotsFired, 1);
    EXPECT_EQ(f.attacked, 1);
    EXPECT_EQ(f.movePointsLeft, 0);
    EXPECT_EQ(Units[kTarget].menLost, 0);
    EXPECT_EQ(ReplayLogCount, 0);
    EXPECT_EQ(ui->CallsStartingWith("ShowStatusMessage"),
              (std::vector<std::string>{"ShowStatusMessage 1 0 0 13"}));
    EXPECT_TRUE(ui->CallsStartingWith("AnimateFire").empty());
}

TEST_F(FireOrderTest, OnlyALeaderWithAPortraitIsAnnouncedAsFallen) {
    struct Case {
        int32_t unit;
        std::string call;
    };
    // Both units are leaders. Only 82 has a portrait and is announced, while 9 gets a sound.
    const Case kCases[] = {
        {82, "AnnounceLeaderFallen 82 " + std::to_string(GetLeaderPortrait(82, false))},
        {9, "PlaySoundEffect 8 1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.unit);
        Restart();
        UnitRecord& t = PlaceFighter(c.unit, kSideWarriors, HexAt(4, 5), kMissileBow, kCombatWarClub);
        // With 3 men left, the shot destroys the unit, and no retreat follows in the log.
        t.men = 3;
        t.symbol = 11;
        t.isLeader = 1;
        Units[kFirer].missileWeapon = kMissileRepeater;  // no misfire roll
        ArrangeDraws({{10, 6}});
        ResolveFire(kFirer, c.unit);

        EXPECT_EQ(t.status, kStatusDestroyed);
        EXPECT_EQ(EventKinds(), (std::vector<int32_t>{kReplayFire, kReplayUnitDestroyed}));
        EXPECT_EQ(ReplayLog[2].p1, HexAt(4, 5));
        EXPECT_EQ(CombatResult.slots[2].losses, 0);  // the morale hit goes with the unit
        EXPECT_TRUE(ui->Called(c.call));
        EXPECT_EQ(ui->CallsStartingWith("AnnounceLeaderFallen").size(), c.unit == 82 ? 1u : 0u);
        EXPECT_TRUE(ui->Called("ShowPanelMessage Warriors Destroyed!|0 0"));
    }
}

TEST_F(FireOrderTest, AFirerWithTargetsLeftReturnsToTheFireModeUnlessAnotherSequenceRuns) {
    MissileWeapons[kMissileCarbine].shots = 2;
    struct Case {
        const char* what;
        bool* flag;
        bool reselected;
    };
    // A null flag is the player's own fire; the other cases raise the flag of the sequence that is
    // running.
    const Case kCases[] = {
        {"the player's fire", nullptr, true},
        {"a reaction fire", &ReactionFireRunning, false},
        {"a battalion order", &BattalionOrderRunning, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        MissileWeapons[kMissileCarbine].shots = 2;
        // A second shot is not open while the first has set `attacked`: no fire mode again.
        if (c.flag != nullptr) *c.flag = true;
        // Cleared beforehand, so that a selection found afterwards can only come from ResolveFire.
        SelectedUnit = 0;
        ResolveFire(kFirer, kTarget);
        EXPECT_EQ(SelectedUnit, c.reselected ? kFirer : 0);
        EXPECT_EQ(ui->Called("SetCursor 0"), c.reselected);
        EXPECT_FALSE(ui->Called("EnterFireMode"));
        // Both flags are globals and would otherwise carry over into the next case.
        ReactionFireRunning = false;
        BattalionOrderRunning = false;
    }
}

TEST_F(FireOrderTest, TheResultTextsCharacterForCharacter) {
    struct Case {
        int32_t side;
        int32_t status;
        bool inCamp;
        int32_t misfire;
        int32_t loss;
        int32_t hit;
        const char* text;
    };
    // A misfire comes before everything else: the first case has losses and a hit and still reads
    // "Misfire!". The spacing differs by side, with a blank after the colon for Warriors and none
    // for Cavalry. In camp a hit reads as Disrupted whatever the status, as the last case shows
    // with a Broken unit.
    const Case kCases[] = {
        {kSideWarriors, kStatusReady, false, 1, 6, 1, "Misfire!"},
        {kSideWarriors, kStatusReady, false, 0, 0, 0, "Missed!"},
        {kSideWarriors, kStatusDisrupted, false, 0, 0, 1, "Warriors Disrupted"},
        {kSideCavalry, kStatusRouted, false, 0, 0, 1, "Cavalry Routed"},
        {kSideCavalry, kStatusBroken, false, 0, 0, 1, "Cavalry Broken"},
        {kSideWarriors, kStatusReady, true, 0, 0, 1, "Warriors Disrupted"},  // an encamped band hit
        {kSideWarriors, kStatusReady, false, 0, 0, 1, "Warriors "},
        {kSideWarriors, kStatusDestroyed, false, 0, 6, 0, "Warriors Destroyed!"},
        {kSideCavalry, kStatusDestroyed, false, 0, 6, 0, "Cavalry Destroyed!"},
        {kSideWarriors, kStatusReady, false, 0, 6, 0, "Warrior Losses: 6 "},
        {kSideCavalry, kStatusReady, false, 0, 6, 0, "Cavalry Losses:6 "},
        {kSideWarriors, kStatusRouted, false, 0, 3, 1, "Warrior Losses: 3  [Routed]"},
        {kSideCavalry, kStatusDisrupted, false, 0, 9, 1, "Cavalry Losses:9  [Disrupted]"},
        {kSideCavalry, kStatusBroken, true, 0, 9, 1, "Cavalry Losses:9  [Disrupted]"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        Units[kTarget].side = c.side;
        Units[kTarget].status = c.status;
        CombatResult.slots[1].losses = c.loss;
        CombatResult.slots[2].losses = c.hit;
        EXPECT_EQ(FireResultText(c.inCamp, c.misfire, kTarget), c.text);
    }

    // Slot 2 still holds the hit of the last case above. The projection with losses does not
    // mention it.
    CombatResult.slots[1].losses = 6;
    Units[kTarget].fireMark = 1;
    EXPECT_EQ(FireProjectionText(kTarget), "Projected Losses:6 ");
    // A mark of -1, the partly blocked line, adds the bracketed note to the projection.
    Units[kTarget].fireMark = -1;
    EXPECT_EQ(FireProjectionText(kTarget), "Projected Losses:6  [OH]");
    CombatResult.slots[1].losses = 0;
    EXPECT_EQ(FireProjectionText(kTarget), "Projected Losses:Possible Disruption [OH]");
    ui->Clear();
    // Called this way, the text goes to the unit panel as a projection and no panel message is
    // shown.
    ShowFireResult(0, kFirer, false, 1, kTarget);
    EXPECT_EQ(ui->calls,
              (std::vector<std::string>{"SetUnitPanelText Projected Losses:Possible Disruption [OH]"}));
}

TEST_F(FireOrderTest, AmmunitionRunsDownByTurnAndLevel) {
    struct Case {
        const char* what;
        int32_t side;
        int32_t turn;
        int32_t level;
        int32_t roll;  // 1 .. 100; 0 none drawn
        int32_t after;
    };
    // A level is lost when the roll is below the limit: at turn 13 that is 23 for level 3 and 38
    // for level 2. A war band already runs down at turn 1, with 11 for level 3. Level 1 is lost
    // even on a roll of 100.
    const Case kCases[] = {
        {"the cavalry before turn 13", kSideCavalry, 12, 3, 0, 3},
        {"the cavalry's level 1 before turn 13", kSideCavalry, 12, 1, 0, 1},
        {"level 3 at turn 13, 22 below 23", kSideCavalry, 13, 3, 22, 2},
        {"level 3 at turn 13, 23", kSideCavalry, 13, 3, 23, 3},
        {"level 2 at turn 13, 37 below 38", kSideCavalry, 13, 2, 37, 1},
        {"level 2 at turn 13, 38", kSideCavalry, 13, 2, 38, 2},
        {"level 1 always", kSideCavalry, 13, 1, 100, 0},
        {"a war band at turn 1, 10 below 11", kSideWarriors, 1, 3, 10, 2},
        {"a war band at turn 1, 11", kSideWarriors, 1, 3, 11, 3},
        {"none left", kSideWarriors, 1, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Turn = c.turn;
        UnitRecord& u = Units[kFirer];
        u.side = c.side;
        u.ammo = c.level;
        // The table counts rolls from 1 and the generator from 0, so a roll of 22 is arranged as
        // 21.
        if (c.roll > 0) ArrangeDraws({{100, c.roll - 1}});
        // Taken after the draws are arranged, since arranging them sets the generator.
        const uint64_t before = RandomState();
        DepleteAmmunition(kFirer);
        EXPECT_EQ(u.ammo, c.after);
        // Where no roll is due, none may be drawn, or the later dice of a battle would shift.
        if (c.roll == 0) {
            EXPECT_EQ(RandomState(), before);
        }
    }
}

TEST_F(FireOrderTest, TheLastAmmunitionGoesWithTheShotWhichThenHasNoStrength) {
    // From turn 13 level 1 is always lost, so the result does not hang on the dice and none are
    // arranged.
    Turn = 20;
    Units[kFirer].ammo = 1;
    ResolveFire(kFirer, kTarget);
    EXPECT_EQ(Units[kFirer].ammo, 0);
    // Without ammunition the unit has no fire power left, although the shot itself still counts as
    // fired.
    EXPECT_EQ(FirePower(kFirer), 0);
    EXPECT_EQ(Units[kFirer].shotsFired, 1);
}

TEST_F(FireOrderTest, RefillingFillsEveryUnitAndRearmsTheCavalryThatHadNone) {
    struct Case {
        const char* what;
        int32_t side;
        int32_t ammo;
        int32_t rifle;
        int32_t combatWeapon;
    };
    // The weapon changes only for cavalry that stood at 0: one round left keeps the sabre even
    // with rifles chosen. The old level therefore has to be looked at before it is filled up to 3.
    const Case kCases[] = {
        {"cavalry without ammunition", kSideCavalry, 0, 0, kCombatRevolver},
        {"cavalry without ammunition, rifles chosen", kSideCavalry, 0, 1, kCombatRepeater},
        {"cavalry with some left keeps its weapon", kSideCavalry, 1, 1, kCombatSabre},
        {"a war band keeps its weapon", kSideWarriors, 0, 1, kCombatSabre},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        UnitRecord& u = Units[kFirer];
        u.side = c.side;
        u.ammo = c.ammo;
        // Set again for each case, because the cases share one unit and an earlier one may have
        // rearmed it.
        u.combatWeapon = kCombatSabre;
        CavalryRifle() = c.rifle;
        RefillAmmunition(kFirer);
        EXPECT_EQ(u.ammo, 3);
        EXPECT_EQ(u.combatWeapon, c.combatWeapon);
    }
}

}  // namespace
