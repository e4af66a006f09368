/*
 * Checks how the list of recently saved games is kept in step in three places: the slots of
 * RecentGames with RecentGameCount, the bytes of game.lst, and the last ShowRecentGames call the
 * test ui recorded. Saves go in through AddRecentGame or the fixture's SaveAs, while damaged or
 * odd list files are written by hand and read by LoadRecentGamesList. Paths must name files that
 * exist, because an entry whose file is gone is left out of the list in memory. The count is a
 * global, so several tests set it to a wrong value first to see that a load replaces it.
 */
#include "files/recent_games.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/saved_game.h"
#include "model/battle_state.h"
#include "support/fifo_wait.h"
#include "support/saved_game_fixture.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

class RecentGamesTest : public SavedGameTest {
protected:
    // A saved game that exists, by its short name.
    std::string Game(const std::string& name) {
        // One byte of content is enough, since the list accepts a path by its file and not by a
        // valid game inside. A file that is already there keeps its bytes.
        const fs::path path = InSavedGames(name);
        if (!fs::exists(path)) WriteBytes(path, {1});
        return path.string();
    }
    // Entries sit in slots 1 to RecentGameCount, so slot 0 is stepped over. With a count of 0 both
    // ends are the same and the result is empty.
    std::vector<std::string> Listed() const {
        return std::vector<std::string>(RecentGames.begin() + 1, RecentGames.begin() + 1 + RecentGameCount);
    }
    // Builds the text of the recorded menu call. An empty list gives the bare word with no space
    // after it.
    std::string MenuCall(const std::vector<std::string>& paths) const {
        std::string line = "ShowRecentGames";
        for (const std::string& p : paths) line += " " + p;
        return line;
    }
    fs::path ListFile() const { return folder / "game.lst"; }
};

TEST_F(RecentGamesTest, FirstSaveCreatesTheListHoldingItsPath) {
    const std::string a = Game("a.gme");
    AddRecentGame(a);
    // The list file is one count byte, then each path followed by a zero byte.
    Bytes expected = {1};
    expected.insert(expected.end(), a.begin(), a.end());
    expected.push_back(0);
    EXPECT_EQ(ReadBytes(ListFile()), expected);
    EXPECT_EQ(Listed(), (std::vector<std::string>{a}));
    EXPECT_EQ(ui->calls.back(), MenuCall({a}));
}

TEST_F(RecentGamesTest, OrderRules) {
    std::vector<std::string> g;
    for (const char* name : {"1.gme", "2.gme", "3.gme", "4.gme", "5.gme", "6.gme", "A.gme"})
        g.push_back(Game(name));
    // Built with InSavedGames, which leaves the creation of the file to the Game call inside the
    // table below. That call runs while the table is built, so a.gme exists before the first step.
    const std::string lowerA = InSavedGames("a.gme").string();
    struct Step {
        const char* what;
        std::string add;
        const char* removeFirst;  // a saved game deleted before the save, or nullptr
        std::vector<std::string> listed;
    };
    // The steps build on each other: each starts from the list the one before it left, so rows
    // can't be reordered or removed alone. In the last row g[6] is already listed and keeps its
    // place, while 6.gme, which is g[5], falls out and leaves four entries.
    const Step kSteps[] = {
        {"first", g[0], nullptr, {g[0]}},
        {"second goes first", g[1], nullptr, {g[1], g[0]}},
        {"same name does not move", g[0], nullptr, {g[1], g[0]}},
        {"five", g[2], nullptr, {g[2], g[1], g[0]}},
        {"five", g[3], nullptr, {g[3], g[2], g[1], g[0]}},
        {"five", g[4], nullptr, {g[4], g[3], g[2], g[1], g[0]}},
        {"the sixth drops the oldest", g[5], nullptr, {g[5], g[4], g[3], g[2], g[1]}},
        {"letter case makes another entry", g[6], nullptr, {g[6], g[5], g[4], g[3], g[2]}},
        {"letter case makes another entry", Game("a.gme"), nullptr, {lowerA, g[6], g[5], g[4], g[3]}},
        {"a deleted game drops out", g[6], "6.gme", {lowerA, g[6], g[4], g[3]}},
    };
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.what);
        if (s.removeFirst != nullptr) fs::remove(InSavedGames(s.removeFirst));
        AddRecentGame(s.add);
        EXPECT_EQ(Listed(), s.listed);
        EXPECT_EQ(ui->calls.back(), MenuCall(s.listed));
    }
    // The file written by that save still names the deleted game; the next write drops it.
    std::vector<std::string> inFile;
    ASSERT_TRUE(ParseRecentGames(ReadBytes(ListFile()), inFile));
    EXPECT_EQ(inFile, (std::vector<std::string>{lowerA, g[6], g[5], g[4], g[3]}));
    // g[3] is already last, so the order stays. The save still writes the file anew from the list
    // in memory, which has lost 6.gme, and the count in the file goes from five to four.
    AddRecentGame(g[3]);
    ASSERT_TRUE(ParseRecentGames(ReadBytes(ListFile()), inFile));
    EXPECT_EQ(inFile, (std::vector<std::string>{lowerA, g[6], g[4], g[3]}));
}

