// The seeds of the file fuzzers are files the readers accept, so that fuzzing starts from inside the
// formats. A failure here means a format changed: write the seeds again with fuzz_seed_writer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "files/recent_games.h"
#include "files/saved_game_format.h"
#include "fuzz/fuzz_battle.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Seeds(const char* corpus) {
    std::vector<fs::path> seeds;
    for (const auto& entry : fs::directory_iterator(fs::path(VARROWMARK_FUZZ_CORPUS) / corpus)) {
        seeds.push_back(entry.path());
    }
    return seeds;
}

std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FuzzSeedsTest, SavedGameSeedsAreAcceptedByTheReader) {
    const auto seeds = Seeds("saved_game");
    EXPECT_GE(seeds.size(), 4u);
    for (const fs::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        const auto bytes = Bytes(seed);
        auto scenario = MakeFuzzScenario();
        auto state = std::make_unique<SavedGameState>();
        SavedGameHeader header;
        std::string error;
        ASSERT_TRUE(ParseSavedGameHeader(bytes, header, error)) << error;
        EXPECT_EQ(header.scenarioName, kFuzzScenarioName);
        EXPECT_TRUE(ParseSavedGameBody(bytes, header, *scenario, *state, error)) << error;
    }
}

TEST(FuzzSeedsTest, RecentGamesSeedsAreAcceptedByTheReader) {
    const auto seeds = Seeds("recent_games");
    EXPECT_GE(seeds.size(), 3u);
    for (const fs::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        std::vector<std::string> paths;
        EXPECT_TRUE(ParseRecentGames(Bytes(seed), paths));
    }
}

}  // namespace
