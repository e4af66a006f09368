/*
 * Tests how scenarios are written, parsed and loaded as a new battle, and how their files are
 * found. The parsing tests build a small scenario, turn it into bytes with WriteScenario and hand
 * those to ParseScenario, spoiling either the records before writing or the bytes afterwards, then
 * look at the result or the error text. The battle tests go a step further: they put such bytes in
 * a folder of their own, call LoadNewBattle and check the global tables and the calls recorded by
 * ui. Those globals outlive a load, so several tests dirty them first to see what a load resets or
 * keeps.
 */
#include "files/scenario_file.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>

#include <unistd.h>

#include "files/paths.h"
#include "files/symbol_sets.h"
#include "model/battle_state.h"
#include "model/hex_geometry.h"
#include "support/fixture_map.h"
#include "support/test_scenario.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> TestScenarioBytes() { return WriteScenario(*MakeTestScenario()); }

// Tells whether the bytes parse, for tests that expect a refusal. The error string is overwritten
// on success as well, and the parsed contents are dropped on return.
bool Parses(const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
    auto out = std::make_unique<ScenarioContents>();
    std::string why;
    const bool ok = ParseScenario(bytes, *out, why);
    if (error != nullptr) *error = why;
    return ok;
}

// Uses EXPECT_TRUE because gtest's ASSERT macros need a function returning void. A failed parse
// therefore fails the test but still returns whatever was filled in, and the caller's own checks
// go on with that.
std::unique_ptr<ScenarioContents> Parsed(const std::vector<uint8_t>& bytes) {
    auto out = std::make_unique<ScenarioContents>();
    std::string error;
    EXPECT_TRUE(ParseScenario(bytes, *out, error)) << error;
    return out;
}

// Writes a 16-bit number high byte first: 501 is 0x01F5 and goes in as 01 F5, and -1 goes in as FF
// FF. The at() calls throw if an offset lies past the end, so a wrong offset cannot write outside
// the vector.
void PutInt16(std::vector<uint8_t>& bytes, size_t offset, int32_t value) {
    bytes.at(offset) = static_cast<uint8_t>((value >> 8) & 0xFF);
    bytes.at(offset + 1) = static_cast<uint8_t>(value & 0xFF);
}

// Offsets of the counts in the test scenario's file.
size_t UnitCountOffset(const ScenarioContents& s) { return 4 + s.title.size() + 1 + s.iconName.size() + 1 + 2; }

// The first 6 bytes are the unit, camp and objective counts, two bytes each. Beyond them lie 12
// fixed bytes, the two side names and the description lines, each text with its terminator. The
// result thus depends on the scenario's own texts, so s must be the one the bytes were written
// from.
size_t GroupCountOffset(const ScenarioContents& s) {
    size_t offset = UnitCountOffset(s) + 6 + 2 + 10 + s.sideNames[1].size() + 1 + s.sideNames[2].size() + 1;
    for (const std::string& line : s.description) offset += line.size() + 1;
    return offset;
}

// A terrain type takes its name, a terminator and 8 bytes, so a name of 6 letters makes a record
// of 15. Terrain types count from 0, while units, features, objectives and labels count from 1.
size_t TerrainRecordBytes(const ScenarioContents& s) {
    size_t bytes = 0;
    for (int32_t i = 0; i < s.terrainTypeCount; ++i) bytes += std::strlen(s.terrainTypes[i].name) + 1 + 8;
    return bytes;
}

// Works back from the end: two bytes for each symbol slot, then the terrain records, then the
// count itself. The size must be the one WriteScenario gave, since extra bytes at the end would
// shift the result.
size_t TerrainCountOffset(const ScenarioContents& s, size_t fileSize) {
    return fileSize - 2 * kScenarioSymbolSlots - TerrainRecordBytes(s) - 2;
}

// Works back from the terrain count over 7 fixed bytes, the label records and the label count
// itself.
size_t LabelCountOffset(const ScenarioContents& s, size_t fileSize) {
    size_t labels = 0;
    for (int32_t i = 1; i <= s.labelCount; ++i) {
        const size_t text = std::strlen(s.labels[i].text);
        // A text shorter than 25 characters is followed by a terminator, while one of 25 fills its
        // room and has none: 10 characters take 11 bytes, 24 take 25, and 25 also take 25.
        labels += 2 + (text >= 25 ? 25 : text + 1) + std::strlen(s.labels[i].fontName) + 1 + 4 + 7;
    }
    return TerrainCountOffset(s, fileSize) - 1 - 2 - 2 - 2 - labels - 2;
}

