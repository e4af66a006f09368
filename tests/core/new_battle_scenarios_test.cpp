// A new battle on each of the battle's scenarios, from a fixed clock: the village that each warriors
// setting gives, unit 2's camp, the herds and the options, and the whole sequence of draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "files/paths.h"
#include "files/scenario_file.h"
#include "model/battle_state.h"
#include "model/features.h"
#include "model/fixed_numbers.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "model/weapons.h"
#include "rules/horse_herds.h"
#include "rules/new_battle.h"
#include "support/draw_recorder.h"
#include "support/fixture_map.h"

namespace {

// Replaces the running clock, so that a seed taken from it is the same in each run.
constexpr int64_t kClock = 1'700'000'000;

// FNV-1a over the draws, so any change of their order, number or limits shows.
uint64_t Fingerprint(const std::vector<RecordedDraw>& draws) {
    // The 64-bit FNV starting value; the multiplication below is meant to wrap modulo 2^64.
    uint64_t h = 14695981039346656037ull;
    auto mix = [&](int32_t v) {
        // Bytes go in lowest first, whatever the machine's byte order: 300 is mixed as 44, 1, 0,
        // 0. The cast to unsigned gives negative values a defined bit pattern to shift.
        for (int i = 0; i < 4; ++i) {
            h ^= static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
            h *= 1099511628211ull;
        }
    };
    for (const RecordedDraw& d : draws) {
        // The limit is mixed before the value, so a draw with another limit changes the result
        // even when it happens to give the same number.
        mix(d.below);
        mix(d.value);
    }
    return h;
}

class NewBattleScenarioTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // ProgramPath looks for the scenarios under this directory, so the test reads the game's
        // own scenario files.
        ProgramDir = VARROWMARK_GAME_DIR;
        SetSeedClock([] { return kClock; });
    }
    void TearDown() override {
        // Removes the fixed clock before the base class cleans up, so it does not outlast this
        // test.
        SetSeedClock({});
        BattleTest::TearDown();
    }
};

// Every hex that names a unit or feature is named back, and every unit or feature on the map stands
// on a hex that names it.
void ExpectTablesAgree() {
    for (int32_t hex = 0; hex < HexCount; ++hex) {
        const HexRecord& h = Hexes[hex];
        // Zero means that the hex holds no unit; the unit and feature tables are therefore walked
        // from 1.
        if (h.unit != 0) {
            EXPECT_EQ(Units[h.unit].hex, hex) << "hex " << hex;
        }
        if (h.feature != 0) {
            EXPECT_EQ(Features[h.feature].hex, hex) << "hex " << hex;
        }
    }
    for (int32_t u = 1; u <= UnitCount; ++u) {
        // Units that are not living need no hex, so only living ones are looked up on the map.
        if (IsLiving(Units[u])) {
            EXPECT_EQ(Hexes[Units[u].hex].unit, u) << "unit " << u;
        }
    }
    for (int32_t f = 1; f <= FeatureCount; ++f) {
        if (Features[f].hex != NoHex) {
            EXPECT_EQ(Hexes[Features[f].hex].feature, f) << "feature " << f;
        }
    }
}

