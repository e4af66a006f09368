/*
 * Tests symbol sets from the bytes of a set file up to the tables a battle draws from. The first
 * part builds files by hand or with WriteSymbolSet and parses one section at a time. The second
 * runs LoadSymbolSets on a temporary folder: it reads the terrain and unit sets, loads three
 * sheets for each, checks that the symbols fit, and then either commits everything or discards it
 * and leaves the tables as they were. Loaded sets stay for later battles, so a test that loads
 * more than once has to call ClearSymbolSets() in between. The last part checks bitmap sheets
 * without a display.
 */
#include "files/symbol_sets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "files/byte_io.h"
#include "files/scenario_file.h"
#include "files/symbol_bitmaps.h"
#include "files/symbol_set_file.h"
#include "support/fixture_map.h"
#include "support/test_symbol_sets.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Base name of the unit set; its files add ".set" and "-u1.bmp" to "-u3.bmp".
const std::string kUnitSet = "zunits";

// --- The file format --------------------------------------------------------------------------

void PutHeader(ByteWriter& w, uint32_t count1, uint32_t count2) {
    w.WriteByte(kSymbolSetFormat);
    w.WriteBytes(Bytes{9, 9, 9});
    // The third section claims 5 records though the tests write none; the terrain and unit
    // sections must parse regardless.
    for (uint32_t count : {count1, count2, 5u}) {
        w.WriteBigEndianWord(count);
        for (int i = 0; i < 6; ++i) w.WriteBigEndianLong(0xDEADBEEF);  // nothing reads these
    }
}

// A record whose twelve longs are base, base + 1, ... in file order.
void PutRecord(ByteWriter& w, std::string_view nameBytes, uint32_t masked, uint32_t base) {
    w.WriteBytes(Bytes(nameBytes.begin(), nameBytes.end()));
    w.WriteBigEndianWord(masked);
    for (uint32_t i = 0; i < 12; ++i) w.WriteBigEndianLong(base + i);
}

TEST(SymbolSetFileTest, RecordsKeepTheFieldOrderOfTheFile) {
    ByteWriter w;
    PutHeader(w, 1, 1);
    // The length is given because a string_view made from the bare literal would end before the
    // NUL, and the record would lack it.
    PutRecord(w, std::string_view("Ford\0", 5), 1, 100);
    PutRecord(w, std::string_view("Troop\0", 6), 0, 200);

    std::vector<SymbolRecord> terrain;
    std::vector<SymbolRecord> units;
    std::string error;
    ASSERT_EQ(ParseSymbolSet(w.Bytes(), SymbolSetSection::Terrain, terrain, error), SymbolSetParse::Ok)
        << error;
    // Unit records follow the terrain records, and names vary in length, so reaching them means
    // stepping through each terrain record.
    ASSERT_EQ(ParseSymbolSet(w.Bytes(), SymbolSetSection::Unit, units, error), SymbolSetParse::Ok) << error;
    ASSERT_EQ(terrain.size(), 1u);
    ASSERT_EQ(units.size(), 1u);

    for (const auto& [record, name, masked, base] :
         {std::tuple{terrain[0], "Ford", 1, 100}, std::tuple{units[0], "Troop", 0, 200}}) {
        SCOPED_TRACE(name);
        EXPECT_STREQ(record.name, name);
        EXPECT_EQ(record.masked, masked);
        for (int z = 0; z < 3; ++z) {
            SCOPED_TRACE(z);
            // The file stores left, top, right and bottom together for one zoom level, then the
            // next level. With base 100, level 1 has left 104, top 105, right 106 and bottom 107.
            EXPECT_EQ(record.left[z], base + 4 * z);
            EXPECT_EQ(record.top[z], base + 4 * z + 1);
            EXPECT_EQ(record.right[z], base + 4 * z + 2);
            EXPECT_EQ(record.bottom[z], base + 4 * z + 3);
        }
    }
}