// Gives each test a folder of its own and points ProgramDir at it, so that lookups by name find
// the files the test wrote. The process number and test name in the folder's name keep tests that
// run side by side apart.
class ScenarioFileTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        folder_ = fs::temp_directory_path() / ("varrowmark-scenario-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left files here, and they would turn up in the
        // scenario list. remove_all accepts a path that does not exist.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "scenarios");
        ProgramDir = folder_;
        SymbolSetsLoaded = true;  // the sets of the run are in; these tests are about the scenario itself
    }
    void TearDown() override {
        fs::remove_all(folder_);
        BattleTest::TearDown();
    }

    // Returns the full path, which LoadNewBattle needs; tests that look files up by name ignore
    // it. The stream closes on return, so the bytes are written out before the caller reads them.
    // An empty vector makes an empty file.
    fs::path WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        const fs::path path = folder_ / "scenarios" / name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    fs::path folder_;
};

// Compares a scenario with its copy after a trip through the writer and the parser. Values that
// parsing works out for itself, such as status, readiness and stakes, are left out here and
// checked in the tests that follow.
TEST_F(ScenarioFileTest, ReadsBackWhatWasWritten) {
    const auto original = MakeTestScenario();
    const auto read = Parsed(WriteScenario(*original));

    EXPECT_EQ(read->version, 200);
    EXPECT_EQ(read->stamp, kTestStamp);
    EXPECT_EQ(read->title, original->title);
    EXPECT_EQ(read->firstSide, 2);
    EXPECT_EQ(read->sideNames, original->sideNames);
    EXPECT_EQ(read->description, original->description);
    EXPECT_EQ(read->terrainSetName, "qtnt");
    EXPECT_EQ(read->unitSetName, "zunits");
    EXPECT_EQ(read->viewTopLeftHex, 2);
    EXPECT_EQ(read->scenarioSymbols, original->scenarioSymbols);

    ASSERT_EQ(read->groupCount, 3);
    for (int32_t g = 0; g < 3; ++g) EXPECT_STREQ(read->groups[g].name, original->groups[g].name);

    // The fields the file carries come back as written.
    ASSERT_EQ(read->unitCount, 6);
    // Pointers to members let one loop compare these int32_t fields for each unit. A new field
    // that the file carries belongs in this list, or its loss would go unnoticed here. Readiness
    // stays off it because parsing replaces the written value.
    int32_t UnitRecord::*const carried[] = {
        &UnitRecord::symbol,     &UnitRecord::arrivalTurn,   &UnitRecord::side,         &UnitRecord::group,
        &UnitRecord::unitType,   &UnitRecord::unitClass,     &UnitRecord::men,          &UnitRecord::morale,
        &UnitRecord::combatWeapon, &UnitRecord::missileWeapon, &UnitRecord::ammo,       &UnitRecord::reservedA,
        &UnitRecord::reservedB,  &UnitRecord::isLeader,      &UnitRecord::commandRange, &UnitRecord::leaderRating,
        &UnitRecord::movePoints, &UnitRecord::victoryValue,  &UnitRecord::hex,          &UnitRecord::supply,
        &UnitRecord::uncontrolled, &UnitRecord::startsDisrupted};
    for (int32_t u = 1; u <= 6; ++u) {
        SCOPED_TRACE("unit " + std::to_string(u));
        EXPECT_STREQ(read->units[u].name, original->units[u].name);
        for (const auto field : carried) EXPECT_EQ(read->units[u].*field, original->units[u].*field);
    }

    ASSERT_EQ(read->featureCount, 3);
    for (int32_t f = 1; f <= 3; ++f) {
        SCOPED_TRACE("feature " + std::to_string(f));
        // The byte comparison covers the whole record, so a field added to FeatureRecord later is
        // checked without a change here. It fails if the file does not carry that field and the
        // two sides differ.
        EXPECT_EQ(std::memcmp(&read->features[f], &original->features[f], sizeof(FeatureRecord)), 0);
    }
    ASSERT_EQ(read->objectiveCount, 1);
    EXPECT_EQ(std::memcmp(&read->objectives[1], &original->objectives[1], sizeof(ObjectiveRecord)), 0);
    ASSERT_EQ(read->terrainTypeCount, 5);
    for (int32_t t = 0; t < 5; ++t) {
        EXPECT_EQ(std::memcmp(&read->terrainTypes[t], &original->terrainTypes[t], sizeof(TerrainType)), 0);
    }
    ASSERT_EQ(read->labelCount, 2);
    for (int32_t l = 1; l <= 2; ++l) {
        SCOPED_TRACE("label " + std::to_string(l));
        // Labels are compared field by field, and their strings only up to the terminator, so
        // leftover bytes behind a short text do not matter.
        const MapLabelRecord& a = read->labels[l];
        const MapLabelRecord& b = original->labels[l];
        EXPECT_EQ(a.hex, b.hex);
        EXPECT_STREQ(a.text, b.text);
        EXPECT_STREQ(a.fontName, b.fontName);
        EXPECT_EQ(a.color, b.color);
        EXPECT_EQ(std::memcmp(a.size, b.size, 3), 0);
        EXPECT_EQ(std::memcmp(a.placement, b.placement, 3), 0);
        EXPECT_EQ(a.style, b.style);
    }

    ASSERT_EQ(read->hexes.size(), original->hexes.size());
    for (size_t h = 0; h < read->hexes.size(); ++h) {
        SCOPED_TRACE("hex " + std::to_string(h));
        const HexRecord& a = read->hexes[h];
        const HexRecord& b = original->hexes[h];
        // Stakes are not among the fields compared here, because parsing raises them and they
        // would not equal the written number.
        EXPECT_EQ(std::memcmp(a.layers, b.layers, sizeof a.layers), 0);
        EXPECT_EQ(a.unit, b.unit);
        EXPECT_EQ(a.feature, b.feature);
        EXPECT_EQ(a.label, b.label);
        EXPECT_EQ(a.objective, b.objective);
        EXPECT_EQ(a.overlaySymbol, b.overlaySymbol);
        EXPECT_EQ(a.caltrops, b.caltrops);
    }
}

