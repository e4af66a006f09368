// The readers and writers of the scenario and saved-game files held to files written out by hand,
// field by field, from the file tables (tests/support/golden_battle.cpp), not by the game's writers.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/saved_game.h"
#include "files/scenario_file.h"
#include "model/battle_state.h"
#include "support/golden_battle.h"
#include "support/saved_game_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// What the scenario reader makes of the bytes; the mismatches with the description, field by field.
std::vector<std::string> ReadScenarioMismatches(const GoldenFile& golden) {
    auto s = std::make_unique<ScenarioContents>();
    std::string error;
    if (!ParseScenario(golden.Bytes(), *s, error)) return {"refused: " + error};
    return GoldenMismatches(golden, ScenarioBindings(*s), GoldenScenarioAfterLoad());
}

// The scenario writer's bytes for the contents the description names, set without the reader.
std::vector<uint8_t> WrittenScenario(const GoldenFile& golden) {
    auto s = std::make_unique<ScenarioContents>();
    s->hexes.assign(6, HexRecord{});
    ApplyGolden(golden, ScenarioBindings(*s));
    return WriteScenario(*s);
}

class GoldenFilesTest : public SavedGameTest {
  protected:
    void SetUp() override {
        SavedGameTest::SetUp();
        WriteBytes(ScenarioFile(), GoldenScenario().Bytes());
        ASSERT_TRUE(LoadNewBattle(ScenarioFile()));
    }

    // Loads the bytes as a saved game; the mismatches of the tables with the description.
    std::vector<std::string> ReadSavedMismatches(const GoldenFile& golden) {
        WriteBytes(InSavedGames("golden.gme"), golden.Bytes());
        SaveGamePath = InSavedGames("golden.gme");
        if (ReadSavedGame() != SavedGameRead::Loaded) return {"refused"};
        return GoldenMismatches(golden, SavedGameBindings());
    }

    // The saved-game writer's bytes for the battle the description names, set without the reader.
    std::vector<uint8_t> WrittenSavedGame(const GoldenFile& golden) {
        ApplyGolden(golden, SavedGameBindings());
        // The writer copies the modifiers into row 19 of the turn's statistics.
        MoraleModifier[1] = TurnStatistics[kStatMoraleModifier][1];
        MoraleModifier[2] = TurnStatistics[kStatMoraleModifier][2];
        SaveGamePath = InSavedGames("written.gme");
        EXPECT_TRUE(WriteSavedGame());
        return ReadBytes(SaveGamePath);
    }
};

TEST(GoldenScenarioTest, ReaderTakesEveryFieldFromItsPlace) {
    EXPECT_EQ(Lines(ReadScenarioMismatches(GoldenScenario())), "");
}

TEST(GoldenScenarioTest, WriterGivesTheBytesOfTheDescription) {
    const GoldenFile golden = GoldenScenario();
    EXPECT_EQ(FirstDifference(golden, WrittenScenario(golden)), "");
}

TEST_F(GoldenFilesTest, Version201FileHasTheSizeOfTheLayout) {
    // 591 + (name + 1) + 74 x units + 6 x features + 16 x hexes + 14 x (replay count + 1).
    EXPECT_EQ(GoldenSavedGame(GoldenSavedLayout::Version201).Bytes().size(),
              591u + 11u + 74u * 2u + 6u * 1u + 16u * 6u + 14u * 3u);
    EXPECT_EQ(GoldenSavedGame(GoldenSavedLayout::Older).Bytes().size(),
              GoldenSavedGame(GoldenSavedLayout::Version201).Bytes().size() - 1);
}

