#include "files/saved_game.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/recent_games.h"
#include "files/saved_game_format.h"
#include "files/scenario_file.h"
#include "rules/battle_commands.h"
#include "rules/battle_end.h"
#include "files/symbol_sets.h"
#include "model/battle_state.h"
#include "rules/replay_log.h"
#include "support/battle_snapshot.h"
#include "support/fifo_wait.h"
#include "support/saved_game_fixture.h"
#include "support/test_scenario.h"

namespace {

namespace fs = std::filesystem;

// The length of fields 1 to 15, the base layout, of a version-201 file.
size_t BaseLayoutSize(size_t nameLength, int32_t units, int32_t features, int32_t hexes,
                      int32_t replayCount) {
    return 591 + (nameLength + 1) + 74 * units + 6 * features + 16 * hexes + 14 * (replayCount + 1);
}

// The extension block: tag, version, length, three counts, then 6 numbers a unit, 3 a feature, 4 a hex.
size_t ExtensionSize(int32_t units, int32_t features, int32_t hexes) {
    return 4 + 1 + 4 + 6 + 12 * units + 6 * features + 8 * hexes;
}

TEST_F(SavedGameTest, SaveAndLoadGiveBackTheBattleExactly) {
    PlayABit();
    TargetingMode = kTargetingFire;
    const fs::path path = SaveAs("battle.gme");
    const auto expected = CaptureBattle();

    DisturbBattle();
    ui->Clear();
    ASSERT_TRUE(LoadGameFile(path, false));

    ExpectSameBattle(*expected, *CaptureBattle(), Compare::AfterLoad);
    EXPECT_EQ(TargetingMode, kTargetingNone);
    EXPECT_EQ(SaveGamePath, path);
    EXPECT_EQ(NeedsSaveAs, 0);
    EXPECT_TRUE(MapActive);
    EXPECT_TRUE(BattleRunning);
    EXPECT_EQ(ui->calls.back(), "SetCursor 0");
    for (const char* call :
         {"SetControlEnabled SaveGameFile 1", "SetControlEnabled SaveGameAs 1", "ShowBattleDisplay 1",
          "ShowSelection 5 1", "EnableTurnControls 1", "SetSidePanelLabels"}) {
        EXPECT_TRUE(ui->Called(call)) << call;
    }
}

TEST_F(SavedGameTest, PlayByEmailFileGivesBackTheBattleAndStopsIt) {
    PlayABit();
    PlayByEmail = 1;
    ComputerSide = kComputerNeither;
    SavePBEMAndStop();

    EXPECT_EQ(ui->CallsStartingWith("ShowMsgBox"),
              (std::vector<std::string>{"ShowMsgBox PBEM File Saved.|1 13 0 116"}));
    EXPECT_FALSE(BattleRunning);
    EXPECT_TRUE(MapActive);
    EXPECT_TRUE(ui->Called("DisableBattleControls 0"));
    EXPECT_EQ(SaveGamePath, folder / "saved games" / "QTN2.pbm");
    EXPECT_TRUE(ui->CallsStartingWith("ShowRecentGames").empty());
    EXPECT_FALSE(fs::exists(folder / "game.lst"));
    EXPECT_EQ(NeedsSaveAs, 1);

    const auto expected = CaptureBattle();
    DisturbBattle();
    ui->Clear();
    ASSERT_TRUE(LoadGameFile(PbemFilePath(), true));
    ExpectSameBattle(*expected, *CaptureBattle(), Compare::AfterLoad);
    EXPECT_TRUE(BattleRunning);
    // The next segment begins on its own: the saved selection is not shown again.
    EXPECT_TRUE(ui->CallsStartingWith("ShowSelection").empty());
}

TEST_F(SavedGameTest, Version201FileHasTheBaseLayoutSizeThenTheExtensionBlock) {
    const int32_t kReplayCounts[] = {0, 4, kReplayLogRoom};
    for (const int32_t count : kReplayCounts) {
        SCOPED_TRACE(count);
        ClearReplayLog();
        for (int32_t i = 0; i < count; ++i) AppendReplayEvent(1 + i % 6, kReplayRally, 0, 0, 0, 0, i % 2);
        const auto bytes = ReadBytes(SaveAs("sized.gme"));
        const size_t base = BaseLayoutSize(std::string("ZAR000.k7s").size(), 6, 3, HexCount, count);
        ASSERT_EQ(bytes.size(), base + ExtensionSize(6, 3, HexCount));
        EXPECT_EQ(bytes[2], 201);
        EXPECT_EQ(std::string(bytes.begin() + static_cast<ptrdiff_t>(base),
                              bytes.begin() + static_cast<ptrdiff_t>(base) + 4),
                  "VRMX");
    }
}

// Files of the base layout alone (as written before the extension block) load; the fields that
// only the block carries then have their scenario values.
TEST_F(SavedGameTest, BaseLayoutFilesLoadWithTheScenarioValuesOfTheExtraFields) {
    const auto scenario = CaptureBattle();
    PlayABit();
    auto bytes = ReadBytes(SaveAs("full.gme"));
    auto expected = CaptureBattle();
    for (int32_t i = 1; i <= UnitCount; ++i) {
        for (int32_t UnitRecord::*field : kExtensionUnitFields)
            expected->units[i].*field = scenario->units[i].*field;
    }
    for (int32_t i = 1; i <= FeatureCount; ++i) {
        for (int32_t FeatureRecord::*field : kExtensionFeatureFields) {
            expected->features[i].*field = scenario->features[i].*field;
        }
    }
    for (size_t h = 0; h < expected->hexes.size(); ++h) {
        HexRecord& hex = expected->hexes[h];
        const HexRecord& original = scenario->hexes[h];
        hex.caltrops = original.caltrops;
        hex.stakes = original.stakes;
        // The zones are not the scenario's: the selection that the load makes again rebuilds them.
    }
    bytes.resize(BaseLayoutSize(10, 6, 3, HexCount, ReplayLogCount));
    std::vector<uint8_t> older = bytes;
    older.erase(older.begin() + 2);  // no version byte: the name follows the stamp
    std::vector<uint8_t> stray = bytes;
    stray.insert(stray.end(), {'V', 'R', 'X'});  // not the tag, nor the beginning of one
    std::vector<uint8_t> notTheTag = bytes;
    notTheTag.insert(notTheTag.end(), {'V', 'R', 'M', 'Y', 1, 0, 0, 0, 9});

    struct Case {
        const char* what;
        const std::vector<uint8_t>& bytes;
    };
    const Case kCases[] = {
        {"version 201", bytes},
        {"older, no version byte", older},
        {"three stray bytes after field 15", stray},
        {"four bytes after field 15 that are not the tag", notTheTag},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        WriteBytes(InSavedGames("base.gme"), c.bytes);
        DisturbBattle();
        ASSERT_TRUE(LoadGameFile(InSavedGames("base.gme"), false));
        ExpectSameBattle(*expected, *CaptureBattle(), Compare::AfterLoad);
    }
}

// A later block version may append values of its own; this reader takes the ones it knows.
TEST_F(SavedGameTest, LaterExtensionBlockIsReadForTheValuesItShares) {
    PlayABit();
    auto bytes = ReadBytes(SaveAs("later.gme"));
    const auto expected = CaptureBattle();
    const size_t block = BaseLayoutSize(10, 6, 3, HexCount, ReplayLogCount);
    bytes.at(block + 4) = 2;
    bytes.at(block + 8) += 3;  // the payload's length, low byte
    bytes.insert(bytes.end(), {7, 7, 7});
    bytes.insert(bytes.end(), {'m', 'o', 'r', 'e'});  // and what follows the block is not read
    WriteBytes(InSavedGames("later.gme"), bytes);
    DisturbBattle();
    ASSERT_TRUE(LoadGameFile(InSavedGames("later.gme"), false));
    ExpectSameBattle(*expected, *CaptureBattle(), Compare::AfterLoad);
}

TEST_F(SavedGameTest, VersionBytesOfTwoHundredOrMoreOtherThan201AreRefused) {
    PlayABit();
    const auto good = ReadBytes(SaveAs("good.gme"));
    const auto before = CaptureBattle();
    for (const uint8_t version : {200, 202, 255}) {
        SCOPED_TRACE(version);
        auto bytes = good;
        bytes[2] = version;
        WriteBytes(InSavedGames("v.gme"), bytes);
        ui->Clear();
        EXPECT_FALSE(LoadGameFile(InSavedGames("v.gme"), false));
        EXPECT_EQ(ui->CallsStartingWith("ShowSystemMessage"),
                  (std::vector<std::string>{
                      "ShowSystemMessage Warning|Could not read saved game file v.gme: version " +
                      std::to_string(version) + " is not one this game reads."}));
        ExpectSameBattle(*before, *CaptureBattle(), Compare::Everything);
    }
}

TEST_F(SavedGameTest, MoraleModifierAboveSeventyComesBackAsThirty) {
    struct Case {
        int32_t saved;
        int32_t loaded;
    };
    const Case kCases[] = {{0, 0}, {-5, -5}, {70, 70}, {71, 30}, {500, 30}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.saved);
        MoraleModifier = {9, c.saved, 0};
        const fs::path path = SaveAs("morale.gme");
        EXPECT_EQ(TurnStatistics[kStatMoraleModifier][1], c.saved);  // the writer's copy stays
        MoraleModifier = {9, 1, 1};
        ASSERT_TRUE(LoadGameFile(path, false));
        EXPECT_EQ(MoraleModifier[1], c.loaded);
        EXPECT_EQ(MoraleModifier[2], 0);
        EXPECT_EQ(MoraleModifier[0], 9);
    }
}

