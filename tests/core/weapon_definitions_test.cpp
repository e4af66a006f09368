/*
 * Checks the reading of the missile and combat weapon definitions, from single lines up to the
 * files on disk. A line is cut into fields by fixed columns. The stream readers fill the global
 * tables line by line until a line with "$", the end of the input or a full table.
 * `LoadWeaponDefinitions` finds both files under the program folder and fills the unit classes
 * after them; if either file is missing, it shows a message and leaves the tables as they were.
 * Since the tables are global, the fixtures clear them before and after each test.
 */
#include "files/weapon_definitions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/paths.h"
#include "support/fifo_wait.h"
#include "support/fixture_map.h"

namespace {

namespace fs = std::filesystem;

// Columns of a missile-weapon line:
//   0-13 name, 14-17 unused, 19-20 range, 22-24 fire power, 26 partial block, 28 shots, 30 class.
// Columns of a combat-weapon line:
//   0-13 name, 14-15 and 17-19 unused, 21-23 combat power.
constexpr const char* kCarbine = "Carbine       1873 12  25 1 2 2";
// The columns are counted from 0: the range " 3" stands in 19-20, the fire power "  6" in 22-24,
// and the class in column 30 ends the line. Leading blanks in a number do not matter.
constexpr const char* kBow = "Bow           0000  3   6 0 1 1";
// The combat power " 10" stands in columns 21-23. The 01 and 002 before it go into the two unused
// fields.
constexpr const char* kKnife = "Knife         01 002  10";
constexpr const char* kLance = "Lance         02 003  14";

// The counts are reset along with the contents, because a test may look at either.
void ClearWeaponTables() {
    MissileWeapons = {};
    MissileWeaponCount = 0;
    CombatWeapons = {};
    CombatWeaponCount = 0;
    UnitClasses = {};
    UnitClassCount = 0;
}

class WeaponDefinitionsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ClearWeaponTables();
    }
    void TearDown() override {
        // Clearing comes before the base class is torn down, so no weapons are left for tests of
        // other fixtures.
        ClearWeaponTables();
        BattleTest::TearDown();
    }
};

TEST_F(WeaponDefinitionsTest, MissileLineIsReadByColumn) {
    struct Case {
        const char* line;
        const char* name;
        int32_t unused, range, firePower, partialBlock, shots, weaponClass;
    };
    // The line of running digits shows the borders best. Its digits start at column 14: 1234 is
    // the unused field, the 5 in column 18 is skipped, 67 is the range, 8 is skipped and 901 is
    // the fire power. The short "Colt" line ends at column 23, and its fire power reads as 7 and
    // not 70.
    const Case kCases[] = {
        {kCarbine, "Carbine", 1873, 12, 25, 1, 2, 2},
        // A name followed by blanks, and fire power written "  6".
        {kBow, "Bow", 0, 3, 6, 0, 1, 1},
        // A name of 14 characters stays whole; the digits right after it belong to the next column.
        {"Springfield 731873 20  40 0 1 2", "Springfield 73", 1873, 20, 40, 0, 1, 2},
        // Nothing from column 14 on enters the name; letters convert to 0.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "ABCDEFGHIJKLMN", 0, 0, 0, 0, 2, 4},
        // Separator columns 18, 21, 25, 27 and 29 are not read.
        {"X             12345678901234567", "X", 1234, 67, 901, 3, 5, 7},
        // A line ending inside the fire-power columns: the missing ones count as blanks.
        {"Colt          0001 05  7", "Colt", 1, 5, 7, 0, 0, 0},
        {"Spear", "Spear", 0, 0, 0, 0, 0, 0},
        {"", "", 0, 0, 0, 0, 0, 0},
        // A name of blanks only keeps one blank.
        {"              0002", " ", 2, 0, 0, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line);
        const MissileWeapon w = ParseMissileWeaponLine(c.line);
        // The comparison runs up to a terminating zero, so a name that fills its 14 columns needs
        // room for one more character.
        EXPECT_STREQ(w.name, c.name);
        EXPECT_EQ(w.unused, c.unused);
        EXPECT_EQ(w.range, c.range);
        EXPECT_EQ(w.firePower, c.firePower);
        EXPECT_EQ(w.partialBlock, c.partialBlock);
        EXPECT_EQ(w.shots, c.shots);
        EXPECT_EQ(w.weaponClass, c.weaponClass);
    }
}

