#include "rules/fire_target_choice.h"

#include <string>
#include <vector>

#include "model/battle_state.h"
#include "model/random.h"
#include "model/weapons.h"
#include "rules/replay_log.h"
#include "support/combat_fixture.h"
#include "support/draw_count.h"

namespace {

// The cavalry's unit 3 at (4, 2) faces east with a repeater given range 5 (half range 2) and 4 men:
// fire power 1, column 1, so no projected shot inflicts a loss and a target scores (5 - d) x 2, its
// status and command terms and the draw. The war bands 4 and 5 face west and command nobody, themselves
// neither. From (4, 2): (2, 3), (5, 3) and, behind, (4, 0) lie at d 1; (2, 4), (6, 3) at d 2; (2, 5),
// (6, 4) at d 3; the lines to the upper and the lower ones do not cross.
class FireTargetChoiceTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        UnitRecord& f = PlaceFighter(kFirer, kSideCavalry, HexAt(4, 2), kMissileRepeater, kCombatRevolver);
        f.men = 4;
        f.dismounted = 1;
        f.symbol = 20;
        MissileWeapons[kMissileRepeater].range = 5;
        AIStyle = kStyleCautious;  // no draw of the style
        StandingOrdersBySide[kSideCavalry].fireOnlyWithinEffectiveRange = 0;
    }
    static UnitRecord& Band(int32_t unit, int32_t row, int32_t col) {
        UnitRecord& t = PlaceFighter(unit, kSideWarriors, HexAt(row, col), kMissileBow, kCombatWarClub);
        t.symbol = 11;
        t.commandingLeader = 0;
        return t;
    }
    // Arranges the draws below 5 in the order the chooser makes them.
    static void ArrangeTerms(const std::vector<int32_t>& terms) {
        if (terms.size() == 1) ArrangeDraws({{5, terms[0]}});
        if (terms.size() == 2) ArrangeDraws({{5, terms[0]}, {5, terms[1]}});
    }
    static constexpr int32_t kFirer = 3;
};

struct Target {
    int32_t row = -1;  // -1 absent
    int32_t col = 0;
    int32_t status = kStatusReady;
    bool selfCommand = false;
};

TEST_F(FireTargetChoiceTest, TheScoreOfEveryTerm) {
    struct Case {
        const char* what;
        Target a;  // unit 4
        Target b;  // unit 5
        bool withinEffectiveRange;
        std::vector<int32_t> terms;  // the draws below 5, in scoring order
        int32_t chosen;
    };
    const Case kCases[] = {
        {"a hex nearer is worth 2: 6 + 5 against 8 + 3, a tie keeps the lower unit",
         {2, 4},
         {5, 3},
         false,
         {4, 2},
         4},
        {"a hex nearer is worth 2: 6 + 5 against 8 + 4", {2, 4}, {5, 3}, false, {4, 3}, 5},
        {"Disrupted costs 5: 8 - 5 + 5 against 6 + 3", {2, 3, kStatusDisrupted}, {6, 3}, false, {4, 2}, 5},
        {"Disrupted costs 5: 8 - 5 + 5 against 6 + 2", {2, 3, kStatusDisrupted}, {6, 3}, false, {4, 1}, 4},
        {"Routed costs 10: 8 - 10 + 5 against 4 - 5 + 4",
         {2, 3, kStatusRouted},
         {6, 4, kStatusDisrupted},
         false,
         {4, 3},
         4},
        {"Routed costs 10: 8 - 10 + 5 against 4 - 5 + 5",
         {2, 3, kStatusRouted},
         {6, 4, kStatusDisrupted},
         false,
         {4, 4},
         5},
        {"Broken costs nothing: 6 + 3 against 8 + 1", {2, 4, kStatusBroken}, {5, 3}, false, {2, 0}, 4},
        {"in command of itself, 2 more: 6 + 2 + 1 against 8 + 1",
         {2, 4, kStatusReady, true},
         {5, 3},
         false,
         {0, 0},
         4},
        {"in command of itself, 2 more: 6 + 2 + 1 against 8 + 2",
         {2, 4, kStatusReady, true},
         {5, 3},
         false,
         {0, 1},
         5},
        {"beyond half range -1 when fire keeps to effective range", {2, 5}, {5, 3}, true, {4, 0}, 5},
        {"nothing within half range", {2, 5}, {6, 4}, true, {4, 4}, 0},
        {"any range when it need not: 4 + 5 against 8 + 1", {2, 5}, {5, 3}, false, {4, 0}, 4},
        {"a negative score is never chosen: Routed, 4 - 10 + 5", {2, 5, kStatusRouted}, {}, false, {4}, 0},
        {"only a target behind: turn about", {4, 0}, {}, false, {0}, -4},
        {"ahead and behind alike: the present facing", {2, 3}, {4, 0}, false, {0, 0}, 4},
        {"behind and better: turn about", {2, 3}, {4, 0}, false, {0, 1}, -5},
        {"behind after ahead whatever the unit order: 8 + 1 ahead, 8 + 2 behind",
         {4, 0},
         {2, 3},
         false,
         {0, 1},
         -4},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        if (c.a.row >= 0) {
            UnitRecord& a = Band(4, c.a.row, c.a.col);
            a.status = c.a.status;
            if (c.a.selfCommand) a.commandingLeader = 4;
        }
        if (c.b.row >= 0) {
            UnitRecord& b = Band(5, c.b.row, c.b.col);
            b.status = c.b.status;
            if (c.b.selfCommand) b.commandingLeader = 5;
        }
        StandingOrdersBySide[kSideCavalry].fireOnlyWithinEffectiveRange = c.withinEffectiveRange ? 1 : 0;
        ArrangeTerms(c.terms);
        const uint64_t start = RandomState();

        EXPECT_EQ(ChooseFireTargetAI(kFirer), c.chosen);

        EXPECT_EQ(DrawsSince(start), static_cast<int32_t>(c.terms.size()));
        EXPECT_EQ(Units[kFirer].symbol, 20);  // turned back
        EXPECT_EQ(Units[kFirer].movePointsLeft, 8);
        EXPECT_EQ(ReplayLogCount, 0);
    }
}