// The scenario load gives readiness 0 on a camp and 100 elsewhere; a saved game keeps its own.
TEST_F(SavedGameTest, ReadinessIsTheSavedOneNotTheScenarioRule) {
    Units[1].readiness = 50;  // in its camp
    Units[3].readiness = 75;  // out of camp
    Units[4].readiness = 0;
    const fs::path path = SaveAs("ready.gme");
    ASSERT_TRUE(LoadGameFile(path, false));
    EXPECT_EQ(Units[1].readiness, 50);
    EXPECT_EQ(Units[3].readiness, 75);
    EXPECT_EQ(Units[4].readiness, 0);
}

TEST_F(SavedGameTest, ChangedScenarioIsRefusedWithTheFourLineWarningAndTheBattleStays) {
    PlayABit();
    const fs::path path = SaveAs("stamped.gme");
    auto changed = MakeTestScenario();
    changed->stamp = kTestStamp + 1;
    WriteBytes(ScenarioFile(), WriteScenario(*changed));
    const auto before = CaptureBattle();
    ui->Clear();

    EXPECT_FALSE(LoadGameFile(path, false));
    EXPECT_EQ(ui->CallsStartingWith("ShowSystemMessage"),
              (std::vector<std::string>{"ShowSystemMessage Warning|"
                                        "QTN 2 has determined that the battle scenario from which\r"
                                        "this saved game was derived has been modified and no longer\r"
                                        "matches the saved game file. As such, the saved game file cannot\r"
                                        "be loaded.\r"}));
    ExpectSameBattle(*before, *CaptureBattle(), Compare::Everything);
    EXPECT_TRUE(ui->CallsStartingWith("ShowBattleDisplay").empty());
    EXPECT_EQ(ui->calls.back(), "SetCursor 0");
}

