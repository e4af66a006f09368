#include "files/safe_write.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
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
        folder =
            fs::temp_directory_path() / ("varrowmark-write-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::vector<uint8_t> Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        return names;
    }

    fs::path folder;
};

TEST_F(SafeWriteTest, ReplacesTheOldFileWholeAndKeepsItsPermissions) {
    const fs::path path = folder / "game.gme";
    const std::vector<uint8_t> old(3000, 7);
    ASSERT_TRUE(WriteFileSafely(path, old));
    ::chmod(path.c_str(), 0640);
    const std::vector<uint8_t> shorter = {1, 2, 3};
    ASSERT_TRUE(WriteFileSafely(path, shorter));
    EXPECT_EQ(Read(path), shorter);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), (std::vector<std::string>{"game.gme"}));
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
    auto* const keptHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = kept;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteFileSafely(path, std::vector<uint8_t>(5000, 1));
    ::setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, keptHandler);
    EXPECT_FALSE(written);

    EXPECT_EQ(Read(path), old);
    auto names = Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"game.gme", "taken"}));
}

}  // namespace