// A name takes up to 25 bytes in the file, counting its NUL, and ends early at that NUL. Since
// records have no fixed length, a reader that consumed one byte too many or too few would misread
// everything after it.
TEST(SymbolSetFileTest, NameEndsAtItsNulOrAfter25Bytes) {
    struct Case {
        std::string bytes;  // as in the file
        std::string name;
    };
    const std::string letters25(25, 'N');
    const Case kCases[] = {
        {std::string(1, '\0'), ""},
        {std::string("Hill") + '\0', "Hill"},
        {std::string(24, 'N') + '\0', std::string(24, 'N')},
        // No NUL: the 26th byte is already the high byte of `masked`.
        {letters25, letters25},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name.size());
        ByteWriter w;
        PutHeader(w, 2, 0);
        PutRecord(w, c.bytes, 0x0102, 0);
        PutRecord(w, std::string_view("next\0", 5), 7, 50);
        std::vector<SymbolRecord> out;
        std::string error;
        ASSERT_EQ(ParseSymbolSet(w.Bytes(), SymbolSetSection::Terrain, out, error), SymbolSetParse::Ok)
            << error;
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(std::string(out[0].name), c.name);
        // The two bytes differ, so a shift by one byte or a swapped byte order gives another
        // number.
        EXPECT_EQ(out[0].masked, 0x0102);
        // The last of the twelve longs, 0 + 11; with the second record's name it shows that
        // reading ended at the right byte.
        EXPECT_EQ(out[0].bottom[2], 11);
        EXPECT_STREQ(out[1].name, "next");
        EXPECT_EQ(out[1].left[0], 50);
    }
}

TEST(SymbolSetFileTest, WrittenSetsReadBackSectionBySection) {
    SymbolSetSections set = TestUnitSet();
    set.units[1] = MakeTestSymbol("a name of thirty characters..", 3, 4, 5, true);  // kept: 25 bytes, no NUL
    // A third section behind the units, which must not leak into either result.
    set.spare = {MakeTestSymbol("spare", 0, 0, 1, false)};
    const Bytes bytes = WriteSymbolSet(set);

    std::vector<SymbolRecord> terrain;
    std::vector<SymbolRecord> units;
    std::string error;
    ASSERT_EQ(ParseSymbolSet(bytes, SymbolSetSection::Terrain, terrain, error), SymbolSetParse::Ok) << error;
    ASSERT_EQ(ParseSymbolSet(bytes, SymbolSetSection::Unit, units, error), SymbolSetParse::Ok) << error;
    EXPECT_EQ(terrain, set.terrain);
    EXPECT_EQ(units, set.units);
}

