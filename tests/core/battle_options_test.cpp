/*
 * Checks what ApplyBattleSetupOptions does to the units when a battle is set up. Each test sets
 * the options through their accessors, places units with WarBand or PlaceTestUnit and then applies
 * the options, mostly under a DrawRecorder. For war bands, ExpectBandsFollowTheirDraws replays the
 * recorded draws and works out from them what each band must carry, so the tests hold whatever
 * values come up. For the cavalry the expected results are fixed by the options.
 */
#include "rules/battle_options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/units.h"
#include "model/weapons.h"
#include "support/draw_recorder.h"
#include "support/fixture_map.h"

namespace {

class BattleOptionsTest : public BattleTest {
protected:
    // Repeater 30 and carbine 20 leave the bow the remaining 50 rolls of 100. The ammunition,
    // rifle and Gatling options start at 0, so a test sets just what it is about.
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(20, 10);
        RepeaterPct() = 30;
        CarbinePct() = 20;
        BowPct() = 50;
        CombatWeaponMixPct() = 50;
        IndianAmmoLevel() = 0;
        CavalryRifle() = 0;
        GatlingGuns() = 0;
    }

    // Rows of 20 give units 1 to 60 a hex each: unit 44 stands at row 2, column 4. The fields get
    // values that the options must replace, so a band that was passed over is known by posture 1
    // and ammunition 0.
    static UnitRecord& WarBand(int32_t unit) {
        UnitRecord& u = PlaceTestUnit(unit, kSideWarriors, HexAt(unit / 20, unit % 20));
        u.readiness = 0;
        u.posture = 1;
        u.missileWeapon = kMissileNone;
        u.combatWeapon = 0;
        u.ammo = 0;
        return u;
    }

    // Reads the recorded draws back unit by unit and checks each war band against them: the rifle,
    // the close-combat weapon for a carbine or bow, the ammunition when random, the class and morale.
    static void ExpectBandsFollowTheirDraws(const std::vector<RecordedDraw>& draws,
                                            const std::vector<int32_t>& units) {
        // One position runs through the whole list of units, so a draw too many or too few for one
        // band shifts the reading of the bands after it.
        size_t next = 0;
        auto take = [&](int32_t below) {
            EXPECT_LT(next, draws.size());
            // EXPECT_LT does not stop the test, so this guard keeps a short recording from being
            // read past its end.
            if (next >= draws.size()) return 0;
            EXPECT_EQ(draws[next].below, below) << "draw " << next;
            return draws[next++].value;
        };
        for (const int32_t unit : units) {
            SCOPED_TRACE(unit);
            const UnitRecord& u = Units[unit];
            const bool leader = unit == 1 || unit == 2 || unit == 44;
            // The roll is 1 to 100. With 30 and 20, rolls 1 to 30 give the repeater, 31 to 50 the
            // carbine and 51 to 100 the bow. A leader uses up this draw too, though its value does
            // not matter.
            const int32_t r = 1 + take(100);
            int32_t rifle = kMissileBow;
            if (leader || r <= RepeaterPct()) {
                rifle = kMissileRepeater;
            } else if (r <= RepeaterPct() + CarbinePct()) {
                rifle = kMissileCarbine;
            }
            EXPECT_EQ(u.missileWeapon, rifle);
            // A repeater settles the close-combat weapon without a draw, so such a band uses one
            // draw fewer.
            if (rifle == kMissileRepeater) {
                EXPECT_EQ(u.combatWeapon, kCombatWeaponRepeater);
            } else {
                const int32_t mix = 1 + take(100);
                // The comparison is strict: with a mix of 50, rolls 1 to 49 give the lance and 50
                // to 100 the war club.
                const int32_t weapon = mix < CombatWeaponMixPct() ? kCombatWeaponLance : kCombatWeaponWarClub;
                EXPECT_EQ(u.combatWeapon, weapon);
            }
            // Only level 2 draws: 51 to 99 give 3 and 0 to 50 give 2. The fixed levels must leave
            // the sequence alone.
            if (IndianAmmoLevel() == 2) {
                EXPECT_EQ(u.ammo, take(100) > 50 ? 3 : 2);
            } else {
                EXPECT_EQ(u.ammo, IndianAmmoLevel() == 1 ? 3 : 2);
            }
            EXPECT_EQ(u.posture, 5);
            // The comma operator uses up the leader's class draw and puts 100 in its place, which
            // is above both limits below and so means crack.
            const int32_t classRoll = leader ? (take(100), 100) : take(100);
            const int32_t morale = take(9);
            // Draws 0 to 32 are poor, 33 to 69 average and 70 to 99 crack. The second draw adds 0
            // to 8, so morale runs 51 to 59, 71 to 79 or 90 to 98.
            if (classRoll < 33) {
                EXPECT_EQ(u.unitClass, kClassPoor);
                EXPECT_EQ(u.morale, 51 + morale);
            } else if (classRoll < 70) {
                EXPECT_EQ(u.unitClass, kClassAverage);
                EXPECT_EQ(u.morale, 71 + morale);
            } else {
                EXPECT_EQ(u.unitClass, kClassCrack);
                EXPECT_EQ(u.morale, 90 + morale);
            }
        }
        EXPECT_EQ(next, draws.size()) << "no other draws";
    }

