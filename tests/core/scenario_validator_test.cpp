// The scenario validator's checks, run on the battle's scenarios as built from data/ and on copies
// broken on purpose: each break must be caught by the check that owns it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "files/scenario_file.h"
#include "files/weapon_definitions.h"
#include "model/fixed_numbers.h"
#include "model/random.h"
#include "model/units.h"
#include "support/fixture_map.h"
#include "tools/scenarios/map_sources.h"
#include "tools/scenarios/scenario_builder.h"
#include "tools/scenarios/scenario_checks.h"
#include "tools/scenarios/source_tables.h"
#include "tools/scenarios/village_draw.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDataDir = VARROWMARK_DATA_DIR;
// Must equal the width of the battle's map: At() multiplies by it, and another width would turn
// the rows and columns used below into different hexes.
constexpr int32_t kWidth = 86;

// Rows and columns count from 0: At(30, 70) is 30 * 86 + 70 = 2650. Read backwards, the plain
// number 2414 used below is row 28, column 6, and 3011 is row 35, column 1.
int32_t At(int32_t row, int32_t col) {
    return row * kWidth + col;
}

// The sources are read once: every test starts from the same battle.
const BattleSources& Sources() {
    // Built on first use and then shared; the const reference keeps one test from changing it for
    // the next.
    static const BattleSources sources = ReadBattleSources(kDataDir);
    return sources;
}

// Going by name keeps the breaks on the right terrain when the order of the table changes.
int32_t TerrainNumber(const char* name) {
    return Sources().terrain.Find(name);
}

// A disposition's scenario as the game reads it: built, written and parsed back.
std::unique_ptr<ScenarioContents> Loadable(int32_t disposition) {
    // The trip through bytes gives the checks what loading yields, with the starting conditions
    // worked out by the parser, and not merely what the builder set. Each call makes a new
    // scenario, which the caller is free to break.
    const std::vector<uint8_t> bytes = WriteScenario(*BuildScenario(Sources(), disposition));
    auto parsed = std::make_unique<ScenarioContents>();
    std::string error;
    EXPECT_TRUE(ParseScenario(bytes, *parsed, error)) << error;
    return parsed;
}

// Keeps both links in step: the unit names its hex and the hex names its unit. The old hex is
// cleared first, while the unit still knows it; otherwise it would go on naming the unit. A unit
// already on the target loses the hex's link to it. The moved unit must be on the map, since its
// hex is used as an index.
void MoveUnit(ScenarioContents& s, int32_t unit, int32_t hex) {
    s.hexes[s.units[unit].hex].unit = 0;
    s.units[unit].hex = hex;
    s.hexes[hex].unit = unit;
}

// Works as MoveUnit does, for camps and herds, and also needs the old hex cleared before the
// record changes.
void MoveFeature(ScenarioContents& s, int32_t feature, int32_t hex) {
    s.hexes[s.features[feature].hex].feature = 0;
    s.features[feature].hex = hex;
    s.hexes[hex].feature = feature;
}

// The first herd of the village.
int32_t FirstHerd(const ScenarioContents& s) {
    for (int32_t f = 1; f <= s.featureCount; ++f) {
        if (s.features[f].kind == kFeatureHerd) return f;
    }
    // Features count from 1, so 0 means that no herd was found.
    return 0;
}

class ScenarioValidatorTest : public BattleTest {
  protected:
    // Fills the weapon tables from the data folder, because CheckScenario is not handed them. The
    // base set-up comes first so that it cannot undo this.
    void SetUp() override {
        BattleTest::SetUp();
        std::ifstream missile(kDataDir / "sysdefs" / "MWEAP.DEF");
        std::ifstream combat(kDataDir / "sysdefs" / "CWEAP.DEF");
        ReadMissileWeapons(missile);
        ReadCombatWeapons(combat);
    }

    // The disposition is passed beside the scenario because some checks depend on it: the same
    // scenario can pass as one disposition and fail as another.
    Problems Check(const ScenarioContents& s, int32_t disposition) {
        return CheckScenario(s, disposition, Sources().unitSymbols);
    }
};

