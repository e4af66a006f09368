/*
 * Checks that WriteFileSafely replaces a file whole or leaves the old one as it was. The new
 * content goes to a temporary file in the same folder, which a rename then puts in place, so the
 * tests look at the folder's names as well as at the file's bytes. Failures are brought about with
 * a missing folder, a directory in the file's place and a limit on file size. The last test plants
 * leftover temporary files and checks which of them the next save removes.
 */
#include "files/safe_write.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class SafeWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time out of each other's
        // folder. The folder is emptied first, in case a stopped run left one of the same name.
        folder =
            fs::temp_directory_path() / ("varrowmark-write-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A file that can't be opened reads as empty, so a comparison with known bytes also fails when
    // the file is missing.
    static std::vector<uint8_t> Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Names starting with a dot are included, so leftover temporary files show up. The order of a
    // directory listing is unspecified, and callers that expect more than one name sort first.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        return names;
    }

    fs::path folder;
};

TEST_F(SafeWriteTest, ReplacesTheOldFileWholeAndKeepsItsPermissions) {
    const fs::path path = folder / "game.gme";
    // The old content is far longer than the new, so an overwrite in place that kept the tail
    // would show.
    const std::vector<uint8_t> old(3000, 7);
    ASSERT_TRUE(WriteFileSafely(path, old));
    ::chmod(path.c_str(), 0640);
    const std::vector<uint8_t> shorter = {1, 2, 3};
    ASSERT_TRUE(WriteFileSafely(path, shorter));
    EXPECT_EQ(Read(path), shorter);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), (std::vector<std::string>{"game.gme"}));
    // No data at all is a valid write and gives a file of 0 bytes, not a failure.
    ASSERT_TRUE(WriteFileSafely(path, {}));
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(SafeWriteTest, FailuresLeaveTheOldFileAndNoTemporary) {
    const fs::path path = folder / "game.gme";
    const std::vector<uint8_t> old = {9, 8, 7};
    ASSERT_TRUE(WriteFileSafely(path, old));
    fs::create_directories(folder / "taken");

    EXPECT_FALSE(WriteFileSafely(folder / "missing" / "game.gme", old));
    EXPECT_FALSE(WriteFileSafely(folder / "taken", old));
    EXPECT_TRUE(fs::is_directory(folder / "taken"));

    // A disk that fills during the write: the file-size limit makes the write fall short.
    rlimit kept{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &kept), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write return an error instead.
    auto* const keptHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = kept;
    // Just the soft limit is lowered, because a process without privileges can't raise a lowered
    // hard limit again.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked after limit and handler are restored. The limit holds for the
    // whole process, so a test report written to a file could run into it too.
    const bool written = WriteFileSafely(path, std::vector<uint8_t>(5000, 1));
    ::setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, keptHandler);
    EXPECT_FALSE(written);

    EXPECT_EQ(Read(path), old);
    auto names = Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"game.gme", "taken"}));
}

// A save killed between making its temporary file and the rename leaves that file behind. The next
// save of the same file removes those of processes that are gone, and this process's own; nothing else.
TEST_F(SafeWriteTest, NextSaveRemovesTheTemporariesOfKilledSaves) {
    // Yields the id of a process that no longer exists. The child leaves by _exit, which skips the
    // exit handlers it shares with the test program, and waitpid reaps it, since an unreaped child
    // still holds its id.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    // Builds the name a save gives its temporary file, such as .game.gme.4321.7.tmp for process
    // 4321 and number 7.
    const auto temporary = [](const std::string& target, long pid, int n) {
        return "." + target + "." + std::to_string(pid) + "." + std::to_string(n) + ".tmp";
    };
    const std::vector<std::string> stale = {
        temporary("game.gme", gone, 1), temporary("game.gme", gone, 7), temporary("game.gme", ::getpid(), 3),
        temporary("game.gme", 99999999999L, 1),  // past any pid
    };
    // The first name belongs to a living process and the second to another target. The rest each
    // miss the pattern in some part: a number absent or not numeric, no leading dot, or another
    // ending.
    std::vector<std::string> kept = {
        temporary("game.gme", ::getppid(), 2),  // a save of a program still running
        temporary("other.gme", gone, 1),        // another file's
        ".game.gme.12.tmp",
        ".game.gme.x.1.tmp",
        "game.gme.1.1.tmp",
        ".game.gme.1.2.bak",
        ".game.gme." + std::to_string(gone) + ".1.tmp.gme",
    };
    for (const std::string& name : stale) std::ofstream(folder / name) << "left";
    for (const std::string& name : kept) std::ofstream(folder / name) << "left";
    const std::string staleFolder = temporary("game.gme", gone, 9);
    fs::create_directory(folder / staleFolder);  // not a file of ours
    kept.push_back(staleFolder);

    ASSERT_TRUE(WriteFileSafely(folder / "game.gme", std::vector<uint8_t>{1, 2, 3}));
    kept.push_back("game.gme");
    auto names = Names();
    std::sort(names.begin(), names.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names, kept);
}

}  // namespace
