/*
 * Checks how a close combat is resolved, projected, put into words and offered as a target. The
 * tests change a prepared position in the global tables, script the random draws with ArrangeDraws
 * where an outcome must be exact, call the rule, and then read the units, the hexes, CombatResult,
 * the replay log and the interface calls recorded in ui. A fought combat goes from the command
 * check through the odds and the die to the losses and retreats, so scripted draws must stand in
 * that order. Several loops call Restart before a case so that nothing left by the last one
 * counts.
 */
#include "rules/close_combat.h"

#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/features.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/weapons.h"
#include "rules/combat_texts.h"
#include "rules/replay_log.h"
#include "support/battle_snapshot.h"
#include "support/combat_fixture.h"

namespace {

// The cavalry's unit 3 at (4, 4) facing east attacks the war band 4 at (4, 5) facing west. Friends
// close all ways back but one on each side: the attacker can fall back only to (4, 3), the defender
// only to (4, 6). Sound is on, so the close-combat sound draws its file.
class CloseCombatTest : public CombatTest {
  protected:
    // The base SetUp comes first because the units are placed on the battle it prepares. 25 men
    // with sabres at 22 points each make 550, whose remainder of 50 still rounds down to 5; 100
    // men with knives make 14. 5 * 100 / 14 is 35 in whole numbers, and the ratios 34 to 50 belong
    // to column 3, labelled 1/2.
    void SetUp() override {
        CombatTest::SetUp();
        UnitRecord& a = PlaceFighter(kAttacker, kSideCavalry, HexAt(4, 4), kMissileCarbine, kCombatSabre);
        a.symbol = 20;
        a.men = 25;  // strength 5
        UnitRecord& d = PlaceFighter(kDefender, kSideWarriors, HexAt(4, 5), kMissileBow, kCombatKnife);
        d.symbol = 11;
        d.men = 100;  // strength 14: ratio 35, column 3
        PlaceFighter(5, kSideCavalry, HexAt(3, 3), kMissileCarbine, kCombatSabre).symbol = 20;
        PlaceFighter(6, kSideCavalry, HexAt(5, 3), kMissileCarbine, kCombatSabre).symbol = 20;
        PlaceFighter(9, kSideWarriors, HexAt(3, 5), kMissileBow, kCombatKnife).symbol = 11;
        PlaceFighter(10, kSideWarriors, HexAt(5, 5), kMissileBow, kCombatKnife).symbol = 11;
        SoundOn = true;
    }
    static constexpr int32_t kAttacker = 3;
    static constexpr int32_t kDefender = 4;
};

// Both units start Disrupted, so the two column shifts cancel and the combat stays in column 3.
// Row 4 there reads 11/10: the attacker's 11 is a loss with a retreat, the defender's 10 a retreat
// alone.
TEST_F(CloseCombatTest, BothPartiesFallBackEachToItsOwnHexInTheReplayOrder) {
    UnitRecord& a = Units[kAttacker];
    UnitRecord& d = Units[kDefender];
    a.status = kStatusDisrupted;  // column - 1, and a command check
    a.morale = 99;
    d.status = kStatusDisrupted;  // column + 1
    TargetHex = d.hex;
    // The command check passes; the sound's file; die 3 + the defender's class 1: row 4 of column 3,
    // 3 men and a retreat for the attacker (not varied: b 0), a retreat for the defender.
    ArrangeDraws({{100, 0}, {4, -1}, {10, 3}, {2, 0}, {100, -1}});

    ResolveCloseCombat(kAttacker, kDefender, false, false);

    // Retreating takes a Disrupted unit on to Routed, even the defender, which loses no man.
    EXPECT_EQ(a.status, kStatusRouted);
    EXPECT_EQ(d.status, kStatusRouted);
    EXPECT_EQ(a.hex, HexAt(4, 3));
    EXPECT_EQ(d.hex, HexAt(4, 6));
    EXPECT_EQ(a.menLost, 3);
    EXPECT_EQ(d.menLost, 0);
    // Attacker and defender pay the same price for the fight, whoever lost men. The defender's
    // mark is back at 0, so it does not outlive the combat.
    for (const UnitRecord* u : {&a, &d}) {
        EXPECT_EQ(u->movePointsLeft, 0);
        EXPECT_EQ(u->fatigue, 1);
        EXPECT_EQ(u->combatCount, 1);
        EXPECT_EQ(u->closeCombatSeen, 1);
        EXPECT_GE(u->attacked, 1);
        EXPECT_EQ(u->detected, 1);
        EXPECT_EQ(u->defenderMark, 0);
    }
    // Slot 1 belongs to the attacker and slot 2 to the defender. After a fought combat they hold
    // the status reached, whereas a projection leaves the bare retreat flag in them.
    EXPECT_EQ(CombatResult.slots[1].status, kStatusRouted);
    EXPECT_EQ(CombatResult.slots[2].status, kStatusRouted);

    // The combat, then the attacker's retreat, then the defender's, each turning toward its way back.
    EXPECT_EQ(EventKinds(), (std::vector<int32_t>{kReplayCloseCombat, kReplayFacingChange, kReplayRetreatMove,
                                                  kReplayFacingChange, kReplayRetreatMove}));
    // The log counts from 1. In a combat entry p2 is the defender, p3 the defender's losses and p4
    // the attacker's; a result of 1 means the combat was fought, 2 that the attacker refused.
    const ReplayLogEntry& combat = ReplayLog[1];
    EXPECT_EQ(combat.unit, kAttacker);
    EXPECT_EQ(combat.p1, NoHex);
    EXPECT_EQ(combat.p2, kDefender);
    EXPECT_EQ(combat.p3, 0);
    EXPECT_EQ(combat.p4, 3);
    EXPECT_EQ(combat.result, 1);
    EXPECT_EQ(ReplayLog[2].unit, kAttacker);
    // A retreat takes two entries, the turn and then the move, whose p1 is the hex reached. The
    // attacker owns entries 2 and 3, the defender 4 and 5.
    EXPECT_EQ(ReplayLog[3].p1, HexAt(4, 3));
    EXPECT_EQ(ReplayLog[4].unit, kDefender);
    EXPECT_EQ(ReplayLog[5].p1, HexAt(4, 6));

    EXPECT_TRUE(ui->Called("SetUnitPanelText Close Combat Atk Odds:1/2"));
    EXPECT_TRUE(ui->Called("PlaySoundEffect 2 2"));
    EXPECT_TRUE(ui->Called("ShowPanelMessage Cavalry Losses:3 [Routed] . Warriors Routed|0 0"));
    // The combat ends the targeting: the hex set before the call is cleared, while the attacker
    // stays selected.
    EXPECT_EQ(TargetHex, NoHex);
    EXPECT_EQ(TargetingMode, kTargetingNone);
    EXPECT_EQ(SelectedUnit, kAttacker);
}

// 60 men with revolvers at 26 points make 1560, rounded up to 16. Two men with knives make only 28
// points, but an active unit counts as at least 1. The ratio of 1600 lies beyond 600, hence column
// 12, and the extra column for an active band on a camp is cut off there. Row 9 reads 0/100, where
// 100 takes the whole unit.
TEST_F(CloseCombatTest, ADefenderDestroyedOnItsCampLeavesTheCampDestroyed) {
    UnitRecord& a = Units[kAttacker];
    UnitRecord& d = Units[kDefender];
    a.men = 60;
    a.combatWeapon = kCombatRevolver;  // 16 against 1: column 12
    d.men = 2;
    PlaceTestFeature(1, kFeatureCamp, d.hex);
    AlertLine = 10;
    Turn = 13;  // the revolver's cartridges are spent from now on
    // The sound's file, die 8 + 1: row 9, every man of the defender; then the ammunition draw.
    ArrangeDraws({{4, -1}, {10, 8}, {100, 0}});

    ResolveCloseCombat(kAttacker, kDefender, false, false);

    EXPECT_EQ(d.status, kStatusDestroyed);
    // A destroyed defender has no retreat, so one entry follows the combat and keeps the hex where
    // the unit stood.
    EXPECT_EQ(EventKinds(), (std::vector<int32_t>{kReplayCloseCombat, kReplayUnitDestroyed}));
    EXPECT_EQ(ReplayLog[1].p3, 2);
    EXPECT_EQ(ReplayLog[2].unit, kDefender);
    EXPECT_EQ(ReplayLog[2].p1, HexAt(4, 5));
    // The link between camp and hex is cut at both ends, the feature's hex and the hex's feature;
    // the marker is what remains on the map.
    EXPECT_EQ(Features[1].state, kFeatureDestroyed);
    EXPECT_EQ(Features[1].hex, NoHex);
    EXPECT_EQ(Hexes[HexAt(4, 5)].feature, 0);
    EXPECT_EQ(Hexes[HexAt(4, 5)].marker, kMarkerCampDestroyed);
    EXPECT_EQ(AlertLine, 5);
    EXPECT_EQ(a.ammo, 2);
    EXPECT_TRUE(ui->Called("PlaySoundEffect 8 1"));
    // The attacker came through without loss or retreat, so the message leaves its side out
    // altogether.
    EXPECT_TRUE(ui->Called("ShowPanelMessage Warriors Destroyed!|0 0"));
}

// A Disrupted attacker has to pass the command check. Here a roll of 99 fails against morale 20,
// as a roll of 0 passed against 99 in the first test. The failure ends the matter before the die:
// the attacker is Routed and has used up its attack, while the defender stays untouched and
// unmarked.
TEST_F(CloseCombatTest, APanickedAttackerRefusesAndSpendsItsAttack) {
    UnitRecord& a = Units[kAttacker];
    a.status = kStatusDisrupted;
    a.morale = 20;
    ArrangeDraws({{100, 99}});
    ResolveCloseCombat(kAttacker, kDefender, false, false);
    EXPECT_EQ(a.status, kStatusRouted);
    EXPECT_EQ(a.attacked, 1);
    EXPECT_EQ(Units[kDefender].attacked, 0);
    EXPECT_EQ(Units[kDefender].defenderMark, 0);
    ASSERT_EQ(ReplayLogCount, 1);
    EXPECT_EQ(ReplayLog[1].result, 2);
    EXPECT_TRUE(ui->Called("ShowStatusMessage 1 0 0 13"));
    EXPECT_TRUE(ui->CallsStartingWith("ShowPanelMessage").empty());
}

// With morale 0 and the Disrupted status a command check could end in a refusal, logged as result
// 2, so result 1 shows it was skipped. The column is 3 - 1 = 2 (1/3) for the crazed attack and 3 -
// 1 + 2 = 4 (3/4) for the charge. The die is left unscripted because nothing here looks at losses
// or retreats.
TEST_F(CloseCombatTest, ACrazedAttackAndAChargeSkipTheCommandCheck) {
    struct Case {
        bool crazed;
        bool charge;
        const char* panel;
    };
    const Case kCases[] = {{true, false, "SetUnitPanelText Crazed Attack! Atk Odds:1/3"},
                           {false, true, "SetUnitPanelText Close Combat Atk Odds:3/4"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.panel);
        Restart();
        UnitRecord& a = Units[kAttacker];
        a.status = kStatusDisrupted;
        a.morale = 0;
        ResolveCloseCombat(kAttacker, kDefender, c.crazed, c.charge);
        ASSERT_GE(ReplayLogCount, 1);
        EXPECT_EQ(ReplayLog[1].result, 1);
        EXPECT_TRUE(ui->Called(c.panel));
        EXPECT_EQ(a.posture, c.charge ? 5 : 1);
    }
}

// The attacker is in good order and needs no command check, so the first draw is the defender's
// own. An attack from behind is worth two columns, 3 + 2 = 5; a defender that turns brings it back
// to 3. Fatigue 3 prevents the turn but adds no column itself.
TEST_F(CloseCombatTest, ADefenderAttackedFromBehindTurnsWhenItKeepsItsNerve) {
    struct Case {
        const char* what;
        int32_t roll;
        int32_t fatigue;
        bool turns;
    };
    const Case kCases[] = {
        {"passes", 0, 0, true},
        {"fails", 99, 0, false},
        {"passes but too tired", 0, 3, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        UnitRecord& d = Units[kDefender];
        d.symbol = 10;  // facing east, its back to the attacker
        d.fatigue = c.fatigue;
        ArrangeDraws({{100, c.roll}});
        ResolveCloseCombat(kAttacker, kDefender, false, false);
        EXPECT_EQ(d.symbol, c.turns ? 11 : 10);
        // The odds are taken after the turn: 1/2, or 1/1 from behind.
        EXPECT_TRUE(ui->Called(c.turns ? "SetUnitPanelText Close Combat Atk Odds:1/2"
                                       : "SetUnitPanelText Close Combat Atk Odds:1/1"));
        ASSERT_GE(ReplayLogCount, 1);
        // A turn is logged ahead of the combat, so the first entry tells whether the defender
        // turned.
        EXPECT_EQ(ReplayLog[1].kind, c.turns ? kReplayFacingChange : kReplayCloseCombat);
    }
}

TEST_F(CloseCombatTest, NothingHappensBetweenUnitsApartOrForAnAttackerThatHasAttacked) {
    struct Case {
        const char* what;
        void (*change)();
    };
    const Case kCases[] = {
        {"apart", [] { PlaceUnitAt(kDefender, HexAt(4, 7)); }},
        {"attacked", [] { Units[kAttacker].attacked = 1; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.change();
        // The snapshot is taken after the case's change, so it measures the call alone. The random
        // state is compared too: a refused call that drew a number would shift later results.
        const auto before = CaptureBattle();
        const uint64_t state = RandomState();
        ResolveCloseCombat(kAttacker, kDefender, false, false);
        ExpectSameBattle(*before, *CaptureBattle(), Compare::Everything);
        EXPECT_EQ(RandomState(), state);
        EXPECT_TRUE(ui->calls.empty());
    }
}

TEST_F(CloseCombatTest, AProjectionChangesNothingButTheDrawsOfItsVariedLosses) {
    FogOfWar = 1;
    Units[kAttacker].men = 45;  // 10 against 14: column 4, blurred by +1 (68 even, 69 odd) to 5
    const auto before = CaptureBattle();
    SetRandomState(99);
    // Two draws for each side's loss make four. The matching state at the end also shows that a
    // projection draws neither its die nor the blur of the odds.
    for (int32_t i = 0; i < 4; ++i) NextRandom();
    const uint64_t afterFourDraws = RandomState();
    SetRandomState(99);

    // Die 6 + 1: row 7 of column 5 is 11 / 1: 3 men and a retreat for the attacker, 3 for the
    // defender, each varied with two draws.
    EXPECT_EQ(ComputeCloseCombatResult(0, kAttacker, kDefender, false), 5);

    ExpectSameBattle(*before, *CaptureBattle(), Compare::Everything);
    EXPECT_TRUE(ui->calls.empty());
    EXPECT_EQ(RandomState(), afterFourDraws);
    EXPECT_EQ(CombatResult.slots[1].status, kRetreatFlag);
    // Only a lower bound is checked, since the varied loss depends on the draws; 3 is the loss
    // before the variation.
    EXPECT_GE(CombatResult.slots[1].losses, 3);
    EXPECT_GE(CombatResult.slots[2].losses, 3);

    FogOfWar = 0;
    // The value returned is the odds column, so without fog the true column 4 comes back.
    EXPECT_EQ(ComputeCloseCombatResult(0, kAttacker, kDefender, false), 4);
}

// A unit status of 0 gives "Destroyed!" and hides the losses. Otherwise the losses come first with
// the result in brackets, or the result stands alone after the plural "Warriors". In a camp a
// defender's Routed or Broken is worded as Disrupted. The attacker's part comes first, joined to
// the defender's by " . ".
TEST_F(CloseCombatTest, TheResultTextsCharacterForCharacter) {
    struct Case {
        int32_t attackerSide;
        int32_t attackerStatus;  // the unit's status
        int32_t attackerLoss;
        int32_t attackerResult;  // CombatResult's status
        int32_t defenderStatus;
        int32_t defenderLoss;
        int32_t defenderResult;
        bool inCamp;
        const char* text;
    };
    const Case kCases[] = {
        {kSideCavalry, 1, 0, 0, 1, 0, 0, false, "The Battle Rages..."},
        {kSideCavalry, 1, 3, 0, 1, 0, 0, false, "Cavalry Losses:3"},
        {kSideWarriors, 1, 3, 2, 1, 0, 0, false, "Warrior Losses:3 [Disrupted]"},
        {kSideCavalry, 1, 0, 0, 1, 6, 4, false, "Warrior Losses:6 [Broken]"},
        {kSideCavalry, 1, 0, 3, 1, 0, 0, false, "Cavalry Routed"},
        {kSideCavalry, 1, 0, 0, 1, 0, 3, true, "Warriors Disrupted"},
        {kSideCavalry, 1, 0, 0, 1, 6, 4, true, "Warrior Losses:6 [Disrupted]"},
        {kSideCavalry, 0, 9, 0, 0, 30, 0, false, "Cavalry Destroyed! . Warriors Destroyed!"},
        {kSideCavalry, 1, 6, 4, 1, 3, 2, false, "Cavalry Losses:6 [Broken] . Warrior Losses:3 [Disrupted]"},
        {kSideWarriors, 1, 0, 2, 1, 0, 3, false, "Warriors Disrupted . Cavalry Routed"},
    };
    // No Restart is needed, because the sides, the statuses and both result slots are written anew
    // for each case.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        UnitRecord& a = Units[kAttacker];
        UnitRecord& d = Units[kDefender];
        a.side = c.attackerSide;
        d.side = c.attackerSide == kSideCavalry ? kSideWarriors : kSideCavalry;
        a.status = c.attackerStatus;
        d.status = c.defenderStatus;
        CombatResult.slots[1] = {c.attackerLoss, c.attackerResult, 0, NoHex};
        CombatResult.slots[2] = {c.defenderLoss, c.defenderResult, 0, NoHex};
        EXPECT_EQ(CloseCombatResultText(kAttacker, c.inCamp, kDefender), c.text);
    }
}

// The text takes the charge from the global TargetingMode, not from a parameter. The column goes
// from 3 (1/2) to 5 (1/1) with the charge, and the fog adds 1 for an even hex beside an odd one,
// giving 6 (3/2).
TEST_F(CloseCombatTest, TheProjectionTextUsesTheChargeModeAndTheFog) {
    FogOfWar = 0;
    EXPECT_EQ(CloseCombatProjectionText(kAttacker, kDefender), "Projected Combat Odds: 1/2");
    TargetingMode = kTargetingCharge;
    EXPECT_EQ(CloseCombatProjectionText(kAttacker, kDefender), "Projected Combat Odds: 1/1");
    FogOfWar = 1;
    EXPECT_EQ(CloseCombatProjectionText(kAttacker, kDefender), "Projected Combat Odds: 3/2");
    ShowCloseCombatResult(0, kAttacker, false, kDefender);
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"SetUnitPanelText Projected Combat Odds: 3/2"}));
}