// Each case spoils one field of a good file and expects a result, an error text and an untouched
// output vector. An unknown format gives no text: the loader has its own message for it.
TEST(SymbolSetFileTest, RefusesUnusableFilesLeavingTheOutputAlone) {
    // Offsets in a file written from TestTerrainSet / TestUnitSet.
    constexpr size_t kCount1 = 4;
    constexpr size_t kCount2 = 30;
    constexpr size_t kFirstRecord = 82;
    // Skips the name "Open", its NUL and the 2-byte `masked`: 82 + 4 + 1 + 2 = 89. From there each
    // zoom level takes 16 bytes, and since numbers are big-endian, the low byte of a long is its
    // fourth.
    const size_t firstLeft = kFirstRecord + std::strlen("Open") + 1 + 2;
    struct Case {
        const char* what;
        SymbolSetSection section;
        std::function<void(Bytes&)> damage;
        SymbolSetParse result;
        const char* error;
    };
    const Case kCases[] = {
        {"another format", SymbolSetSection::Terrain, [](Bytes& b) { b[0] = 251; },
         SymbolSetParse::UnknownFormat, ""},
        {"empty", SymbolSetSection::Terrain, [](Bytes& b) { b.clear(); }, SymbolSetParse::Damaged,
         "the file is empty"},
        {"no terrain symbols", SymbolSetSection::Terrain, [&](Bytes& b) { b[kCount1 + 1] = 0; },
         SymbolSetParse::Damaged, "the file holds no terrain symbols"},
        {"count beyond the file", SymbolSetSection::Terrain, [&](Bytes& b) { b[kCount1] = 0xFF; },
         SymbolSetParse::Damaged, "the header counts 65283 terrain symbols, more than the file holds"},
        {"unit count beyond the file", SymbolSetSection::Unit, [&](Bytes& b) { b[kCount2 + 1] = 200; },
         SymbolSetParse::Damaged, "the header counts 200 unit symbols, more than the file holds"},
        {"left past right", SymbolSetSection::Terrain, [&](Bytes& b) { b[firstLeft + 3] = 30; },
         SymbolSetParse::Damaged, "terrain symbol 0 has no usable rectangle at zoom level 0"},
        {"top past bottom", SymbolSetSection::Terrain, [&](Bytes& b) { b[firstLeft + 16 + 4 + 3] = 40; },
         SymbolSetParse::Damaged, "terrain symbol 0 has no usable rectangle at zoom level 1"},
        {"edge beyond any sheet", SymbolSetSection::Terrain, [&](Bytes& b) { b[firstLeft + 32 + 8] = 0x80; },
         SymbolSetParse::Damaged, "terrain symbol 0 has no usable rectangle at zoom level 2"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Bytes bytes =
            WriteSymbolSet(c.section == SymbolSetSection::Terrain ? TestTerrainSet() : TestUnitSet());
        c.damage(bytes);
        // A record already in the output shows whether a refused parse cleared or extended it.
        std::vector<SymbolRecord> out = {MakeTestSymbol("kept", 1, 2, 3, true)};
        const std::vector<SymbolRecord> before = out;
        std::string error;
        EXPECT_EQ(ParseSymbolSet(bytes, c.section, out, error), c.result);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(out, before);
    }
}

// --- Loading the sets of a battle -------------------------------------------------------------

// Stands in for the platform's images: logs each call and fails where a test asks it to.
class RecordingBitmaps : public SymbolBitmaps {
public:
    // Installs itself for as long as it lives, so a test has only to declare one before it calls
    // LoadSymbolSets().
    RecordingBitmaps() { InstallSymbolBitmaps(this); }
    ~RecordingBitmaps() override { InstallSymbolBitmaps(nullptr); }

    // Failures to act out, by kind of sheet and zoom level; a sheet with no entry loads.
    std::map<std::pair<SymbolSheetKind, int32_t>, SheetLoad> results;
    std::map<std::pair<SymbolSheetKind, int32_t>, SheetSize> sizes;  // 100 x 100 unless given
    bool maskWritable = true;
    std::vector<std::string> calls;

    // The size is filled in whatever the result. The files are never opened, so a test can set a
    // size or a failure without making a matching bitmap.
    SheetLoad LoadSheet(SymbolSheetKind kind, int32_t level, const fs::path& path, SheetSize& size) override {
        calls.push_back("load " + Name(kind, level) + " " + path.filename().string());
        const auto found = results.find({kind, level});
        const auto sized = sizes.find({kind, level});
        size = sized == sizes.end() ? SheetSize{100, 100} : sized->second;
        return found == results.end() ? SheetLoad::Loaded : found->second;
    }
    bool WriteMask(SymbolSheetKind kind, int32_t level, const fs::path& path) override {
        calls.push_back("mask " + Name(kind, level) + " " + path.filename().string());
        return maskWritable;
    }
    void CommitSheets() override { calls.push_back("commit"); }
    void DiscardSheets() override { calls.push_back("discard"); }

private:
    static std::string Name(SymbolSheetKind kind, int32_t level) {
        return (kind == SymbolSheetKind::Terrain ? "T" : "U") + std::to_string(level);
    }
};

// Gives each test a folder holding one good terrain set and one good unit set, noted as the
// scenario's sets but not yet loaded.
class LoadSymbolSetsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The tables and the loaded flag are global; with sets left over from before,
        // LoadSymbolSets() would reuse them and open no file.
        ClearSymbolSets();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id together keep tests that run at the same time out of each
        // other's folder.
        dir = fs::temp_directory_path() /
              ("varrowmark-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        // A run that was cut short may have left a folder of the same name.
        fs::remove_all(dir);
        fs::create_directories(dir);
        WriteTestSymbolSets(dir, kUnitSet);
        SymbolSetDir = dir;
        NoteScenarioSymbolSets("qtnt", kUnitSet);
    }

    void TearDown() override {
        ClearSymbolSets();
        // Cleared before the folder goes, so the global path does not outlive what it points to.
        SymbolSetDir.clear();
        fs::remove_all(dir);
        BattleTest::TearDown();
    }

    // Puts records in the tables that a refused load must leave as they are.
    void SeedTables() {
        TerrainSymbols = {MakeTestSymbol("earlier terrain", 0, 0, 4, false)};
        UnitSymbols = {MakeTestSymbol("earlier unit", 0, 0, 4, true)};
        // Half the sizes the test sets give, 8, 16 and 24, so a partly applied load would show
        // here too.
        SymbolSize = {4, 8, 12};
    }

    void ExpectSeededTables() {
        EXPECT_FALSE(SymbolSetsLoaded);
        // ASSERT rather than EXPECT, since the next line reads element 0; on failure it leaves
        // this helper only, not the test.
        ASSERT_EQ(TerrainSymbols.size(), 1u);
        EXPECT_STREQ(TerrainSymbols[0].name, "earlier terrain");
        ASSERT_EQ(UnitSymbols.size(), 1u);
        EXPECT_STREQ(UnitSymbols[0].name, "earlier unit");
        EXPECT_EQ(SymbolSize, (std::array<int32_t, 3>{4, 8, 12}));
    }

    void ExpectLoadedTestSets() {
        EXPECT_TRUE(SymbolSetsLoaded);
        EXPECT_EQ(TerrainSymbols, TestTerrainSet().terrain);
        EXPECT_EQ(UnitSymbols, TestUnitSet().units);
        EXPECT_EQ(SymbolSize, (std::array<int32_t, 3>{8, 16, 24}));
        EXPECT_EQ(TerrainSetName, "qtnt");
    }

    std::vector<std::string> Messages() const { return ui->CallsStartingWith("ShowSystemMessage"); }

    fs::path dir;
};