// Parsing works out a unit's starting condition instead of copying it. The losses, fatigue and
// dismounting given to unit 1 before writing come back as 0. A later arrival turn puts unit 5 out
// of play and outranks its disrupted flag, while unit 6 starts disrupted with posture 0.
TEST_F(ScenarioFileTest, LoadSetsStatusPostureReadinessAndStakes) {
    auto s = MakeTestScenario();
    s->units[5].arrivalTurn = 2;
    s->units[5].startsDisrupted = 1;  // never enters the battle, so it cannot begin disrupted either
    s->units[1].menLost = 7;
    s->units[1].fatigue = 3;
    s->units[1].dismounted = 1;
    const auto read = Parsed(WriteScenario(*s));

    EXPECT_EQ(read->units[1].status, kStatusReady);
    EXPECT_EQ(read->units[1].posture, 1);
    EXPECT_EQ(read->units[1].menLost, 0);
    EXPECT_EQ(read->units[1].fatigue, 0);
    EXPECT_EQ(read->units[1].dismounted, 0);
    EXPECT_EQ(read->units[5].status, kStatusNotInPlay);
    EXPECT_EQ(read->units[6].status, kStatusDisrupted);
    EXPECT_EQ(read->units[6].posture, 0);

    // Readiness follows the camp, whatever the file says (50 in the test scenario).
    EXPECT_EQ(read->units[1].readiness, 0);
    EXPECT_EQ(read->units[2].readiness, 0);
    EXPECT_EQ(read->units[3].readiness, kReadinessActive);
    EXPECT_EQ(read->units[4].readiness, kReadinessActive);

    // The 3 stakes on this hex come back as 2003, while a hex without stakes stays at 0: the raise
    // applies only where there are stakes.
    EXPECT_EQ(read->hexes[kTestStakesHex].stakes, 3 + 2000);
    EXPECT_EQ(read->hexes[3 * kTestWidth + 3].stakes, 0);
}