TEST_F(CloseCombatTest, AdjacentTargetsAreEnemiesAndForTheCavalryCampsWithoutAUnit) {
    // Around (4, 4): north-west (3, 3) and south-west (5, 3) friends, north-east (3, 4) a herd,
    // east (4, 5) the war band, south-east (5, 4) a camp with its encamped band.
    PlaceTestFeature(1, kFeatureHerd, HexAt(3, 4));
    PlaceTestFeature(2, kFeatureCamp, HexAt(5, 4));
    PlaceFighter(11, kSideWarriors, HexAt(5, 4), kMissileBow, kCombatKnife).readiness = 50;
    // The slots run clockwise from the north-west: slot 0 is north-west, 2 east and 5 west. Hexes
    // with friends and empty hexes give NoHex but keep their slot, so the index still tells the
    // direction.
    ListAdjacentTargetHexes(kAttacker);
    EXPECT_EQ(TargetHexSlots,
              (std::array<int32_t, 6>{NoHex, HexAt(3, 4), HexAt(4, 5), HexAt(5, 4), NoHex, NoHex}));

    // A war band takes no camp or herd.
    ListAdjacentTargetHexes(kDefender);
    // Seen from (4, 5), the herd lies north-west in slot 0 and the camp with its friendly band
    // south-west in slot 4. Both stay NoHex, and the cavalry to the west fills slot 5.
    EXPECT_EQ(TargetHexSlots, (std::array<int32_t, 6>{NoHex, NoHex, NoHex, NoHex, NoHex, HexAt(4, 4)}));

    struct Case {
        const char* what;
        void (*change)();
    };
    // Each of these conditions alone bars the unit from close combat, although the war band still
    // stands next to it.
    const Case kCases[] = {
        {"has attacked", [] { Units[kAttacker].attacked = 1; }},
        {"on a camp", [] { PlaceTestFeature(3, kFeatureCamp, HexAt(4, 4)); }},
        {"Routed", [] { Units[kAttacker].status = kStatusRouted; }},
        {"the Gatling gun", [] { Units[kAttacker].missileWeapon = kMissileGatling; }},
        {"a supply unit", [] { Units[kAttacker].unitType = kTypeSupply; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.change();
        // Without this fill, the NoHex values left by the previous case could pass for the result
        // of this call.
        TargetHexSlots.fill(0);
        ListAdjacentTargetHexes(kAttacker);
        EXPECT_EQ(TargetHexSlots, (std::array<int32_t, 6>{NoHex, NoHex, NoHex, NoHex, NoHex, NoHex}));
    }
}

}  // namespace