std::string Describe(const Problems& problems) {
    std::string text;
    for (const Problem& p : problems) text += p.text + "\n";
    return text;
}

// Checks each disposition alone, then all three against one another. The array keeps ownership,
// because CheckDispositionsAgree takes plain pointers and the scenarios must live until it
// returns.
TEST_F(ScenarioValidatorTest, TheBattlesScenariosPassEveryCheck) {
    std::array<std::unique_ptr<ScenarioContents>, kDispositionCount> files;
    for (int32_t d = 1; d <= kDispositionCount; ++d) {
        SCOPED_TRACE(d);
        files[d - 1] = Loadable(d);
        const Problems problems = Check(*files[d - 1], d);
        EXPECT_TRUE(problems.empty()) << Describe(problems);
    }
    Problems problems;
    CheckDispositionsAgree({files[0].get(), files[1].get(), files[2].get()}, problems);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// Pairs a deliberate change with the check that must report it. A break may set off other checks
// as well; caughtBy has only to be among them.
struct BreakCase {
    const char* what;
    std::function<void(ScenarioContents&)> breakIt;
    CheckKind caughtBy;
};

// Breaks made to the first disposition's scenario.
const BreakCase kBreaks[] = {
    {"a hex names a unit that stands elsewhere", [](ScenarioContents& s) { s.units[90].hex = At(20, 70); },
     CheckKind::Links},
    {"a label drawn at no hex", [](ScenarioContents& s) { s.hexes[s.labels[1].hex].label = 0; },
     CheckKind::Links},
    {"the unit set renamed", [](ScenarioContents& s) { s.unitSetName = "units"; }, CheckKind::File},
    {"the target marker's slot emptied", [](ScenarioContents& s) { s.scenarioSymbols[2] = 0; },
     CheckKind::File},
    {"a ford over the valley floor",
     [](ScenarioContents& s) { s.hexes[At(30, 70)].layers[1] = TerrainNumber("Ford"); }, CheckKind::Terrain},
    {"a ford above layer 1",
     [](ScenarioContents& s) { s.hexes[At(30, 70)].layers[2] = TerrainNumber("Ford"); }, CheckKind::Terrain},
    {"ground above the highest elevation",
     [](ScenarioContents& s) { s.terrainTypes[TerrainNumber("Hilltop")].height = 5; }, CheckKind::Terrain},
    {"a herd on the way out", [](ScenarioContents& s) { MoveFeature(s, FirstHerd(s), kFleeHex); },
     CheckKind::FixedHexes},
    {"a way out under water", [](ScenarioContents& s) { s.hexes[3011].layers[0] = TerrainNumber("River"); },
     CheckKind::FixedHexes},
    {"the northern hill flattened",
     [](ScenarioContents& s) { s.hexes[kNorthHighGroundHex].layers[0] = TerrainNumber("Ridge"); },
     CheckKind::FixedHexes},
    {"a band camped on unit 2's place",
     [](ScenarioContents& s) {
         // Band and camp move together, so the band is still in its camp and the links between
         // records and map still hold.
         MoveUnit(s, 70, 2414);
         MoveFeature(s, 70, 2414);  // every band's camp is numbered as the band
     },
     CheckKind::FixedHexes},
    {"the hill's approaches under water",
     [](ScenarioContents& s) {
         // These six hexes form the full ring round row 13, column 7, on a grid whose odd rows sit
         // half a hex to the right. Leaving one of them dry would leave a way in.
         for (const int32_t hex : {At(12, 7), At(12, 8), At(13, 8), At(14, 8), At(14, 7), At(13, 6)}) {
             s.hexes[hex].layers[0] = TerrainNumber("River");
         }
     },
     CheckKind::Reach},
    {"unit 1 no longer leads", [](ScenarioContents& s) { s.units[1].isLeader = 0; }, CheckKind::Leaders},
    {"a fourth war-band leader", [](ScenarioContents& s) { s.units[5].isLeader = 1; }, CheckKind::Leaders},
    {"unit 105 a plain company",
     [](ScenarioContents& s) {
         s.units[105].unitType = kTypeCavalry;
         s.units[105].symbol = 5;
     },
     CheckKind::Leaders},
    {"two leaders in the valley battalion", [](ScenarioContents& s) { s.units[96].isLeader = 1; },
     CheckKind::Battalions},
    {"a battalion beyond the computer's groups",
     [](ScenarioContents& s) {
         // Groups count from 0, so a count of 21 makes 20 the last valid number. The group gets a
         // name and a unit, so it is in use and not just counted.
         s.groupCount = 21;
         std::strcpy(s.groups[20].name, "Far Battalion");
         s.units[85].group = 20;  // the pack train's leader leaves it
     },
     CheckKind::Battalions},
    {"no Gatling gun",
     [](ScenarioContents& s) {
         // Goes through all units, so that no Gatling gun is left whichever of them carry one.
         for (int32_t u = 1; u <= s.unitCount; ++u) {
             if (s.units[u].missileWeapon == kMissileGatling) s.units[u].missileWeapon = kMissileCarbine;
         }
     },
     CheckKind::Battalions},
    {"a band out of its camp", [](ScenarioContents& s) { MoveUnit(s, 30, At(26, 60)); }, CheckKind::Village},
    {"a camp showing an active band", [](ScenarioContents& s) { s.features[3].symbol = 124; },
     CheckKind::Village},
    {"a herd far out on the benches", [](ScenarioContents& s) { MoveFeature(s, FirstHerd(s), At(52, 40)); },
     CheckKind::Herds},
    {"a company on a herd", [](ScenarioContents& s) { MoveUnit(s, 96, s.features[FirstHerd(s)].hex); },
     CheckKind::Cavalry},
    {"a company out of its leader's range", [](ScenarioContents& s) { MoveUnit(s, 96, At(30, 70)); },
     CheckKind::Cavalry},
    {"a weapon the tables lack", [](ScenarioContents& s) { s.units[88].missileWeapon = 9; },
     CheckKind::Weapons},
    {"a company with a war band's counter", [](ScenarioContents& s) { s.units[88].symbol = 41; },
     CheckKind::Symbols},
    {"a company dismounted at the start", [](ScenarioContents& s) { s.units[88].symbol = 13; },
     CheckKind::Symbols},
    // Leaders come to every battle: with forty of them the village never holds as few as 500.
    {"a village of leaders",
     [](ScenarioContents& s) {
         // At 21 to 25 warriors for a leader, as in the draw test below, forty leaders bring at
         // least 840.
         for (int32_t u = 1; u <= 40; ++u) s.units[u].isLeader = 1;
     },
     CheckKind::WarriorSettings},
};

// The scenario is loaded anew for each break, so breaks do not add up and a case cannot pass
// because of an earlier one.
TEST_F(ScenarioValidatorTest, EveryBreakIsCaughtByItsCheck) {
    for (const BreakCase& c : kBreaks) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<ScenarioContents> s = Loadable(1);
        c.breakIt(*s);
        const Problems problems = Check(*s, 1);
        EXPECT_TRUE(HasProblem(problems, c.caughtBy)) << Describe(problems);
    }
}