TEST_F(GoldenFilesTest, ReaderTakesEveryFieldOfEachLayoutFromItsPlace) {
    const GoldenFile scenario = GoldenScenario();
    struct Case {
        const char* what;
        GoldenSavedLayout layout;
    };
    const Case kCases[] = {
        {"older, without a version byte", GoldenSavedLayout::Older},
        {"version 201", GoldenSavedLayout::Version201},
        {"ours, with the extension block", GoldenSavedLayout::Ours},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(LoadNewBattle(ScenarioFile()));  // the scenario's values again
        EXPECT_EQ(Lines(ReadSavedMismatches(GoldenSavedGame(c.layout))), "");
        EXPECT_EQ(MoraleModifier[1], 15);
        EXPECT_EQ(MoraleModifier[2], 70);
        EXPECT_EQ(TargetingMode, kTargetingNone);
        if (c.layout == GoldenSavedLayout::Ours) continue;
        // Without the block these come from the scenario.
        EXPECT_EQ(Units[1].men, scenario.Field("unit 1 men").number);
        EXPECT_EQ(Units[2].movePoints, scenario.Field("unit 2 movePoints").number);
        EXPECT_EQ(Units[2].commandRange, scenario.Field("unit 2 commandRange").number);
        EXPECT_EQ(Units[2].leaderRating, scenario.Field("unit 2 leaderRating").number);
        EXPECT_EQ(Units[1].victoryValue, scenario.Field("unit 1 victoryValue").number);
        EXPECT_EQ(Features[1].points, scenario.Field("feature 1 points").number);
        EXPECT_EQ(Hexes[3].caltrops, scenario.Field("hex 3 caltrops").number);
        EXPECT_EQ(Hexes[5].stakes, 2003);
    }
}

TEST_F(GoldenFilesTest, WriterGivesTheBytesOfTheDescription) {
    const std::vector<uint8_t> written = WrittenSavedGame(GoldenSavedGame(GoldenSavedLayout::Ours));
    EXPECT_EQ(FirstDifference(GoldenSavedGame(GoldenSavedLayout::Ours), written), "");

    // Fields 1 to 15 are those of a version-201 file, and without the version byte those of an older one.
    const GoldenFile base = GoldenSavedGame(GoldenSavedLayout::Version201);
    std::vector<uint8_t> prefix(written.begin(),
                                written.begin() + static_cast<ptrdiff_t>(base.Bytes().size()));
    EXPECT_EQ(FirstDifference(base, prefix), "");
    prefix.erase(prefix.begin() + 2);
    EXPECT_EQ(FirstDifference(GoldenSavedGame(GoldenSavedLayout::Older), prefix), "");
}

// A reader and a writer that both slipped two neighbouring fields of one type would still agree with
// each other; against the description each is caught.
TEST_F(GoldenFilesTest, SymmetricSlipOfFieldOrderIsCaught) {
    struct Case {
        const char* file;
        const char* field;  // swapped with the one after it
        const char* next;
    };
    const Case kCases[] = {
        {"scenario", "unit 1 men", "unit 1 morale"},       {"scenario", "hex 5 caltrops", "hex 5 stakes"},
        {"saved game", "unit 1 moved", "unit 1 attacked"}, {"saved game", "turn", "computer side"},
        {"saved game", "hex 5 caltrops", "hex 5 stakes"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.field);
        const bool scenario = std::string(c.file) == "scenario";
        const GoldenFile golden = scenario ? GoldenScenario() : GoldenSavedGame(GoldenSavedLayout::Ours);
        GoldenFile slipped = golden;
        slipped.SwapWithNext(c.field);

        // What a slipped writer would give is the slipped bytes: ours differ from them.
        const std::vector<uint8_t> written = scenario ? WrittenScenario(golden) : WrittenSavedGame(golden);
        EXPECT_EQ(FirstDifference(golden, written), "");
        EXPECT_NE(FirstDifference(slipped, written), "");

        // A slipped reader would take the slipped bytes for the description: ours reads both fields wrong.
        ASSERT_TRUE(LoadNewBattle(ScenarioFile()));
        const auto mismatches = scenario ? ReadScenarioMismatches(slipped) : ReadSavedMismatches(slipped);
        ASSERT_EQ(mismatches.size(), 2u) << Lines(mismatches);
        EXPECT_EQ(mismatches[0].rfind(std::string(c.field) + ":", 0), 0u) << mismatches[0];
        EXPECT_EQ(mismatches[1].rfind(std::string(c.next) + ":", 0), 0u) << mismatches[1];
    }
}

}  // namespace