TEST_F(ScenarioFileTest, StakesUnderAWarBandGainAThousand) {
    auto s = MakeTestScenario();
    s->hexes[kTestOpenBandHex].stakes = 5;
    // Under a war band the raise is the smaller one: 5 becomes 1005, where the hex in the test
    // above goes from 3 to 2003.
    EXPECT_EQ(Parsed(WriteScenario(*s))->hexes[kTestOpenBandHex].stakes, 1005);
}

// Only the low byte of the version decides. 456 is 256 + 200, so its low byte is 200 and the later
// fields are present. 256 is larger than 200, but its low byte is 0 and they are absent. Comparing
// the whole number would get 256 wrong.
TEST_F(ScenarioFileTest, VersionLowByteSelectsTheLaterFields) {
    struct Case {
        int32_t version;
        bool late;
    };
    for (const Case c : {Case{200, true}, Case{456, true}, Case{201, true}, Case{100, false}, Case{256, false}}) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        auto s = MakeTestScenario();
        s->version = c.version;
        s->units[3].uncontrolled = 1;
        const auto bytes = WriteScenario(*s);
        // The later fields take 6 bytes for each unit and 2 for each hex. With 6 units, an early
        // file is shorter by 36 bytes plus twice the number of hexes. The untouched test scenario
        // has version 200 and so gives the full size to subtract from.
        const size_t lateBytes = static_cast<size_t>(6 * s->unitCount + 2 * s->mapWidth * s->mapHeight);
        EXPECT_EQ(bytes.size(), WriteScenario(*MakeTestScenario()).size() - (c.late ? 0 : lateBytes));
        const auto read = Parsed(bytes);
        // Without the later fields, defaults apply: unit 6 starts ready, the uncontrolled flag set
        // on unit 3 is lost and the stakes are 0. Readiness is worked out on load and does not
        // depend on the version.
        EXPECT_EQ(read->units[6].status, c.late ? kStatusDisrupted : kStatusReady);
        EXPECT_EQ(read->units[3].uncontrolled, c.late ? 1 : 0);
        EXPECT_EQ(read->hexes[kTestStakesHex].stakes, c.late ? 2003 : 0);
        EXPECT_EQ(read->units[1].readiness, 0);
    }
}

// The text fills its 25 bytes exactly, so the parser must stop by count. Looking for a terminator
// would run on into the font name and join the two.
TEST_F(ScenarioFileTest, LabelOfTwentyFiveCharactersHasNoTerminator) {
    const auto bytes = TestScenarioBytes();
    const std::string text = "Medicine Tail Coulee Ford";
    const auto at = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
    // The test stops here if the text is absent, because the next check reads up to 40 bytes on
    // from this position.
    ASSERT_NE(at, bytes.end());
    // The font name follows at once, in the 26th byte.
    EXPECT_EQ(std::string(at + 25, at + 25 + 15), "Times New Roman");
    EXPECT_STREQ(Parsed(bytes)->labels[1].text, "Medicine Tail Coulee Ford");
}

// Cuts the file at every length from 0 to one byte short of the whole, so each field in turn is
// the one that runs out. The error must speak of the early end, not of some odd value read from
// missing data.
TEST_F(ScenarioFileTest, FileCutShortAnywhereIsRefused) {
    const auto bytes = TestScenarioBytes();
    for (size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE("cut at " + std::to_string(size));
        std::string error;
        EXPECT_FALSE(Parses(std::vector<uint8_t>(bytes.begin(), bytes.begin() + size), &error));
        EXPECT_NE(error.find("ends early"), std::string::npos) << error;
    }
    EXPECT_TRUE(Parses(bytes));
    auto longer = bytes;
    longer.push_back(0xAB);  // bytes after the last field are ignored
    EXPECT_TRUE(Parses(longer));
}