// The form in which the test ui logs a box: title, bar, text.
std::string Warning(const std::string& text) {
    return "ShowSystemMessage Warning|" + text;
}

// The bar climbs from 20 to 100 in tens without going back. The closing call with 0 comes last,
// and also when the sets are reused.
TEST_F(LoadSymbolSetsTest, FirstBattleLoadsBothSetsMovingTheBarTo100) {
    ASSERT_TRUE(LoadSymbolSets());
    ExpectLoadedTestSets();
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"SetLoadProgress 20 1", "SetLoadProgress 30 1",
                                                   "SetLoadProgress 40 1", "SetLoadProgress 50 1",
                                                   "SetLoadProgress 60 1", "SetLoadProgress 70 1",
                                                   "SetLoadProgress 80 1", "SetLoadProgress 90 1",
                                                   "SetLoadProgress 100 1", "SetLoadProgress 100 0"}));
}

TEST_F(LoadSymbolSetsTest, FindsFilesWhateverTheirCaseAndWritesTheTerrainMasksBesideThem) {
    // The listing is taken in full first, because renaming files while walking the folder could
    // skip some or visit them twice.
    const std::vector<fs::path> files{fs::directory_iterator(dir), fs::directory_iterator()};
    for (const fs::path& file : files) {
        std::string upper = file.filename().string();
        // The cast matters: toupper() is undefined for a negative char.
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        fs::rename(file, dir / upper);
    }
    WriteTestFile(dir / "QTNT-X2.BMP", {});  // a mask of an earlier run is written over, not beside
    RecordingBitmaps bitmaps;
    ASSERT_TRUE(LoadSymbolSets());
    ExpectLoadedTestSets();
    // Each terrain sheet is followed at once by its mask, while unit sheets get no mask file. A
    // new mask takes the lower-case name, but an existing file is used under the name it has. The
    // commit comes once, after all six sheets.
    EXPECT_EQ(bitmaps.calls,
              (std::vector<std::string>{"load T0 QTNT-T1.BMP", "mask T0 qtnt-x1.bmp", "load T1 QTNT-T2.BMP",
                                        "mask T1 QTNT-X2.BMP", "load T2 QTNT-T3.BMP", "mask T2 qtnt-x3.bmp",
                                        "load U0 ZUNITS-U1.BMP", "load U1 ZUNITS-U2.BMP",
                                        "load U2 ZUNITS-U3.BMP", "commit"}));
}