TEST_F(FireTargetChoiceTest, TheMarksAreLeftAsTheReversedFacingMadeThem) {
    Band(4, 4, 0);  // behind
    Band(5, 2, 3);  // ahead
    ChooseFireTargetAI(kFirer);
    EXPECT_EQ(Units[4].fireMark, 1);
    EXPECT_EQ(Units[5].fireMark, 0);
}

TEST_F(FireTargetChoiceTest, TheProjectedLossesCountInFull) {
    // 60 men: fire power 13, column 7. At d 1, 10 men: die 4 + 1, 3 men lost, 8 + 3 + 1. At d 2, 20 men:
    // die 6, 6 men capped to the fire power 13, 6 + 13 + 2; 10 men there: die 4, 3 men, 6 + 3 + 2.
    struct Case {
        int32_t farMen;
        int32_t chosen;
    };
    for (const Case& c : {Case{20, 5}, Case{10, 4}}) {
        SCOPED_TRACE(c.farMen);
        Restart();
        Units[kFirer].men = 60;
        Band(4, 5, 3).men = 10;
        Band(5, 6, 3).men = c.farMen;
        ArrangeTerms({0, 1});
        EXPECT_EQ(ChooseFireTargetAI(kFirer), c.chosen);
    }
}

TEST_F(FireTargetChoiceTest, ABalancedComputerMayFireBeyondHalfRangeAtOneCallAndNotAtTheNext) {
    ComputerMoving = 1;
    AIStyle = kStyleBalanced;
    StandingOrdersBySide[kSideCavalry].fireOnlyWithinEffectiveRange = 1;  // not the computer's concern
    Band(4, 2, 5);                                                        // d 3, beyond half range
    struct Case {
        int32_t styleRoll;
        int32_t chosen;
    };
    for (const Case& c : {Case{51, 4}, Case{50, 0}, Case{99, 4}}) {
        SCOPED_TRACE(c.styleRoll);
        ArrangeDraws({{100, c.styleRoll}, {5, 0}});
        const uint64_t start = RandomState();
        EXPECT_EQ(ChooseFireTargetAI(kFirer), c.chosen);
        EXPECT_EQ(DrawsSince(start), 2);
    }
}

TEST_F(FireTargetChoiceTest, APersonsFireDrawsTheStyleButKeepsToTheStandingOrder) {
    AIStyle = kStyleBalanced;
    StandingOrdersBySide[kSideCavalry].fireOnlyWithinEffectiveRange = 1;
    Band(4, 2, 5);
    ArrangeDraws({{100, 99}, {5, 4}});
    const uint64_t start = RandomState();
    EXPECT_EQ(ChooseFireTargetAI(kFirer), 0);
    EXPECT_EQ(DrawsSince(start), 2);
}

TEST_F(FireTargetChoiceTest, TheDrawsComeInTheRecordedOrder) {
    // The style, then for each marked unit the projection's misfire roll of the carbine and the term.
    // Drawn in another order the terms would read 1 for unit 4 and 5 for unit 5.
    ComputerMoving = 1;
    AIStyle = kStyleBalanced;
    Units[kFirer].missileWeapon = kMissileCarbine;  // fire power 1, misfires
    Band(4, 2, 3);
    Band(5, 5, 3);
    ArrangeDraws({{100, 99}, {100, 0}, {5, 4}, {100, 99}, {5, 0}});
    const uint64_t start = RandomState();
    EXPECT_EQ(ChooseFireTargetAI(kFirer), 4);
    EXPECT_EQ(DrawsSince(start), 5);
}

TEST_F(FireTargetChoiceTest, AUnitThatCannotFireChoosesNothingAndDrawsNothing) {
    AIStyle = kStyleBalanced;
    struct Case {
        const char* what;
        void (*change)(UnitRecord&);
    };
    const Case kCases[] = {
        {"no missile weapon", [](UnitRecord& u) { u.missileWeapon = kMissileNone; }},
        {"no ammunition", [](UnitRecord& u) { u.ammo = 0; }},
        {"no movement points", [](UnitRecord& u) { u.movePointsLeft = 0; }},
        {"Routed", [](UnitRecord& u) { u.status = kStatusRouted; }},
        {"Broken", [](UnitRecord& u) { u.status = kStatusBroken; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Restart();
        AIStyle = kStyleBalanced;
        Band(4, 2, 3);
        c.change(Units[kFirer]);
        const uint64_t start = RandomState();
        EXPECT_EQ(ChooseFireTargetAI(kFirer), 0);
        EXPECT_EQ(DrawsSince(start), 0);
    }
}

}  // namespace