    static std::vector<int32_t> UnitsUpTo(int32_t last) {
        std::vector<int32_t> units;
        for (int32_t u = 1; u <= last; ++u) units.push_back(u);
        return units;
    }
};

TEST_F(BattleOptionsTest, EachWarBandDrawsItsRifleMixAmmunitionAndClassInTurn) {
    struct Case {
        const char* what;
        int32_t repeater;
        int32_t carbine;
        int32_t ammoLevel;
    };
    const Case kCases[] = {
        {"mixed rifles, low ammunition", 30, 20, 0},
        {"mixed rifles, random ammunition", 30, 20, 2},
        {"no carbines, high ammunition", 40, 0, 1},
        {"bows only, random ammunition", 0, 0, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Bands are placed afresh for each case, so weapons left by the case before cannot satisfy
        // the checks.
        UnitCount = 0;
        for (int32_t u = 1; u <= 60; ++u) WarBand(u);
        RepeaterPct() = c.repeater;
        CarbinePct() = c.carbine;
        IndianAmmoLevel() = c.ammoLevel;
        DrawRecorder rec;
        ApplyBattleSetupOptions();
        ExpectBandsFollowTheirDraws(rec.draws, UnitsUpTo(60));
    }
}

TEST_F(BattleOptionsTest, TheWarLeadersAlwaysHaveTheRepeaterAndAreCrack) {
    // With both shares at 0 even the lowest roll, 1, is a bow. A repeater can then come only from
    // the leader rule, and band 3 is the counter-check.
    RepeaterPct() = 0;
    CarbinePct() = 0;
    for (int32_t u = 1; u <= 44; ++u) WarBand(u);
    DrawRecorder rec;
    ApplyBattleSetupOptions();
    for (const int32_t leader : {1, 2, 44}) {
        SCOPED_TRACE(leader);
        EXPECT_EQ(Units[leader].missileWeapon, kMissileRepeater);
        EXPECT_EQ(Units[leader].combatWeapon, kCombatWeaponRepeater);
        EXPECT_EQ(Units[leader].unitClass, kClassCrack);
        EXPECT_GE(Units[leader].morale, 90);
        EXPECT_LE(Units[leader].morale, 98);
    }
    EXPECT_EQ(Units[3].missileWeapon, kMissileBow);
    ExpectBandsFollowTheirDraws(rec.draws, UnitsUpTo(44));
}

TEST_F(BattleOptionsTest, AbsentAndNotInPlayBandsAreNotArmed) {
    WarBand(1);
    UnitRecord& absent = WarBand(2);
    absent.status = kStatusAbsent;
    UnitRecord& away = WarBand(3);
    away.status = kStatusNotInPlay;
    WarBand(4);
    DrawRecorder rec;
    ApplyBattleSetupOptions();
    // A band that was handled would have ammunition 2 at level 0 and posture 5.
    for (const UnitRecord* u : {&absent, &away}) {
        EXPECT_EQ(u->missileWeapon, kMissileNone);
        EXPECT_EQ(u->ammo, 0);
        EXPECT_EQ(u->posture, 1);
    }
    // Only bands 1 and 4 drew.
    ExpectBandsFollowTheirDraws(rec.draws, {1, 4});
}

TEST_F(BattleOptionsTest, TheCavalryRifleAmmunitionAndGatlingGuns) {
    struct Case {
        int32_t rifle;
        int32_t gatlings;
    };
    const Case kCases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "rifle " << c.rifle << " gatlings " << c.gatlings);
        // A gun left out in one case must stand on its hex again in the next, so the map and the
        // unit count start over.
        BuildFixtureMap(20, 10);
        UnitCount = 0;
        CavalryRifle() = c.rifle;
        GatlingGuns() = c.gatlings;
        UnitRecord& trooper = PlaceTestUnit(1, kSideCavalry, HexAt(2, 2));
        trooper.missileWeapon = kMissileCarbine;
        trooper.combatWeapon = 5;
        trooper.ammo = 1;
        UnitRecord& gun = PlaceTestUnit(2, kSideCavalry, HexAt(2, 3));
        gun.missileWeapon = kMissileGatling;
        gun.combatWeapon = 5;
        UnitRecord& fallen = PlaceTestUnit(3, kSideCavalry, 0);
        fallen.status = kStatusDestroyed;
        Hexes[0].unit = 0;  // taken off the map: no hex names it
        UnitRecord& away = PlaceTestUnit(4, kSideCavalry, HexAt(2, 4));
        away.status = kStatusNotInPlay;
        away.missileWeapon = kMissileGatling;
        away.ammo = 1;

        DrawRecorder rec;
        ApplyBattleSetupOptions();

        EXPECT_TRUE(rec.draws.empty());
        EXPECT_EQ(trooper.missileWeapon, c.rifle == 1 ? kMissileRepeater : kMissileCarbine);
        EXPECT_EQ(trooper.combatWeapon, c.rifle == 1 ? kCombatWeaponRepeater : 5);
        EXPECT_EQ(gun.missileWeapon, kMissileGatling);
        // The rifle option changes the gun crew's close-combat weapon as well, while the Gatling
        // itself stays.
        EXPECT_EQ(gun.combatWeapon, c.rifle == 1 ? kCombatWeaponRepeater : 5);
        EXPECT_EQ(trooper.ammo, 3);
        EXPECT_EQ(fallen.ammo, 3) << "every cavalry unit in play, whatever its status";
        if (c.gatlings == 0) {
            EXPECT_EQ(gun.status, kStatusAbsent);
            EXPECT_EQ(gun.hex, 0);
            EXPECT_EQ(Hexes[HexAt(2, 3)].unit, 0);
            EXPECT_EQ(Hexes[0].unit, 0) << "hex 0 does not name the gun";
        } else {
            EXPECT_EQ(gun.status, kStatusReady);
            EXPECT_EQ(Hexes[gun.hex].unit, 2);
        }
        // This unit also carries a Gatling, but being out of play it keeps its hex and its single
        // ammunition point even when guns are left out.
        EXPECT_EQ(away.status, kStatusNotInPlay);
        EXPECT_EQ(away.ammo, 1);
        EXPECT_EQ(Hexes[HexAt(2, 4)].unit, 4);
    }
}

TEST_F(BattleOptionsTest, ALeftOutGunClearsOnlyAHexThatNamesIt) {
    UnitRecord& gun = PlaceTestUnit(1, kSideCavalry, HexAt(3, 3));
    gun.missileWeapon = kMissileGatling;
    // Placing a second unit here overwrites the hex's unit number while the gun still points to
    // the hex. Clearing the hex without comparing numbers would wipe out unit 2.
    PlaceTestUnit(2, kSideCavalry, HexAt(3, 3));  // the hex names unit 2
    ApplyBattleSetupOptions();
    EXPECT_EQ(gun.hex, 0);
    EXPECT_EQ(Hexes[HexAt(3, 3)].unit, 2);
}

}  // namespace