// The mask files are a by-product: failing to write one raises no message and the load still
// succeeds.
TEST_F(LoadSymbolSetsTest, MaskThatCannotBeWrittenDoesNotStopTheBattle) {
    RecordingBitmaps bitmaps;
    bitmaps.maskWritable = false;
    EXPECT_TRUE(LoadSymbolSets());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(LoadSymbolSetsTest, UnitSetWithoutSymbolsNeedsNoSheets) {
    SymbolSetSections units = TestUnitSet();
    units.units.clear();
    WriteTestFile(dir / (kUnitSet + ".set"), WriteSymbolSet(units));
    RecordingBitmaps bitmaps;
    ASSERT_TRUE(LoadSymbolSets());
    EXPECT_TRUE(UnitSymbols.empty());
    // Three terrain loads, three masks and one commit.
    EXPECT_EQ(bitmaps.calls.size(), 7u);  // the terrain sheets and masks, then the commit
    EXPECT_EQ(bitmaps.calls.back(), "commit");
}

TEST_F(LoadSymbolSetsTest, LaterBattlesReuseTheSetsOpeningNoFile) {
    ASSERT_TRUE(LoadSymbolSets());
    // With the folder gone, any attempt to open a file would fail the load, so success proves that
    // none was made.
    fs::remove_all(dir);
    ui->Clear();
    // Another unit set name does not matter once sets are loaded: the first ones stay.
    NoteScenarioSymbolSets("qtnt", "other units");
    RecordingBitmaps bitmaps;
    EXPECT_TRUE(LoadSymbolSets());
    EXPECT_EQ(ui->calls, std::vector<std::string>{"SetLoadProgress 100 0"});
    EXPECT_TRUE(bitmaps.calls.empty());
    ExpectLoadedTestSets();
}

// Each case spoils one file and expects two boxes, first the exact cause and then the general one
// for the set, terrain or unit stage. No recorder is installed, so the sheets go through the real
// check of their bytes.
TEST_F(LoadSymbolSetsTest, FileFailuresShowTheirBoxesAndChangeNothing) {
    // A capture list cannot name a member, so `replace` needs a local name for the folder.
    const fs::path& folder = dir;
    auto replace = [&folder](const std::string& name, const Bytes& bytes) {
        WriteTestFile(folder / name, bytes);
    };
    SymbolSetSections noTerrain = TestTerrainSet();
    noTerrain.terrain.clear();
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::vector<std::string> messages;
    };
    const Case kCases[] = {
        {"no terrain set",
         [&] { fs::remove(folder / "qtnt.set"); },
         {Warning("Could not open the Terrain symbol file."), Warning("SET File Load Error.")}},
        {"no unit set",
         [&] { fs::remove(folder / "zunits.set"); },
         {Warning("Cannot open the symbol SET file."), Warning("SET File Load Error.")}},
        {"terrain set of another format",
         [&] {
             replace("qtnt.set", {251, 0, 0, 0});
         },
         {Warning("Unknown Symbol Set Format."), Warning("SET File Load Error.")}},
        {"unit set of another format",
         [&] { replace("zunits.set", {0}); },
         {Warning("Unknown Symbol Set Format."), Warning("SET File Load Error.")}},
        {"terrain set without symbols",
         [&] { replace("qtnt.set", WriteSymbolSet(noTerrain)); },
         {Warning("The symbol set file qtnt.set cannot be used: the file holds no terrain symbols."),
          Warning("SET File Load Error.")}},
        {"no terrain sheet",
         [&] { fs::remove(folder / "qtnt-t3.bmp"); },
         {Warning("Cannot read the symbol sheet qtnt-t3.bmp."), Warning("Terrain File Load Error.")}},
        {"unit sheet not a bitmap",
         [&] {
             replace("zunits-u1.bmp", Bytes{'G', 'I', 'F', '8', '9', 'a'});
         },
         {Warning("Cannot read the symbol sheet zunits-u1.bmp."), Warning("Unit File Load Error.")}},
        {"terrain sheet short of its last byte",
         [&] {
             Bytes sheet = MakeTestBmp(34, 34, 0x40A040);
             // The header still promises the full picture, so the check has to compare it with the
             // file's real length.
             sheet.pop_back();
             replace("qtnt-t2.bmp", sheet);
         },
         {Warning("Cannot read the symbol sheet qtnt-t2.bmp."), Warning("Terrain File Load Error.")}},
        {"unit sheet of 100000 x 100000 pixels in 1 KB",
         [&] {
             Bytes sheet = MakeTestBmp(8, 8, 0xC02020);
             sheet.resize(1024);
             // Width and height stand at offsets 18 and 22 of a BMP, low byte first: A0 86 01 00
             // is 0x000186A0. The two together ask for ten thousand million pixels, which must be
             // refused from the header rather than allocated.
             for (const size_t at : {18, 22}) {
                 const Bytes huge = {0xA0, 0x86, 0x01, 0x00};  // 100000
                 std::copy(huge.begin(), huge.end(), sheet.begin() + static_cast<std::ptrdiff_t>(at));
             }
             replace("zunits-u3.bmp", sheet);
         },
         {Warning("Cannot read the symbol sheet zunits-u3.bmp."), Warning("Unit File Load Error.")}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Writes the good files again, so that only this case's damage is present.
        WriteTestSymbolSets(dir, kUnitSet);
        c.damage();
        SeedTables();
        ui->Clear();
        EXPECT_FALSE(LoadSymbolSets());
        EXPECT_EQ(Messages(), c.messages);
        ExpectSeededTables();
        for (const std::string& call : ui->CallsStartingWith("SetLoadProgress")) {
            // stoi stops at the space after the number, so the second argument is left out.
            EXPECT_LE(std::stoi(call.substr(std::string("SetLoadProgress ").size())), 100) << call;
        }
    }
}

// Reading and memory failures that files cannot bring about at will are acted out by the recorder.
// Running out of sheet memory has one text for terrain and another for units; the mask text is the
// same for both. Whichever stage fails, sheets loaded so far are discarded and the tables stay.
TEST_F(LoadSymbolSetsTest, SheetFailuresShowTheirBoxesAndDiscardThePendingSheets) {
    struct Case {
        SymbolSheetKind kind;
        int32_t level;
        SheetLoad result;
        std::vector<std::string> messages;
    };
    const Case kCases[] = {
        {SymbolSheetKind::Terrain,
         1,
         SheetLoad::Unreadable,
         {Warning("Cannot read the symbol sheet qtnt-t2.bmp."), Warning("Terrain File Load Error.")}},
        {SymbolSheetKind::Terrain,
         0,
         SheetLoad::NoSheetMemory,
         {Warning("Ter Sym Mem Allocation Error."), Warning("Terrain File Load Error.")}},
        {SymbolSheetKind::Terrain,
         2,
         SheetLoad::NoMaskMemory,
         {Warning("Mask Map Buffer Mem Allocation Error."), Warning("Terrain File Load Error.")}},
        {SymbolSheetKind::Unit,
         2,
         SheetLoad::NoSheetMemory,
         {Warning("Map Buffer Mem Allocation Error."), Warning("Unit File Load Error.")}},
        {SymbolSheetKind::Unit,
         0,
         SheetLoad::NoMaskMemory,
         {Warning("Mask Map Buffer Mem Allocation Error."), Warning("Unit File Load Error.")}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(c.level));
        // A new recorder for each case, so neither its failures nor its calls carry over.
        RecordingBitmaps bitmaps;
        bitmaps.results[{c.kind, c.level}] = c.result;
        SeedTables();
        ui->Clear();
        EXPECT_FALSE(LoadSymbolSets());
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(bitmaps.calls.back(), "discard");
        ExpectSeededTables();
    }
}

TEST_F(LoadSymbolSetsTest, UnitSetNameMustBeAFileOfTheScenarioFolder) {
    // Sets the names would reach if they were followed: one beside the scenario's folder, one at an
    // absolute path.
    const fs::path scenarioFolder = dir / "scenarios";
    fs::create_directories(scenarioFolder);
    WriteTestSymbolSets(scenarioFolder, "x");
    WriteTestSymbolSets(dir, "x");
    SymbolSetDir = scenarioFolder;
    const std::string absolute = (dir / "x").string();
    // In turn: a parent folder, an absolute path, a subfolder with either slash, a drive prefix,
    // no name, a control character, and a name of 96 characters.
    const std::string kNames[] = {"../x", absolute, "sub/x", "sub\\x",
                                  "c:x",  "",       "x\ty",  std::string(96, 'x')};
    for (const std::string& name : kNames) {
        SCOPED_TRACE(name);
        ClearSymbolSets();
        NoteScenarioSymbolSets("qtnt", name);
        SeedTables();
        ui->Clear();
        RecordingBitmaps bitmaps;
        EXPECT_FALSE(LoadSymbolSets());
        EXPECT_EQ(Messages(), (std::vector<std::string>{Warning("The unit symbol set \"" + name +
                                                                "\" is not a file of the scenario's folder."),
                                                        Warning("SET File Load Error.")}));
        ExpectSeededTables();
        // No sheet was loaded, not even for terrain: the name is refused before the sheets are
        // reached.
        EXPECT_EQ(bitmaps.calls, std::vector<std::string>{"discard"});
    }
    // The same set named as a file of the folder loads.
    ClearSymbolSets();
    NoteScenarioSymbolSets("qtnt", "x");
    EXPECT_TRUE(LoadSymbolSets());
    EXPECT_EQ(UnitSymbols, TestUnitSet().units);
}

// A sheet of width 25 has columns 0 to 24, so 25 x 24 just holds the terrain symbols. One column
// less loses symbol 1, one row less symbol 2. The unit sheet has the same edge at 26 x 24.
TEST_F(LoadSymbolSetsTest, SymbolOutsideItsSheetRefusesTheSet) {
    // At zoom level 1 the test terrain symbols reach column 24 and row 23; at zoom level 2 the unit
    // symbols reach column 25 and row 23.
    struct Case {
        SymbolSheetKind kind;
        int32_t level;
        SheetSize size;
        const char* outside;  // the message, or nullptr when the set loads
    };
    const Case kCases[] = {
        {SymbolSheetKind::Terrain, 1, {25, 24}, nullptr},
        {SymbolSheetKind::Terrain,
         1,
         {24, 24},
         "The symbol set file qtnt.set cannot be used: terrain symbol 1 lies outside the sheet qtnt-t2.bmp."},
        {SymbolSheetKind::Terrain,
         1,
         {25, 23},
         "The symbol set file qtnt.set cannot be used: terrain symbol 2 lies outside the sheet qtnt-t2.bmp."},
        {SymbolSheetKind::Unit, 2, {26, 24}, nullptr},
        {SymbolSheetKind::Unit,
         2,
         {25, 24},
         "The symbol set file zunits.set cannot be used: unit symbol 1 lies outside the sheet "
         "zunits-u3.bmp."},
        {SymbolSheetKind::Unit,
         2,
         {26, 23},
         "The symbol set file zunits.set cannot be used: unit symbol 2 lies outside the sheet "
         "zunits-u3.bmp."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.size.width) + " x " + std::to_string(c.size.height));
        // The cases that succeed leave sets loaded, and the next LoadSymbolSets() would reuse them
        // without looking at its sheets.
        ClearSymbolSets();
        NoteScenarioSymbolSets("qtnt", kUnitSet);
        SeedTables();
        ui->Clear();
        RecordingBitmaps bitmaps;
        bitmaps.sizes[{c.kind, c.level}] = c.size;
        if (c.outside == nullptr) {
            EXPECT_TRUE(LoadSymbolSets());
            EXPECT_TRUE(Messages().empty());
            continue;
        }
        EXPECT_FALSE(LoadSymbolSets());
        EXPECT_EQ(Messages(),
                  (std::vector<std::string>{Warning(c.outside), Warning("SET File Load Error.")}));
        EXPECT_EQ(bitmaps.calls.back(), "discard");
        ExpectSeededTables();
    }
}