TEST_F(NewBattleScenarioTest, EachScenarioAndWarriorsSetting) {
    struct Case {
        const char* scenario;
        int32_t disposition;
        int32_t warriors;
        int32_t present;     // war bands in the village
        int32_t total;       // their warriors
        int32_t unit2Hex;
        int32_t herdsKept;
        int32_t alertLine;
        size_t draws;
        uint64_t fingerprint;
    };
    // The 1000 rows agree in all results, and so do the two 1500 rows, though scenario and
    // disposition differ: in these pairs the warriors setting alone decides the draws.
    const Case kCases[] = {
        {"ZAR000.k7s", 1, 500, 24, 550, 2158, 15, 53, 540, 0xc375494be7d744e7ull},
        {"ZAR000.k7s", 1, 1000, 45, 1050, 2760, 15, 53, 1219, 0xb4e7a1713ada262bull},
        {"ZAR000.k7s", 1, 1500, 66, 1507, 2158, 15, 53, 520, 0xf8cf94d4c73da627ull},
        {"ZAR000.k7s", 1, 2000, 81, 1856, 2760, 15, 53, 623, 0x8f3530b0fb56b0c7ull},
        {"ZAR001.k7s", 2, 1000, 45, 1050, 2760, 15, 53, 1219, 0xb4e7a1713ada262bull},
        {"ZAR002.k7s", 3, 1500, 66, 1507, 2158, 15, 53, 520, 0xf8cf94d4c73da627ull},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.scenario) + " " + std::to_string(c.warriors));
        ASSERT_TRUE(LoadNewBattle(ProgramPath("scenarios", c.scenario)));
        // The defaults come first, so that they cannot overwrite the values the case sets next.
        SetSetupOptionDefaults();
        CavalryDisposition() = c.disposition;
        WarriorsInVillage() = c.warriors;
        IndianReadiness() = 125;
        IndianAmmoLevel() = 2;
        SetRandomState(99);

        // Created after loading and seeding, so the count and fingerprint cover the draws of
        // SetUpNewBattle alone.
        DrawRecorder rec;
        SetUpNewBattle();

        int32_t present = 0;
        int32_t total = 0;
        int32_t eastmost = 0;
        for (int32_t u = 1; u <= UnitCount; ++u) {
            const UnitRecord& r = Units[u];
            if (r.side != kSideWarriors) continue;
            SCOPED_TRACE(u);
            // A band left out of the village must be cleared completely, so that it neither stands
            // on the map nor counts for victory.
            if (r.status == kStatusAbsent) {
                EXPECT_EQ(r.hex, NoHex);
                EXPECT_EQ(r.readiness, 0);
                EXPECT_EQ(r.victoryValue, 0);
                EXPECT_EQ(r.isLeader, 0) << "a leader is always present";
                continue;
            }
            // A warrior unit is either absent or ready at this point; any other status ends the
            // whole test, later cases included.
            ASSERT_EQ(r.status, kStatusReady);
            ++present;
            total += r.men;
            eastmost = std::max(eastmost, HexToRowCol(r.hex).col);
            EXPECT_GE(r.men, 21);
            EXPECT_LE(r.men, 25);
            EXPECT_EQ(r.readiness % 25, 0);
            // The limit of 75 holds although IndianReadiness was set to 125 above.
            EXPECT_LE(r.readiness, 75);
            EXPECT_EQ(r.posture, 5);
            EXPECT_TRUE(r.ammo == 2 || r.ammo == 3);
            const int32_t camp = Hexes[r.hex].feature;
            // Stops before index 0, which stands for no feature, is used to read the camp.
            ASSERT_NE(camp, 0) << "every band of the village has its camp";
            EXPECT_EQ(Features[camp].points, 1);
        }
        // The setting of 2000 is more than the village has: all 81 living bands together bring
        // 1856 warriors. Smaller settings are reached or passed by at most 50, as with 24 bands
        // and 550 warriors for 500.
        if (c.warriors == 2000) {
            EXPECT_EQ(present, CountLivingUnits(kSideWarriors));
        } else {
            EXPECT_GE(total, c.warriors);
            EXPECT_LE(total, c.warriors + 50);
        }
        // Leaders keep the repeater and the crack class at each setting, however many bands are
        // present.
        for (const int32_t leader : kWarBandLeaders) {
            SCOPED_TRACE(leader);
            EXPECT_EQ(Units[leader].missileWeapon, kMissileRepeater);
            EXPECT_EQ(Units[leader].unitClass, kClassCrack);
        }
        const int32_t unit2Hex = Units[2].hex;
        // The table expects hex 2158 or 2760, but this check accepts any hex of the list, so it
        // tests the rule apart from the particular draw.
        EXPECT_NE(std::find(kUnit2CampHexes.begin(), kUnit2CampHexes.end(), unit2Hex), kUnit2CampHexes.end());
        EXPECT_EQ(Features[Hexes[unit2Hex].feature].kind, kFeatureCamp);

        int32_t herdsKept = 0;
        for (int32_t f = 1; f <= FeatureCount; ++f) {
            const FeatureRecord& herd = Features[f];
            if (herd.kind != kFeatureHerd) continue;
            // A herd is either taken off the map with its points cleared or kept with 2 points at
            // a distance below 7; the six cases each keep 15.
            if (herd.hex == NoHex) {
                EXPECT_EQ(herd.points, 0);
                continue;
            }
            ++herdsKept;
            EXPECT_EQ(herd.points, 2);
            EXPECT_LT(FeatureDistanceToSide1(f), 7);
        }
        for (int32_t u = 1; u <= UnitCount; ++u) {
            const UnitRecord& r = Units[u];
            // Units not in play are passed over, but absent ones are not: the Gatling gun has its
            // ammunition checked and must then be off the map.
            if (r.side != kSideCavalry || r.status == kStatusNotInPlay) continue;
            EXPECT_EQ(r.ammo, 3);
            if (r.missileWeapon == kMissileGatling) {
                EXPECT_EQ(r.status, kStatusAbsent);
                EXPECT_EQ(r.hex, 0);
            }
        }
        ExpectTablesAgree();
        // Disposition 1 gives step 2, and disposition 3 gives step 4.
        EXPECT_EQ(AlertStep, c.disposition + 1);
        // The line is the column of the eastmost band present, worked out here from the units and
        // compared with the table's 53 below.
        EXPECT_EQ(AlertLine, eastmost);

        // The exact numbers come after the general rules, so a failure here alone means that the
        // outcome changed while the rules still hold.
        EXPECT_EQ(present, c.present);
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(unit2Hex, c.unit2Hex);
        EXPECT_EQ(herdsKept, c.herdsKept);
        EXPECT_EQ(AlertLine, c.alertLine);
        // The count tells an added or dropped draw from one that only changed its limit, value or
        // place, which the fingerprint alone cannot.
        EXPECT_EQ(rec.draws.size(), c.draws);
        EXPECT_EQ(Fingerprint(rec.draws), c.fingerprint);
    }
}

}  // namespace