TEST_F(WeaponDefinitionsTest, CombatLineIsReadByColumn) {
    struct Case {
        const char* line;
        const char* name;
        int32_t unusedA, unusedB, combatPower;
    };
    // With digits from column 14 on, 12 is the first unused field, the 3 in column 16 is skipped,
    // 456 is the second, the 7 in column 20 is skipped and 890 is the combat power.
    const Case kCases[] = {
        {kKnife, "Knife", 1, 2, 10},
        {"Heavy War Club99 100  30", "Heavy War Club", 99, 100, 30},
        // Separator columns 16 and 20 are not read.
        {"X             1234567890", "X", 12, 456, 890},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMN", 0, 0, 0},
        {"Sabre         03 0", "Sabre", 3, 0, 0},
        {"", "", 0, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line);
        const CombatWeapon w = ParseCombatWeaponLine(c.line);
        EXPECT_STREQ(w.name, c.name);
        EXPECT_EQ(w.unusedA, c.unusedA);
        EXPECT_EQ(w.unusedB, c.unusedB);
        EXPECT_EQ(w.combatPower, c.combatPower);
    }
}

TEST_F(WeaponDefinitionsTest, MissileFileLines) {
    // The carbine line has 31 characters, and 48 blanks bring it to 79. The "$" is thus the first
    // character past what the reader keeps, where it would end the list if the rest were read as a
    // new line.
    const std::string longCarbine =
        std::string(kCarbine) + std::string(48, ' ') + "$ and more text past the room";
    // These checks hold the "$" at index 79; if the carbine line changed its length, the "long
    // line" case would no longer test the border.
    ASSERT_GT(longCarbine.size(), 79u);
    ASSERT_EQ(longCarbine[79], '$');
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> names;  // the weapons read, in order
    };
    // Where "Lance" follows the "$", it must not be read, also when the "$" is followed by a
    // carriage return. Without a "$" the list ends with the input, and a last line with no line
    // end still counts.
    const Case kCases[] = {
        {"dollar first", std::string("$\n") + kCarbine + "\n", {}},
        {"dollar ends the list", std::string(kCarbine) + "\n" + kBow + "\n$\nLance\n", {"Carbine", "Bow"}},
        {"no dollar line", std::string(kCarbine) + "\n" + kBow, {"Carbine", "Bow"}},
        {"blank line is a weapon", std::string(kCarbine) + "\n\n" + kBow + "\n$\n", {"Carbine", "", "Bow"}},
        {"CRLF",
         std::string(kCarbine) + "\r\nSpear\r\n" + kBow + "\r\n$\r\nLance\r\n",
         {"Carbine", "Spear", "Bow"}},
        // The rest of a long line is dropped, not read as a line of its own (its "$" ends nothing).
        {"long line", longCarbine + "\n" + kBow + "\n$\n", {"Carbine", "Bow"}},
        {"empty file", "", {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The 7 is a mark: the reader must start its count again from 0, which the cases without
        // weapons would otherwise not show.
        MissileWeaponCount = 7;
        std::istringstream in(c.file);
        ReadMissileWeapons(in);
        ASSERT_EQ(MissileWeaponCount, static_cast<int32_t>(c.names.size()));
        for (size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_STREQ(MissileWeapons[i].name, c.names[i].c_str()) << i;
        }
    }
}

// Gives `length` characters of 'x' without a line end, then `tail`, without ever holding them all.
class LongLineBuffer : public std::streambuf {
public:
    // One block of 4096 characters is filled once and handed out again and again, so 16 MB of
    // input costs only this block and the tail. `tail` must not be empty, because `underflow`
    // reads its first character at once.
    LongLineBuffer(size_t length, std::string tail) : left_(length), tail_(std::move(tail)) {
        chunk_.assign(4096, 'x');
    }

protected:
    // The stream calls this when its current block is used up. It gives blocks of 'x' until
    // `left_` reaches 0, the last one cut to what remains, then the tail once, then the end of
    // input.
    int_type underflow() override {
        if (left_ > 0) {
            const size_t n = std::min(left_, chunk_.size());
            left_ -= n;
            setg(chunk_.data(), chunk_.data(), chunk_.data() + n);
        } else if (!tailGiven_) {
            tailGiven_ = true;
            setg(tail_.data(), tail_.data(), tail_.data() + tail_.size());
        } else {
            return traits_type::eof();
        }
        // The conversion keeps a character from being taken for the end-of-input value; the
        // character stays in the block to be read.
        return traits_type::to_int_type(*gptr());
    }

private:
    // Counts the characters of the long line that have not been handed out yet.
    size_t left_;
    std::string tail_;
    std::string chunk_;
    // Without this flag the tail would be given again after each pass, and the input would have no
    // end.
    bool tailGiven_ = false;
};

TEST_F(WeaponDefinitionsTest, OversizedLineIsPassedOverWithoutBeingKept) {
    // 16 MB of one line, then a weapon: the reader keeps 80 characters of the first, never the rest.
    LongLineBuffer buffer(16u << 20, "\n" + std::string(kBow) + "\r\n$\n");
    // The stream holds just a pointer to the buffer, so the buffer has to be declared first and
    // outlive it.
    std::istream in(&buffer);
    std::string line;
    ASSERT_TRUE(ReadDefinitionLine(in, line));
    // 79 characters come back from the long line, and the rest is read past up to its line end, so
    // the next call starts at the bow.
    EXPECT_EQ(line, std::string(79, 'x'));
    // The string's capacity shows that the 16 MB were not gathered first and cut afterwards.
    EXPECT_LT(line.capacity(), 1024u);
    ASSERT_TRUE(ReadDefinitionLine(in, line));
    EXPECT_EQ(line, kBow);
    ASSERT_TRUE(ReadDefinitionLine(in, line));
    // At this level "$" is a line like any other; ending the list is left to the readers that call
    // this function.
    EXPECT_EQ(line, "$");
    EXPECT_FALSE(ReadDefinitionLine(in, line));

    // The first buffer is used up, so the table reader gets a new one with the same long line.
    LongLineBuffer again(16u << 20, "\n" + std::string(kBow) + "\n$\n");
    std::istream file(&again);
    ReadMissileWeapons(file);
    ASSERT_EQ(MissileWeaponCount, 2);
    // The long line still counts as a weapon, and its name is cut to the 14 name columns.
    EXPECT_STREQ(MissileWeapons[0].name, "xxxxxxxxxxxxxx");
    EXPECT_STREQ(MissileWeapons[1].name, "Bow");
    EXPECT_EQ(MissileWeapons[1].firePower, 6);
}

TEST_F(WeaponDefinitionsTest, CarriageReturnNeverReachesAField) {
    // The class is the last column of a full line, so the carriage return comes right after it and
    // is the first thing a wrong cut would pick up.
    std::istringstream in(std::string(kCarbine) + "\r\n" + kBow + "\r\n");
    ReadMissileWeapons(in);
    ASSERT_EQ(MissileWeaponCount, 2);
    EXPECT_EQ(MissileWeapons[0].weaponClass, 2);
    EXPECT_EQ(MissileWeapons[1].weaponClass, 1);
    EXPECT_EQ(MissileWeapons[1].firePower, 6);
}

TEST_F(WeaponDefinitionsTest, WeaponsPastTheRoomAreIgnored) {
    std::string missiles;
    std::string combat;
    for (int i = 0; i < 60; ++i) {
        char line[40];
        // The letter and 13 padded characters fill the 14 name columns, "0000" the unused field,
        // and after one blank the number lands in the range columns 19-20.
        std::snprintf(line, sizeof line, "W%-13d0000 %2d\n", i, i);
        missiles += line;
        // The same padding leads to "00" and "000" in the unused fields and puts the number in
        // columns 21-23, the combat power.
        std::snprintf(line, sizeof line, "C%-13d00 000 %3d\n", i, i);
        combat += line;
    }
    // One input ends with "$" and the other just stops, so a full table is tried with both
    // endings.
    std::istringstream missileIn(missiles + "$\n");
    std::istringstream combatIn(combat);
    ReadMissileWeapons(missileIn);
    ReadCombatWeapons(combatIn);

    EXPECT_EQ(MissileWeaponCount, 50);
    EXPECT_STREQ(MissileWeapons[49].name, "W49");
    EXPECT_EQ(MissileWeapons[49].range, 49);
    EXPECT_EQ(MissileWeapons[0].range, 0);
    EXPECT_EQ(CombatWeaponCount, 50);
    EXPECT_STREQ(CombatWeapons[49].name, "C49");
    EXPECT_EQ(CombatWeapons[49].combatPower, 49);
}

TEST_F(WeaponDefinitionsTest, CombatFileLines) {
    // The starting count of 3 must not be added to: two weapons are read before the "$", and the
    // knife after it is left out.
    CombatWeaponCount = 3;
    std::istringstream in(std::string(kKnife) + "\r\n" + kLance + "\r\n$\r\n" + kKnife + "\r\n");
    ReadCombatWeapons(in);
    ASSERT_EQ(CombatWeaponCount, 2);
    EXPECT_STREQ(CombatWeapons[0].name, "Knife");
    EXPECT_EQ(CombatWeapons[0].combatPower, 10);
    EXPECT_STREQ(CombatWeapons[1].name, "Lance");
    EXPECT_EQ(CombatWeapons[1].combatPower, 14);

    std::istringstream dollarFirst("$\n" + std::string(kKnife) + "\n");
    // A list that starts with "$" has to bring the count from 2 down to 0 and not leave the
    // earlier weapons in force.
    ReadCombatWeapons(dollarFirst);
    EXPECT_EQ(CombatWeaponCount, 0);
}

TEST(TrimTrailingSpacesTest, CutsBlanksButNeverTheFirstCharacter) {
    struct Case {
        const char* text;
        const char* trimmed;
    };
    // A text of blanks alone is cut to one blank, because the first character is kept whatever it
    // is; the empty text stays empty.
    const Case kCases[] = {
        {"Bow   ", "Bow"}, {"Bow", "Bow"}, {"Lone Bow  ", "Lone Bow"}, {" a  ", " a"},
        {"    ", " "},     {" ", " "},     {"", ""},                   {"x", "x"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        char buffer[32];
        // Trimming works in place, so each text is copied into a writable buffer, which has room
        // for the longest one here.
        std::strcpy(buffer, c.text);
        TrimTrailingSpaces(buffer);
        EXPECT_STREQ(buffer, c.trimmed);
    }
}

// Definition files in a program folder of their own.
class WeaponFilesTest : public WeaponDefinitionsTest {
protected:
    void SetUp() override {
        WeaponDefinitionsTest::SetUp();
        // The old folder is saved before it is replaced, so that `TearDown` can put it back.
        savedProgramDir = ProgramDir;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process number and the test name keep tests that run at the same time out of each
        // other's folders.
        folder = fs::temp_directory_path() /
                 ("varrowmark_weapons_" + std::to_string(::getpid()) + "_" + info->name());
        // A folder left by an interrupted run could hold files that a test expects to be missing.
        fs::remove_all(folder);
        fs::create_directories(folder);
        ProgramDir = folder;
    }
    void TearDown() override {
        // The global path is restored first, so it does not point at a deleted folder, and the
        // base class clears the tables last.
        ProgramDir = savedProgramDir;
        fs::remove_all(folder);
        WeaponDefinitionsTest::TearDown();
    }

    void WriteFile(const std::string& dir, const std::string& name, const std::string& text) {
        fs::create_directories(folder / dir);
        // Binary mode keeps the line ends as given. The stream is a temporary, so the file is
        // closed and complete when the statement ends, and an existing file is replaced.
        std::ofstream(folder / dir / name, std::ios::binary) << text;
    }

    static std::string MissileFile() {
        // The order of the lines matters, because a weapon's index is its line number from 0. The
        // tests look weapons up by the `kMissile` constants: the repeater is on the third line,
        // the bow on the fourth and the Gatling gun on the fifth.
        return "None          0000  0   0 0 0 0\n" + std::string(kCarbine) +
               "\n"
               "Repeater      1866 15  30 1 3 2\n" +
               kBow +
               "\n"
               "Gatling Gun   1862 20 120 1 4 2\n"
               "$\n";
    }
    static std::string CombatFile() { return "None          00 000   0\n" + std::string(kKnife) + "\n$\n"; }

    std::vector<std::string> SystemMessages() const { return ui->CallsStartingWith("ShowSystemMessage"); }

    fs::path folder;
    fs::path savedProgramDir;
};

TEST_F(WeaponFilesTest, LoadsBothFilesWhateverTheCaseOfTheirNames) {
    struct Case {
        const char* dir;
        const char* missileFile;
        const char* combatFile;
    };
    const Case kCases[] = {
        {"sysdefs", "MWEAP.DEF", "CWEAP.DEF"},
        {"sysdefs", "mweap.def", "cweap.def"},
        {"SysDefs", "MWeap.def", "cweap.DEF"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.dir) + "/" + c.missileFile + " " + c.combatFile);
        // The folder is emptied between cases; where file names are case-sensitive, the files of
        // an earlier case would otherwise still be found.
        fs::remove_all(folder);
        WriteFile(c.dir, c.missileFile, MissileFile());
        WriteFile(c.dir, c.combatFile, CombatFile());
        // Tables and recorded messages are cleared too, so a load that did nothing could not pass
        // on the results of the case before.
        ClearWeaponTables();
        ui->Clear();

        EXPECT_TRUE(LoadWeaponDefinitions());
        EXPECT_TRUE(SystemMessages().empty());
        ASSERT_EQ(MissileWeaponCount, 5);
        EXPECT_STREQ(MissileWeapons[kMissileRepeater].name, "Repeater");
        EXPECT_STREQ(MissileWeapons[kMissileGatling].name, "Gatling Gun");
        EXPECT_EQ(MissileWeapons[kMissileGatling].firePower, 120);
        EXPECT_EQ(MissileWeapons[kMissileBow].firePower, 6);
        ASSERT_EQ(CombatWeaponCount, 2);
        EXPECT_STREQ(CombatWeapons[1].name, "Knife");
        EXPECT_EQ(CombatWeapons[1].combatPower, 10);
        // The classes come from no file of their own, yet a successful load has to fill them.
        EXPECT_EQ(UnitClassCount, 4);
    }
}

TEST_F(WeaponFilesTest, UnitClassesAreFilledAfterBothFiles) {
    WriteFile("sysdefs", "MWEAP.DEF", MissileFile());
    WriteFile("sysdefs", "CWEAP.DEF", CombatFile());
    ASSERT_TRUE(LoadWeaponDefinitions());
    struct Case {
        const char* name;
        int32_t value;
    };
    const Case kClasses[] = {{"Poor", 0}, {"Avg", 10}, {"Crack", 20}, {"Hero", 30}};
    // The count is checked first so that the loop below compares filled entries.
    ASSERT_EQ(UnitClassCount, 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(UnitClasses[i].name, kClasses[i].name);
        EXPECT_EQ(UnitClasses[i].value, kClasses[i].value);
    }
}

TEST_F(WeaponFilesTest, MissingMissileFileStopsBeforeTheCombatFile) {
    // The combat file is there and readable, so its count of 0 below shows that a missing missile
    // file ends the load early.
    WriteFile("sysdefs", "CWEAP.DEF", CombatFile());
    EXPECT_FALSE(LoadWeaponDefinitions());
    // The whole list is compared, so there must be exactly one message, and its text must match
    // letter for letter.
    EXPECT_EQ(SystemMessages(),
              std::vector<std::string>{"ShowSystemMessage Error|Missle Weapon Definition File Not Found"});
    EXPECT_EQ(MissileWeaponCount, 0);
    EXPECT_EQ(CombatWeaponCount, 0);
    EXPECT_EQ(UnitClassCount, 0);
}

// A failed load changes neither table (nor the unit classes): the weapons of a battle come from one
// A FIFO in a definition file's place is no definition file: the start-up never waits on it.
TEST_F(WeaponFilesTest, DefinitionFileThatIsAFifoIsNotFoundAtOnce) {
    fs::create_directories(folder / "sysdefs");
    const fs::path fifo = folder / "sysdefs" / "MWEAP.DEF";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The other file is a proper one, so the FIFO must be the cause of the failure.
    WriteFile("sysdefs", "CWEAP.DEF", CombatFile());
    // Starting from true, the check below also shows that the load ran to its end and returned
    // false.
    bool loaded = true;
    // Opening a FIFO to read normally blocks until something opens it for writing. The helper is
    // given its path and the load as a callback, and the test stops here if the load waited.
    ASSERT_TRUE(ReturnsWithoutWaiting(fifo, [&loaded] { loaded = LoadWeaponDefinitions(); }));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(SystemMessages(),
              std::vector<std::string>{"ShowSystemMessage Error|Missle Weapon Definition File Not Found"});
}

// pair of files.
TEST_F(WeaponFilesTest, FailedLoadLeavesBothTablesAsTheyWere) {
    struct Case {
        const char* what;
        const char* missing;
        const char* message;
    };
    const Case kCases[] = {
        {"no combat file", "CWEAP.DEF", "ShowSystemMessage Error|Combat Weapon Definition File Not Found"},
        {"no missile file", "MWEAP.DEF", "ShowSystemMessage Error|Missle Weapon Definition File Not Found"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case first makes a good load from both files, so that there are contents the failed
        // load could damage.
        ClearWeaponTables();
        WriteFile("sysdefs", "MWEAP.DEF", MissileFile());
        WriteFile("sysdefs", "CWEAP.DEF", CombatFile());
        ASSERT_TRUE(LoadWeaponDefinitions());
        UnitClasses[2].value = 99;  // a mark the classes' refill would wipe
        // Copies of the whole tables are taken while they hold the good load.
        const auto missiles = MissileWeapons;
        const auto combat = CombatWeapons;

        // Other weapons in the file that is still there: none of them may come in.
        WriteFile("sysdefs", "MWEAP.DEF", std::string(kBow) + "\n$\n");
        WriteFile("sysdefs", "CWEAP.DEF", std::string(kLance) + "\n$\n");
        // One file is removed after both were replaced. In the first case the new missile file can
        // still be read; were it stored before the combat file was found missing, the count would
        // drop from 5 to 1.
        fs::remove(folder / "sysdefs" / c.missing);
        ui->Clear();
        EXPECT_FALSE(LoadWeaponDefinitions());
        EXPECT_EQ(SystemMessages(), std::vector<std::string>{c.message});
        EXPECT_EQ(MissileWeaponCount, 5);
        // Comparing the bytes of the whole table also covers the entries past the count, which the
        // count alone would not show.
        EXPECT_EQ(std::memcmp(&MissileWeapons, &missiles, sizeof missiles), 0);
        EXPECT_EQ(CombatWeaponCount, 2);
        EXPECT_EQ(std::memcmp(&CombatWeapons, &combat, sizeof combat), 0);
        EXPECT_EQ(UnitClasses[2].value, 99);
    }
}

TEST_F(WeaponFilesTest, MissingCombatFileAtStartUpLeavesTheTablesEmpty) {
    // The missile file is valid, yet none of its weapons may appear, because a load needs both
    // files before it changes anything.
    WriteFile("sysdefs", "MWEAP.DEF", MissileFile());
    EXPECT_FALSE(LoadWeaponDefinitions());
    EXPECT_EQ(SystemMessages(),
              std::vector<std::string>{"ShowSystemMessage Error|Combat Weapon Definition File Not Found"});
    EXPECT_EQ(MissileWeaponCount, 0);
    // The entry itself is checked as well as the count, since a weapon could have been written
    // without being counted.
    EXPECT_STREQ(MissileWeapons[kMissileCarbine].name, "");
    EXPECT_EQ(CombatWeaponCount, 0);
    EXPECT_EQ(UnitClassCount, 0);
    EXPECT_STREQ(UnitClasses[0].name, "");
}

TEST_F(WeaponFilesTest, NoDefinitionsFolder) {
    // The program folder exists but has no "sysdefs" in it. This is reported like a missing
    // missile file, the first of the two to be looked for.
    EXPECT_FALSE(LoadWeaponDefinitions());
    EXPECT_EQ(SystemMessages(),
              std::vector<std::string>{"ShowSystemMessage Error|Missle Weapon Definition File Not Found"});
}

}  // namespace