TEST_F(SavedGameTest, FilesThatCannotBeOpenedChangeNothing) {
    PlayABit();
    const fs::path path = SaveAs("kept.gme");
    const fs::path keptPath = SaveGamePath;
    struct Case {
        const char* what;
        fs::path file;
        bool removeScenario;
        const char* message;
    };
    const Case kCases[] = {
        {"no saved game", InSavedGames("missing.gme"), false, "Could not open selected file."},
        {"no scenario", path, true, "Could not open QTN 2 Battle file."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        if (c.removeScenario) fs::remove(ScenarioFile());
        const auto before = CaptureBattle();
        ui->Clear();
        SaveGamePath = c.file;
        EXPECT_EQ(ReadSavedGame(), SavedGameRead::NotOpened);
        SaveGamePath = keptPath;
        EXPECT_FALSE(LoadGameFile(c.file, false));
        EXPECT_EQ(ui->CallsStartingWith("ShowSystemMessage"),
                  (std::vector<std::string>(2, std::string("ShowSystemMessage Warning|") + c.message)));
        ExpectSameBattle(*before, *CaptureBattle(), Compare::Everything);
    }
}

// Only a regular file is a saved game or a scenario: a FIFO, a device or a folder is refused at once
// as a file that cannot be opened, and nothing waits for a FIFO's writer.
TEST_F(SavedGameTest, FifoDeviceOrFolderIsNoSavedGameNorScenario) {
    PlayABit();
    const fs::path own = SaveAs("own.gme");
    const auto before = CaptureBattle();
    const fs::path fifo = InSavedGames("fifo.gme");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(InSavedGames("folder.gme"));
    struct Case {
        const char* what;
        fs::path path;
    };
    const Case kCases[] = {
        {"a FIFO", fifo},
        {"a device", "/dev/zero"},
        {"a folder", InSavedGames("folder.gme")},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ui->Clear();
        bool loaded = true;
        ASSERT_TRUE(ReturnsWithoutWaiting(fifo, [&] { loaded = LoadGameFile(c.path, false); }));
        EXPECT_FALSE(loaded);
        EXPECT_EQ(ui->CallsStartingWith("ShowSystemMessage"),
                  (std::vector<std::string>{"ShowSystemMessage Warning|Could not open selected file."}));
        EXPECT_EQ(SaveGamePath, own);
    }

    fs::remove(ScenarioFile());
    ASSERT_EQ(::mkfifo(ScenarioFile().c_str(), 0600), 0);
    ui->Clear();
    bool loaded = true;
    ASSERT_TRUE(ReturnsWithoutWaiting(ScenarioFile(), [&] { loaded = LoadGameFile(own, false); }));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(ui->CallsStartingWith("ShowSystemMessage"),
              (std::vector<std::string>{"ShowSystemMessage Warning|Could not open QTN 2 Battle file."}));
    ExpectSameBattle(*before, *CaptureBattle(), Compare::Everything);
}

// However a load fails once "Loading Battle..." and the progress bar are up, both go again.
TEST_F(SavedGameTest, FailedLoadTakesAwayTheProgressBarAndLoadingText) {
    PlayABit();
    const fs::path path = SaveAs("shown.gme");
    const auto good = ReadBytes(path);
    const auto scenario = WriteScenario(*MakeTestScenario());
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const Case kCases[] = {
        {"scenario that cannot be opened", [&] { fs::remove(ScenarioFile()); }},
        {"damaged scenario",
         [&] { WriteBytes(ScenarioFile(), std::vector<uint8_t>(scenario.begin(), scenario.begin() + 100)); }},
        {"changed scenario",
         [&] {
             auto changed = MakeTestScenario();
             changed->stamp = kTestStamp + 1;
             WriteBytes(ScenarioFile(), WriteScenario(*changed));
         }},
        {"damaged saved game", [&] { WriteBytes(path, std::vector<uint8_t>(good.begin(), good.end() - 3)); }},
        {"symbol sets that fail", [] { SymbolSetsLoaded = false; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        WriteBytes(ScenarioFile(), scenario);
        WriteBytes(path, good);
        SymbolSetsLoaded = true;
        c.spoil();
        ui->Clear();
        EXPECT_FALSE(LoadGameFile(path, false));
        EXPECT_TRUE(ui->Called("SetTerrainPanelText Loading Battle..."));
        EXPECT_EQ(ui->CallsStartingWith("SetLoadProgress").back(), "SetLoadProgress 0 0");
        EXPECT_EQ(ui->CallsStartingWith("SetTerrainPanelText").back(), "SetTerrainPanelText ");
    }
}

TEST(ScenarioNameTest, OnlyBareNamesOfTheScenariosFolderAreAccepted) {
    struct Case {
        std::string name;
        bool accepted;
    };
    const Case kCases[] = {
        {"ZAR000.k7s", true},
        {std::string(95, 'a'), true},
        {std::string(96, 'a'), false},
        {"", false},
        {".", true},  // a bare name; no such scenario file can be opened
        {"..", false},
        {"../ZAR000.k7s", false},
        {"..ZAR000.k7s", false},
        {"saved games/x.k7s", false},
        {"/etc/passwd", false},
        {"scenarios\\ZAR000.k7s", false},
        {"C:ZAR000.k7s", false},
        {"ZAR\n000.k7s", false},
        {"ZAR\x7f.k7s", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsBareScenarioName(c.name), c.accepted);
    }
}

// The name is checked before any scenario is read: "Loading Battle..." never shows.
TEST_F(SavedGameTest, NameOutsideTheScenariosFolderIsRefusedBeforeReadingIt) {
    auto bytes = ReadBytes(SaveAs("named.gme"));
    const std::string name = "ZAR000.k7s";
    const std::string other = "../scenarios/ZAR000.k7s";
    bytes.erase(bytes.begin() + 3, bytes.begin() + 3 + static_cast<ptrdiff_t>(name.size()));
    bytes.insert(bytes.begin() + 3, other.begin(), other.end());
    WriteBytes(InSavedGames("named.gme"), bytes);
    const auto before = CaptureBattle();
    ui->Clear();

    EXPECT_FALSE(LoadGameFile(InSavedGames("named.gme"), false));
    EXPECT_TRUE(
        ui->Called("ShowSystemMessage Warning|Could not read saved game file named.gme: "
                   "\"../scenarios/ZAR000.k7s\" is not a scenario of the scenarios folder."));
    EXPECT_FALSE(ui->Called("SetTerrainPanelText Loading Battle..."));
    ExpectSameBattle(*before, *CaptureBattle(), Compare::Everything);
}

TEST_F(SavedGameTest, SymbolSetsThatFailLeaveTheBattleOnShow) {
    const fs::path path = SaveAs("sets.gme");
    SaveGamePath = folder / "saved games" / "own.gme";
    SymbolSetsLoaded = false;  // and no set files in the scenarios folder
    const auto before = CaptureBattle();
    ui->Clear();
    EXPECT_FALSE(LoadGameFile(path, false));
    EXPECT_FALSE(ui->CallsStartingWith("ShowSystemMessage Warning").empty());
    ExpectSameBattle(*before, *CaptureBattle(), Compare::Everything);
}

TEST_F(SavedGameTest, SaveUnderANameMakesItTheBattlesFile) {
    const fs::path path = SaveAs("own.gme");
    EXPECT_EQ(SaveGamePath, path);
    EXPECT_EQ(NeedsSaveAs, 0);
    EXPECT_TRUE(ui->Called("SetControlEnabled SaveGameFile 1"));
    EXPECT_TRUE(ui->Called("ChooseFileToSave 1 " + (folder / "saved games").string()));
    EXPECT_EQ(RecentGameCount, 1);
    EXPECT_EQ(RecentGames[1], path.string());

    // Save Game then writes the same file without a dialog.
    Units[5].moved = 1;
    ui->Clear();
    ASSERT_TRUE(SaveGame(false));
    EXPECT_TRUE(ui->CallsStartingWith("ChooseFileToSave").empty());
    Units[5].moved = 0;
    ASSERT_TRUE(LoadGameFile(path, false));
    EXPECT_EQ(Units[5].moved, 1);
}

TEST_F(SavedGameTest, CancelledSaveAsDoesNothing) {
    EXPECT_FALSE(SaveGameAs());
    EXPECT_EQ(ui->calls,
              (std::vector<std::string>{"ChooseFileToSave 1 " + (folder / "saved games").string()}));
    EXPECT_EQ(NeedsSaveAs, 1);
    EXPECT_TRUE(fs::is_empty(folder / "saved games"));
}

// A save that cannot be written keeps the old file, the battle's own file, NeedsSaveAs and the recent
// games as they were, and shows the one message.
TEST_F(SavedGameTest, FailedSaveChangesNothingButTheMessage) {
    const fs::path own = SaveAs("own.gme");
    const auto ownBytes = ReadBytes(own);
    fs::create_directories(InSavedGames("a folder.gme"));
    struct Case {
        const char* what;
        fs::path target;
    };
    const Case kCases[] = {
        {"no such folder", folder / "gone" / "x.gme"},
        {"a folder of that name", InSavedGames("a folder.gme")},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        NeedsSaveAs = 1;
        Units[5].moved = 1;
        ui->Clear();
        ui->filesToSave.push_back(c.target.string());
        EXPECT_FALSE(SaveGameAs());
        EXPECT_EQ(ui->CallsStartingWith("ShowSystemMessage"),
                  (std::vector<std::string>{"ShowSystemMessage Warning|Could not write selected file."}));
        EXPECT_TRUE(ui->CallsStartingWith("ShowRecentGames").empty());
        EXPECT_FALSE(ui->Called("SetControlEnabled SaveGameFile 1"));
        EXPECT_EQ(NeedsSaveAs, 1);
        EXPECT_EQ(SaveGamePath, own);
        EXPECT_EQ(RecentGameCount, 1);
        EXPECT_EQ(ReadBytes(own), ownBytes);
        EXPECT_TRUE(fs::is_directory(InSavedGames("a folder.gme")));
    }
    // Nothing half-written is left behind.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder / "saved games"))
        names.push_back(entry.path().filename());
    EXPECT_EQ(names.size(), 2u);
}

TEST_F(SavedGameTest, FailedPlayByEmailSaveShowsOnlyTheErrorAndTheBattleGoesOn) {
    const fs::path own = SaveAs("own.gme");
    fs::remove_all(folder / "saved games");
    ui->Clear();
    SavePBEMAndStop();
    EXPECT_EQ(ui->calls,
              (std::vector<std::string>{"ShowSystemMessage Warning|Could not write selected file."}));
    EXPECT_TRUE(BattleRunning);
    EXPECT_EQ(SaveGamePath, own);
}

}  // namespace

// A file holding a battle that had already ended (written before ended battles were refused, or by
// hand) is shown as it ended: it does not run again and cannot be saved, normally or by e-mail.
TEST_F(SavedGameTest, AnEndedBattleLoadedStaysEndedAndDoesNotRun) {
    BattleResult = kResultDraw;
    const fs::path path = SaveAs("ended.gme");
    BattleResult = kResultNone;

    for (const bool pbem : {false, true}) {
        SCOPED_TRACE(pbem);
        ui->Clear();
        ASSERT_TRUE(pbem ? LoadPbemGame(path) : LoadGameFile(path, false));
        EXPECT_TRUE(MapActive);
        EXPECT_FALSE(BattleRunning);
        EXPECT_TRUE(BattleHasEnded());
        EXPECT_EQ(SelectedUnit, 0);
        for (const char* call : {"DisableBattleControls 1", "EnableTurnControls 0", "SetControlEnabled SaveGameFile 0",
                                 "SetControlEnabled SaveGameAs 0", "SetTurnPanelText Result: Draw"}) {
            EXPECT_TRUE(ui->Called(call)) << call;
        }
        EXPECT_FALSE(ui->Called("EnableTurnControls 1"));
        EXPECT_TRUE(ui->CallsStartingWith("ShowTurnReport").empty()) << "no segment of the opponent's to report";
        EXPECT_FALSE(SaveGame(false));
        EXPECT_FALSE(SaveGame(true));
    }
}