// A retry names the same sets, so the scenario reader lowers both reload flags; the sets must be
// read all the same, since the failed load put nothing in the tables.
TEST_F(LoadSymbolSetsTest, RetryAfterAFailedLoadReadsEverythingAgain) {
    struct Case {
        const char* missing;
        std::vector<std::string> messages;
    };
    const Case kCases[] = {
        {"zunits.set", {Warning("Cannot open the symbol SET file."), Warning("SET File Load Error.")}},
        {"zunits-u3.bmp",
         {Warning("Cannot read the symbol sheet zunits-u3.bmp."), Warning("Unit File Load Error.")}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.missing);
        ClearSymbolSets();
        NoteScenarioSymbolSets("qtnt", kUnitSet);
        fs::remove(dir / c.missing);
        ui->Clear();
        EXPECT_FALSE(LoadSymbolSets());

        NoteScenarioSymbolSets("qtnt", kUnitSet);
        // Makes sure the retry really happens with both flags down, since otherwise the test would
        // prove nothing.
        EXPECT_FALSE(ReloadTerrainSet || ReloadUnitSet);
        EXPECT_FALSE(LoadSymbolSets());
        // The ui was not cleared between the two attempts, so the same pair of boxes must appear
        // twice.
        EXPECT_EQ(Messages(),
                  (std::vector<std::string>{c.messages[0], c.messages[1], c.messages[0], c.messages[1]}));
        // The terrain set itself was good, yet it is not kept when the unit set fails.
        EXPECT_TRUE(TerrainSymbols.empty());

        WriteTestSymbolSets(dir, kUnitSet);
        NoteScenarioSymbolSets("qtnt", kUnitSet);
        EXPECT_TRUE(LoadSymbolSets());
        ExpectLoadedTestSets();
    }
}