// The numbers are swapped: the third scenario judged as the first has cavalry it should not have,
// and the first judged as the third lacks it. The check must therefore notice both a surplus and a
// gap.
TEST_F(ScenarioValidatorTest, OnlyTheThirdDispositionBringsTheSecondCavalry) {
    EXPECT_TRUE(HasProblem(Check(*Loadable(3), 1), CheckKind::Battalions));
    EXPECT_TRUE(HasProblem(Check(*Loadable(1), 3), CheckKind::Battalions));
}

// Runs CheckDispositionsAgree alone, without the checks on single scenarios. A case may therefore
// change the hex of a unit or label without mending the map's link to it, and only the
// disagreement counts.
TEST_F(ScenarioValidatorTest, TheDispositionsMustShareTheirVillage) {
    using Files = std::array<std::unique_ptr<ScenarioContents>, kDispositionCount>;
    struct Case {
        const char* what;
        std::function<void(Files&)> breakIt;
    };
    const Case kCases[] = {
        {"a band camped elsewhere", [](Files& f) { MoveUnit(*f[1], 30, At(26, 60)); }},
        {"a label moved", [](Files& f) { f[2]->labels[1].hex += 1; }},
        {"the same stamp twice", [](Files& f) { f[1]->stamp = f[0]->stamp; }},
        {"the united regiment divided",
         [](Files& f) {
             // Puts the second disposition's units from 82 on where the first has them, which
             // takes away the difference the check expects between the two.
             for (int32_t u = 82; u <= f[1]->unitCount; ++u) f[1]->units[u].hex = f[0]->units[u].hex;
         }},
        {"the 2nd Cavalry's battle placing the 7th otherwise",
         [](Files& f) { f[2]->units[82].hex = At(4, 60); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Files files = {Loadable(1), Loadable(2), Loadable(3)};
        c.breakIt(files);
        Problems problems;
        CheckDispositionsAgree({files[0].get(), files[1].get(), files[2].get()}, problems);
        EXPECT_TRUE(HasProblem(problems, CheckKind::Agreement)) << Describe(problems);
    }
}

TEST_F(ScenarioValidatorTest, TheVillageDrawAlwaysBringsTheLeadersWithoutARoll) {
    BuildFixtureMap(10, 10);
    for (const int32_t u : {1, 2, 3}) PlaceTestUnit(u, kSideWarriors, HexAt(2, u)).isLeader = 1;
    SetRandomState(77);
    // The whole village is three leaders: each brings 21 to 25 warriors for one draw of its strength.
    const DrawOutcome all = DrawVillage(2000);
    // Has to be read before the seed is set again; it shows how far the draw moved the generator.
    const uint64_t afterDraw = RandomState();
    EXPECT_EQ(all.attempts, 1);
    EXPECT_TRUE(all.met);
    // Three leaders at 21 to 25 warriors each give 63 to 75.
    EXPECT_GE(all.warriors, 63);
    EXPECT_LE(all.warriors, 75);
    SetRandomState(77);
    // From the same seed, three numbers below 5 bring the generator to the same state. The draw
    // thus used one number for each leader's strength, 21 plus 0 to 4, and none to decide whether
    // a leader comes.
    for (int i = 0; i < 3; ++i) RandomBelow(5);
    EXPECT_EQ(RandomState(), afterDraw);
    // Never enough for 500: the set-up takes the last attempt.
    const DrawOutcome few = DrawVillage(500);
    // With at most 75 warriors no attempt reaches 500, so the attempts run to the last and met
    // stays false. The same three leaders satisfied 2000 at the first attempt, so that setting is
    // not a total they have to reach.
    EXPECT_EQ(few.attempts, kLastDrawAttempt);
    EXPECT_FALSE(few.met);
}

TEST(ScenarioSourcesTest, ABrokenGridNamesItsLine) {
    struct Case {
        const char* what;
        const char* text;
        const char* expected;
    };
    const Case kCases[] = {
        {"a short row", "size | 3 | 2\nkey | . | Valley\nrow | 0 | ...\nrow | 1 | ..\n", "terrain.txt:4"},
        {"a character without a key", "size | 3 | 1\nkey | . | Valley\nrow | 0 | .x.\n", "terrain.txt:3"},
        {"a key naming no terrain", "size | 3 | 1\nkey | . | Swamp\n", "terrain.txt:2"},
        {"rows out of order", "size | 3 | 2\nkey | . | Valley\nrow | 1 | ...\n", "terrain.txt:3"},
    };
    const fs::path dir = fs::temp_directory_path() / ("varrowmark_sources_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The temporary stream closes at the end of the statement, so the text is complete before
        // it is read. Opening it also empties the file left by the case before.
        std::ofstream(dir / "terrain.txt") << c.text;
        // A try block is used because the message has to be looked at, not just the type. Reading
        // to the end without an exception counts as a failure.
        try {
            ReadMapGrid(dir / "terrain.txt", Sources().terrain);
            ADD_FAILURE() << "read without complaint";
        } catch (const SourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    fs::remove_all(dir);
}

}  // namespace