// Each case spoils a fresh scenario and expects the refusal to name the trouble. WriteScenario
// puts these values down as they are, so the parser has to catch them. Many lie just past the
// limit: with 3 groups numbered 0 to 2, group 3 is the first wrong one, and with 6 units, unit 7
// is.
TEST_F(ScenarioFileTest, RecordsNamingWhatDoesNotExistAreRefused) {
    struct Case {
        const char* what;
        void (*spoil)(ScenarioContents&);
        const char* error;
    };
    // Hex 4999 would fit the largest map of 5000 hexes but not this one, so positions are held
    // against the map's own size. 71 x 71 is 5041, just over the limit. 63000 x 63000 is
    // 3,969,000,000, more than a signed 32-bit product can hold, and must be refused all the same.
    const Case cases[] = {
        {"unit off the map", [](ScenarioContents& s) { s.units[2].hex = kTestWidth * kTestHeight; },
         "a unit's hex is off the map"},
        {"unit on a negative hex", [](ScenarioContents& s) { s.units[2].hex = -1; }, "a unit's hex is off the map"},
        {"unit of side 3", [](ScenarioContents& s) { s.units[1].side = 3; }, "a unit's side"},
        {"unit of no group", [](ScenarioContents& s) { s.units[4].group = 3; }, "a unit's group"},
        {"unit of class 4", [](ScenarioContents& s) { s.units[4].unitClass = 4; }, "a unit's class"},
        {"missile weapon 50", [](ScenarioContents& s) { s.units[4].missileWeapon = 50; }, "a unit's weapon"},
        {"combat weapon -1", [](ScenarioContents& s) { s.units[4].combatWeapon = -1; }, "a unit's weapon"},
        {"negative strength", [](ScenarioContents& s) { s.units[4].men = -3; }, "a unit has a negative"},
        {"camp off the map", [](ScenarioContents& s) { s.features[1].hex = 5000; }, "a camp's hex"},
        {"terrain beyond the types", [](ScenarioContents& s) { s.hexes[7].layers[2] = 5; }, "a hex's terrain"},
        {"objective off the map", [](ScenarioContents& s) { s.objectives[1].hex = kTestWidth * kTestHeight; },
         "an objective's hex is off the map"},
        {"objective on a negative hex", [](ScenarioContents& s) { s.objectives[1].hex = -1; },
         "an objective's hex is off the map"},
        {"map label off the map", [](ScenarioContents& s) { s.labels[2].hex = 4999; },
         "a map label's hex is off the map"},
        {"map label on a negative hex", [](ScenarioContents& s) { s.labels[1].hex = -256; },
         "a map label's hex is off the map"},
        {"hex naming unit 7", [](ScenarioContents& s) { s.hexes[7].unit = 7; }, "a hex's unit"},
        {"hex naming camp 4", [](ScenarioContents& s) { s.hexes[7].feature = 4; }, "a hex's camp"},
        {"hex naming label 3", [](ScenarioContents& s) { s.hexes[7].label = 3; }, "a hex's label"},
        {"map of no columns", [](ScenarioContents& s) { s.mapWidth = 0; }, "the map is not 1 to 5000 hexes"},
        {"map of 71 x 71", [](ScenarioContents& s) { s.mapWidth = s.mapHeight = 71; }, "the map is not 1 to 5000"},
        {"map of 63000 x 63000", [](ScenarioContents& s) { s.mapWidth = s.mapHeight = 63000; },
         "the map is not 1 to 5000"},
        {"map of negative rows", [](ScenarioContents& s) { s.mapHeight = -2; }, "the map is not 1 to 5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = MakeTestScenario();
        c.spoil(*s);
        std::string error;
        EXPECT_FALSE(Parses(WriteScenario(*s), &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Changes the counts in the written bytes and leaves the records as they are. The error must be
// about range and not about an early end, so a count has to be checked before records are read by
// it.
TEST_F(ScenarioFileTest, CountsBeyondTheTablesAreRefused) {
    const auto s = MakeTestScenario();
    const auto bytes = WriteScenario(*s);
    struct Case {
        const char* what;
        size_t offset;
        int32_t value;
    };
    // The camp and objective counts lie 2 and 4 bytes after the unit count. The group count is
    // found from the front of the file, the label and terrain counts from its end.
    const Case cases[] = {
        {"501 units", UnitCountOffset(*s), 501},
        {"-1 units", UnitCountOffset(*s), -1},
        {"501 camps", UnitCountOffset(*s) + 2, 501},
        {"6 objectives", UnitCountOffset(*s) + 4, 6},
        {"51 groups", GroupCountOffset(*s), 51},
        {"51 labels", LabelCountOffset(*s, bytes.size()), 51},
        {"501 terrain types", TerrainCountOffset(*s, bytes.size()), 501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto spoiled = bytes;
        PutInt16(spoiled, c.offset, c.value);
        std::string error;
        EXPECT_FALSE(Parses(spoiled, &error));
        EXPECT_NE(error.find("is out of range"), std::string::npos) << error;
    }
    // The offsets are right: the same fields with fitting values read.
    auto fitting = bytes;
    // The test scenario has 2 labels, 5 terrain types and 3 groups, so these writes leave the
    // bytes as they were. An offset that missed its count would change some other field, and the
    // refusals above would say nothing about counts.
    PutInt16(fitting, LabelCountOffset(*s, bytes.size()), 2);
    PutInt16(fitting, TerrainCountOffset(*s, bytes.size()), 5);
    PutInt16(fitting, GroupCountOffset(*s), 3);
    EXPECT_TRUE(Parses(fitting));
}

// Swaps the title at offset 4 for a longer one and keeps the terminator behind it, so the length
// is all that is wrong.
TEST_F(ScenarioFileTest, TextLongerThanItsRoomIsRefused) {
    const auto s = MakeTestScenario();
    auto bytes = WriteScenario(*s);
    // The title: 300 characters where the room is 255 and a terminator.
    const auto titleEnd = bytes.begin() + 4 + static_cast<std::ptrdiff_t>(s->title.size());
    // Erasing and inserting can invalidate iterators, so each call takes a fresh begin(), and
    // titleEnd is not used once the bytes have moved.
    bytes.erase(bytes.begin() + 4, titleEnd);
    bytes.insert(bytes.begin() + 4, 300, 'x');
    std::string error;
    EXPECT_FALSE(Parses(bytes, &error));
    EXPECT_EQ(error, "the title is longer than its room");
}

// Adds nothing to the fixture; the separate name groups the tests that go through LoadNewBattle
// and the global battle.
class LoadNewBattleTest : public ScenarioFileTest {};

TEST_F(LoadNewBattleTest, LoadsTheTablesAndActivatesTheBattle) {
    const fs::path path = WriteFile("ZAR000.k7s", TestScenarioBytes());
    // Leaves traces of an earlier battle in the globals. The load must replace them: the threshold
    // of 3 by 8, the statistic of 9 by 0, zoom 0 by 2 and turn 12 by 1.
    StandingOrdersBySide[1].attackThreshold = 3;
    CountStatistic(kStatMenDestroyed, 1, 9);
    ZoomLevel = 0;
    Turn = 12;

    ASSERT_TRUE(LoadNewBattle(path));
    EXPECT_EQ(ScenarioPath, path);
    // Follows the folder of the loaded file, not ProgramDir itself.
    EXPECT_EQ(SymbolSetDir, path.parent_path());
    EXPECT_EQ(UnitCount, 6);
    EXPECT_EQ(HexCount, kTestWidth * kTestHeight);
    EXPECT_EQ(static_cast<int32_t>(Hexes.size()), HexCount);
    EXPECT_EQ(ScenarioStamp, kTestStamp);
    EXPECT_EQ(BattleTitle, "A Skirmish on the Greasy Grass");
    EXPECT_EQ(SideName[2], "US Cavalry");
    EXPECT_EQ(FirstSide, 2);
    EXPECT_EQ(ZoomLevel, 2);
    EXPECT_EQ(Turn, 1);
    EXPECT_EQ(BattleStatistics[kStatMenDestroyed][1], 0);
    EXPECT_EQ(StandingOrdersBySide[1].attackThreshold, 8);
    EXPECT_TRUE(MapActive);
    EXPECT_TRUE(BattleRunning);
    EXPECT_TRUE(ui->Called("SetLoadProgress 10 1"));
    EXPECT_TRUE(ui->Called("SetTerrainPanelText Loading Battle..."));
    EXPECT_TRUE(ui->Called("ShowBattleDisplay 1"));
    EXPECT_TRUE(ui->Called("SetControlEnabled SaveGameFile 0"));
}

// The first load and the mark on unit 3 give the tables something to lose. The second file is cut
// in half and refused, after which the units, the number of hexes and ScenarioPath must still be
// those of the first. The battle is kept but not shown: the display goes off and MapActive is
// false.
TEST_F(LoadNewBattleTest, RefusedFileLeavesTheBattleOnShowAsItWas) {
    ASSERT_TRUE(LoadNewBattle(WriteFile("ZAR000.k7s", TestScenarioBytes())));
    Units[3].moved = 1;
    const auto before = Units;
    const auto hexesBefore = Hexes;

    auto damaged = TestScenarioBytes();
    damaged.resize(damaged.size() / 2);
    // Drops the calls of the first load, so that those checked below belong to the refused one.
    ui->Clear();
    EXPECT_FALSE(LoadNewBattle(WriteFile("ZAR001.k7s", damaged)));
    EXPECT_EQ(ui->CallsStartingWith("ShowSystemMessage Warning|Could not read QTN 2 Battle file ZAR001.k7s: ")
                  .size(),
              1u);
    EXPECT_EQ(std::memcmp(Units.data(), before.data(), sizeof(UnitRecord) * before.size()), 0);
    EXPECT_EQ(Hexes.size(), hexesBefore.size());
    EXPECT_EQ(ScenarioPath.filename(), "ZAR000.k7s");
    EXPECT_TRUE(ui->Called("ShowBattleDisplay 0"));
    EXPECT_TRUE(ui->Called("SetControlEnabled SaveGameFile 0"));
    EXPECT_FALSE(MapActive);
}

// Takes an objective and a unit through the same steps. The whole list of messages is compared, so
// a second warning would fail the test too.
TEST_F(LoadNewBattleTest, ObjectiveOffTheMapRefusesTheScenarioAsAUnitOffTheMapDoes) {
    for (const bool objective : {true, false}) {
        SCOPED_TRACE(objective ? "objective" : "unit");
        auto s = MakeTestScenario();
        (objective ? s->objectives[1].hex : s->units[2].hex) = kTestWidth * kTestHeight;
        ui->Clear();
        EXPECT_FALSE(LoadNewBattle(WriteFile("ZAR001.k7s", WriteScenario(*s))));
        const std::string why = objective ? "an objective's hex" : "a unit's hex";
        EXPECT_EQ(ui->CallsStartingWith("ShowSystemMessage"),
                  std::vector<std::string>{"ShowSystemMessage Warning|Could not read QTN 2 Battle file "
                                           "ZAR001.k7s: " + why + " is off the map."});
        EXPECT_FALSE(MapActive);
    }
    // No hex at all is allowed, as for units.
    auto s = MakeTestScenario();
    // NoHex is a value of its own; other negative hexes, such as the -1 and -256 in the parsing
    // cases above, are refused.
    s->objectives[1].hex = NoHex;
    s->labels[1].hex = NoHex;
    EXPECT_TRUE(LoadNewBattle(WriteFile("ZAR001.k7s", WriteScenario(*s))));
}

// A file that cannot be opened has its own warning, without a file name or reason, unlike one that
// opens but does not parse.
TEST_F(LoadNewBattleTest, MissingFileSaysSo) {
    EXPECT_FALSE(LoadNewBattle(folder_ / "scenarios" / "ZAR002.k7s"));
    EXPECT_EQ(ui->CallsStartingWith("ShowSystemMessage").size(), 1u);
    EXPECT_TRUE(ui->Called("ShowSystemMessage Warning|Could not open QTN 2 Battle file."));
}

// A battle that does not load takes "Loading Battle..." and the progress bar away again.
TEST_F(LoadNewBattleTest, FailedLoadTakesAwayTheProgressBarAndLoadingText) {
    auto damaged = TestScenarioBytes();
    damaged.resize(damaged.size() / 2);
    struct Case {
        const char* what;
        fs::path path;
        bool setsLoaded;
    };
    // The failures come at different stages: no file to open, a file that does not parse, and a
    // good file whose symbol sets are not loaded and are not in the test's folder either. All
    // three must end with the same tidying up.
    const Case kCases[] = {
        {"missing", folder_ / "scenarios" / "ZAR002.k7s", true},
        {"damaged", WriteFile("ZAR001.k7s", damaged), true},
        {"symbol sets that fail", WriteFile("ZAR000.k7s", TestScenarioBytes()), false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SymbolSetsLoaded = c.setsLoaded;
        ui->Clear();
        EXPECT_FALSE(LoadNewBattle(c.path));
        EXPECT_TRUE(ui->Called("SetTerrainPanelText Loading Battle..."));
        // back() is the last call of its kind, so earlier progress does not matter as long as it
        // ends at 0 0. In the panel check that follows, the trailing space stands before an empty
        // text.
        EXPECT_EQ(ui->CallsStartingWith("SetLoadProgress").back(), "SetLoadProgress 0 0");
        EXPECT_EQ(ui->CallsStartingWith("SetTerrainPanelText").back(), "SetTerrainPanelText ");
    }
}

// Both files hold the same scenario, so a mark still present after the second load can only have
// been kept from the first.
TEST_F(LoadNewBattleTest, SecondLoadKeepsNothingOfTheFirst) {
    ASSERT_TRUE(LoadNewBattle(WriteFile("ZAR000.k7s", TestScenarioBytes())));
    Units[1].moved = 1;
    Units[1].commandingLeader = 4;
    Units[1].detected = 1;
    // The scenario has 6 units, so a load that replaced only the counted records would leave this
    // one standing.
    Units[7] = Units[2];  // a record past the count
    Features[1].attackMark = 1;
    Hexes[5].zoc[1] = 3;
    Hexes[5].marker = kMarkerUnitDestroyed;

    ASSERT_TRUE(LoadNewBattle(WriteFile("ZAR001.k7s", TestScenarioBytes())));
    EXPECT_EQ(Units[1].moved, 0);
    EXPECT_EQ(Units[1].commandingLeader, 0);
    EXPECT_EQ(Units[1].detected, 0);
    EXPECT_EQ(Units[7].men, 0);
    EXPECT_EQ(Features[1].attackMark, 0);
    EXPECT_EQ(Hexes[5].zoc[1], 0);
    EXPECT_EQ(Hexes[5].marker, 0);
}

// Listing and lookup ignore letter case in the extension, the file name and the folder, yet give
// back the spelling on disk, which matters where the file system tells cases apart. The name k7s
// has no dot and so no such extension. The list is compared in order, so the names must come in a
// settled order.
TEST_F(ScenarioFileTest, ScenarioFilesAreFoundWhateverTheirLetterCase) {
    WriteFile("ZAR000.k7s", TestScenarioBytes());
    WriteFile("zar001.K7S", TestScenarioBytes());
    WriteFile("notes.txt", {});
    WriteFile("k7s", {});
    EXPECT_EQ(FindScenarioFiles(), (std::vector<std::string>{"ZAR000.k7s", "zar001.K7S"}));
    EXPECT_EQ(ProgramPath("scenarios", "ZAR000.K7S").filename(), "ZAR000.k7s");
    EXPECT_EQ(ProgramPath("Scenarios", "ZAR001.k7s").filename(), "zar001.K7S");
}

// Takes a bare file name and looks for it in the scenarios folder. On failure the caller's string
// must stay as it was, so clearing it before the file is read would not pass.
TEST_F(ScenarioFileTest, SummaryGivesTheSideNames) {
    WriteFile("ZAR000.k7s", TestScenarioBytes());
    std::string side1 = "unchanged", side2 = "unchanged";
    ASSERT_TRUE(LoadScenarioSummary("ZAR000.k7s", side1, side2));
    EXPECT_EQ(side1, "Sioux-Cheyenne");
    EXPECT_EQ(side2, "US Cavalry");

    side1 = side2 = "unchanged";
    EXPECT_FALSE(LoadScenarioSummary("ZAR009.k7s", side1, side2));
    EXPECT_EQ(side1, "unchanged");
    EXPECT_EQ(ui->CallsStartingWith("ShowSystemMessage").size(), 1u);
    EXPECT_TRUE(ui->Called("ShowSystemMessage Warning|Could not open default file."));
}

}  // namespace