TEST_F(LoadSymbolSetsTest, SetFileCutAnywhereIsRefusedNamingIt) {
    for (const std::string& name : {std::string("qtnt.set"), kUnitSet + ".set"}) {
        const Bytes whole = WriteSymbolSet(name == "qtnt.set" ? TestTerrainSet() : TestUnitSet());
        // Tries each length from an empty file to one byte short of the whole. A refused load
        // leaves nothing loaded, so every round reads the files again.
        for (size_t length = 0; length < whole.size(); ++length) {
            SCOPED_TRACE(name + " cut to " + std::to_string(length));
            WriteTestFile(dir / name,
                          Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
            SeedTables();
            ui->Clear();
            EXPECT_FALSE(LoadSymbolSets());
            const std::vector<std::string> messages = Messages();
            ASSERT_EQ(messages.size(), 2u);
            // rfind() from position 0 is a test for a prefix; the reason after the colon varies
            // with where the cut falls.
            EXPECT_EQ(messages[0].rfind(Warning("The symbol set file " + name + " cannot be used: "), 0), 0u)
                << messages[0];
            EXPECT_EQ(messages[1], Warning("SET File Load Error."));
            ExpectSeededTables();
        }
        // Put back whole, so that when the unit set is cut the terrain set is good and the message
        // names the right file.
        WriteTestFile(dir / name, whole);
    }
}

// --- The headless sheet check ----------------------------------------------------------------

TEST(SymbolSheetCheckTest, RefusesCutAbsurdAndForeignSheets) {
    const fs::path file =
        fs::temp_directory_path() / ("varrowmark-sheet-" + std::to_string(::getpid()) + ".bmp");
    for (const SheetCase& c : SheetCases()) {
        SCOPED_TRACE(c.what);
        // Sizes no sheet can have, so a check that reports Ok without filling them in is caught.
        SheetSize size{-1, -1};
        EXPECT_EQ(CheckBmpSheet(c.bytes, size), c.result);
        if (c.result == BmpCheck::Ok) {
            EXPECT_EQ(size.width, c.size.width);
            EXPECT_EQ(size.height, c.size.height);
        }
        WriteTestFile(file, c.bytes);
        SheetSize loaded;
        EXPECT_EQ(SymbolSheets().LoadSheet(SymbolSheetKind::Terrain, 0, file, loaded),
                  c.result == BmpCheck::Ok ? SheetLoad::Loaded : SheetLoad::Unreadable);
        if (c.result == BmpCheck::Ok) {
            EXPECT_EQ(loaded.width, c.size.width);
        }
    }
    fs::remove(file);
    SheetSize size;
    // The file has just been removed: a missing sheet is reported as Unreadable, like a damaged
    // one.
    EXPECT_EQ(SymbolSheets().LoadSheet(SymbolSheetKind::Unit, 2, file, size), SheetLoad::Unreadable);
}

}  // namespace