TEST_F(RecentGamesTest, ListsThatEndEarlyOrOverflowARoomAreNotUsed) {
    const std::string a = Game("a.gme");
    const std::string b = Game("b.gme");
    // Pads the name so that the whole path comes to 255 characters, the longest that is accepted.
    // The assertion below guards the sum, since the length of the folder's path differs between
    // machines.
    const std::string longest = Game(std::string(255 - InSavedGames("").string().size(), 'x'));
    ASSERT_EQ(longest.size(), 255u);
    // The count is passed apart from the paths, so a case can claim more or fewer entries than it
    // holds.
    auto list = [](int count, std::vector<std::string> paths) {
        Bytes bytes = {static_cast<uint8_t>(count)};
        for (const std::string& p : paths) {
            bytes.insert(bytes.end(), p.begin(), p.end());
            bytes.push_back(0);
        }
        return bytes;
    };
    struct Case {
        const char* what;
        Bytes file;
        std::vector<std::string> listed;
    };
    // A fault in one entry empties the whole list: in "a path past its room" the first path is
    // good, yet the 256 characters of the second leave nothing. A missing file costs just its own
    // entry, and the rest close up. In "only five are read" the count says 7 and six paths follow,
    // which does not count as ending early because reading stops after five. Repeated paths in the
    // file are kept as they are.
    const Case kCases[] = {
        {"empty file", {}, {}},
        {"no entries", list(0, {a}), {}},
        {"two of two", list(2, {a, b}), {a, b}},
        {"bytes after the last are ignored", list(1, {a, b}), {a}},
        {"a path of 255 characters", list(2, {longest, a}), {longest, a}},
        {"ends early", list(3, {a, b}), {}},
        {"last path without its end",
         [&] {
             Bytes bytes = list(2, {a, b});
             bytes.pop_back();
             return bytes;
         }(),
         {}},
        {"a path past its room", list(2, {a, longest + "y"}), {}},
        {"missing files are skipped", list(3, {"/nowhere/x.gme", a, "/nowhere/y.gme"}), {a}},
        {"only five are read", list(7, {a, a, a, a, b, "no end"}), {a, a, a, a, b}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        WriteBytes(ListFile(), c.file);
        // A leftover count shows whether a refused list is really emptied or just left alone.
        RecentGameCount = 3;
        LoadRecentGamesList();
        EXPECT_EQ(Listed(), c.listed);
        EXPECT_EQ(ui->calls.back(), MenuCall(c.listed));
    }
    fs::remove(ListFile());
    LoadRecentGamesList();
    EXPECT_EQ(RecentGameCount, 0);
    // The recorded calls are not cleared anywhere in this test, so this covers the damaged lists
    // above as well as the missing file.
    EXPECT_TRUE(ui->CallsStartingWith("ShowSystemMessage").empty());
}

TEST_F(RecentGamesTest, OnlySavesUnderANameChangeTheList) {
    const fs::path first = SaveAs("first.gme");
    ASSERT_EQ(Listed(), (std::vector<std::string>{first.string()}));
    const fs::path second = SaveAs("second.gme");
    EXPECT_EQ(Listed(), (std::vector<std::string>{second.string(), first.string()}));
    // The bytes are kept to show that neither the PBEM save nor the two loads below touch the list
    // file. Loading first.gme does not move it to the front either.
    const Bytes file = ReadBytes(ListFile());

    SavePBEMAndStop();
    ASSERT_TRUE(LoadGameFile(first, false));
    ASSERT_TRUE(LoadGameFile(PbemFilePath(), true));
    EXPECT_EQ(ReadBytes(ListFile()), file);
    EXPECT_EQ(Listed(), (std::vector<std::string>{second.string(), first.string()}));
}

TEST_F(RecentGamesTest, ListThatCannotBeWrittenShowsNoMessage) {
    fs::create_directories(ListFile());  // a folder where the file should be
    AddRecentGame(Game("a.gme"));
    EXPECT_TRUE(ui->CallsStartingWith("ShowSystemMessage").empty());
    // The path just added does not stay in memory when the list could not be written.
    EXPECT_EQ(RecentGameCount, 0);
    EXPECT_EQ(ui->calls.back(), "ShowRecentGames");
}

// A FIFO, a device or a folder named in the list is no saved game: it is passed over at once, and a
// FIFO that no program writes never holds up the start of the game.
TEST_F(RecentGamesTest, PathsThatAreNotRegularFilesAreSkippedWithoutWaiting) {
    const std::string a = Game("a.gme");
    const std::string b = Game("b.gme");
    const fs::path fifo = InSavedGames("fifo.gme");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folderGame = InSavedGames("folder.gme");
    fs::create_directories(folderGame);
    Bytes list = {5};
    // The three odd paths come first, so a loader that gave up at one of them would miss a and b.
    for (const std::string& p : {fifo.string(), std::string("/dev/null"), folderGame.string(), a, b}) {
        list.insert(list.end(), p.begin(), p.end());
        list.push_back(0);
    }
    WriteBytes(ListFile(), list);

    // Opening a FIFO for reading normally blocks until some program opens it for writing, so a
    // plain call could hang the whole test run.
    ASSERT_TRUE(ReturnsWithoutWaiting(fifo, [] { LoadRecentGamesList(); }));
    EXPECT_EQ(Listed(), (std::vector<std::string>{a, b}));
}

TEST_F(RecentGamesTest, ListThatIsAFifoIsAnEmptyListAtOnce) {
    ASSERT_EQ(::mkfifo(ListFile().c_str(), 0600), 0);
    RecentGameCount = 2;
    ASSERT_TRUE(ReturnsWithoutWaiting(ListFile(), [] { LoadRecentGamesList(); }));
    EXPECT_EQ(RecentGameCount, 0);
    EXPECT_TRUE(ui->CallsStartingWith("ShowSystemMessage").empty());
}

TEST_F(RecentGamesTest, PathsPastTheRoomAreNotListed) {
    const std::string a = Game("a.gme");
    AddRecentGame(a);
    // With the slash the path has 301 characters, past the limit of 255. The entry already listed
    // must survive.
    AddRecentGame("/" + std::string(300, 'p'));
    EXPECT_EQ(Listed(), (std::vector<std::string>{a}));
}

}  // namespace
