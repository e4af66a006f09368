#include "files/saved_game.h"

#include <memory>
#include <string>
#include <vector>

#include "files/file_bytes.h"
#include "files/paths.h"
#include "files/recent_games.h"
#include "files/safe_write.h"
#include "files/saved_game_format.h"
#include "files/scenario_file.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/sounds.h"
#include "model/visibility.h"
#include "rules/battle_display.h"
#include "rules/battle_end.h"
#include "rules/selection.h"

namespace {

constexpr char kChangedScenario[] =
    "QTN 2 has determined that the battle scenario from which\r"
    "this saved game was derived has been modified and no longer\r"
    "matches the saved game file. As such, the saved game file cannot\r"
    "be loaded.\r";

constexpr int32_t kPbemSavedPicture = 116;  // unit symbol shown in the box

void Warn(const std::string& text) {
    Ui().ShowSystemMessage(text, MessageTitle::Warning);
}

void Refuse(const std::string& why) {
    Warn("Could not read saved game file " + SaveGamePath.filename().string() + ": " + why + ".");
}

// The writer walks the tables by their counts: they must agree with the tables' room first.
bool TablesAreSound() {
    return UnitCount >= 0 && UnitCount <= kUnitCapacity && FeatureCount >= 0 &&
           FeatureCount <= kFeatureCapacity && HexCount >= 0 && HexCount <= kHexCapacity &&
           Hexes.size() == static_cast<size_t>(HexCount) && int64_t{MapWidth} * MapHeight == HexCount &&
           ReplayLogCount >= 0 && ReplayLogCount <= kReplayLogRoom;
}

// The reader's own checks on `bytes`, against a staged copy of the scenario as it would be read for
// them: the counts and the map of the battle's tables, and the scenario's view position. A battle
// whose file the reader would refuse must not be written at all.
bool ReaderAccepts(const std::vector<uint8_t>& bytes) {
    SavedGameHeader header;
    std::string error;
    if (!ParseSavedGameHeader(bytes, header, error) || header.stamp != ScenarioStamp) return false;
    auto scenario = std::make_unique<ScenarioContents>();
    scenario->unitCount = UnitCount;
    scenario->featureCount = FeatureCount;
    scenario->mapWidth = MapWidth;
    scenario->mapHeight = MapHeight;
    scenario->hexes.assign(static_cast<size_t>(HexCount), HexRecord{});
    scenario->viewTopLeftHex = ScenarioViewTopLeftHex;
    auto state = std::make_unique<SavedGameState>();
    return ParseSavedGameBody(bytes, header, *scenario, *state, error);
}

}  // namespace

std::filesystem::path SavedGamesFolder() {
    return FindNoCase(ProgramDir, "saved games");
}

std::filesystem::path PbemFilePath() {
    return FindNoCase(SavedGamesFolder(), kPbemFileName);
}

bool WriteSavedGame() {
    TurnStatistics[kStatMoraleModifier][1] = MoraleModifier[1];
    TurnStatistics[kStatMoraleModifier][2] = MoraleModifier[2];

    // A name the reader would refuse would make a file that can never be loaded.
    const std::string scenarioName = ScenarioPath.filename().string();
    bool ok = IsBareScenarioName(scenarioName) && TablesAreSound();
    if (ok) {
        auto state = std::make_unique<SavedGameState>();
        CaptureSavedGameState(*state);
        const std::vector<uint8_t> bytes = EncodeSavedGame(scenarioName, *state);
        // Empty when a number could not be stored; the old file stays as it was in both cases.
        ok = !bytes.empty() && ReaderAccepts(bytes) && WriteFileSafely(SaveGamePath, bytes);
    }
    if (!ok) Warn("Could not write selected file.");
    return ok;
}

SavedGameRead ReadSavedGame() {
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(SaveGamePath, bytes)) {
        Warn("Could not open selected file.");
        return SavedGameRead::NotOpened;
    }
    SavedGameHeader header;
    std::string error;
    if (!ParseSavedGameHeader(bytes, header, error)) {
        Refuse(error);
        return SavedGameRead::Refused;
    }

    const std::filesystem::path scenarioPath = ProgramPath("scenarios", header.scenarioName);
    bool cannotOpen = false;
    // The scenario reader has hidden the progress bar when it failed; a failure after it hides it here.
    std::unique_ptr<ScenarioContents> scenario = ReadScenarioFile(scenarioPath, cannotOpen);
    if (scenario == nullptr) return cannotOpen ? SavedGameRead::NotOpened : SavedGameRead::Refused;
    if (header.stamp != scenario->stamp) {
        Warn(kChangedScenario);
        HideLoadProgress();
        return SavedGameRead::Refused;
    }
    auto state = std::make_unique<SavedGameState>();
    if (!ParseSavedGameBody(bytes, header, *scenario, *state, error)) {
        Refuse(error);
        HideLoadProgress();
        return SavedGameRead::Refused;
    }
    const std::filesystem::path keptSymbolDir = SymbolSetDir;
    if (!LoadScenarioSymbolSets(*scenario, scenarioPath.parent_path())) {
        SymbolSetDir = keptSymbolDir;
        HideLoadProgress();
        return SavedGameRead::Refused;
    }

    // The scenario's commit sets the load's defaults (turn, zoom, statistics, orders); the saved state
    // then replaces them.
    CommitScenario(*scenario);
    CommitSavedGameState(*state);
    ScenarioPath = scenarioPath;
    TargetingMode = kTargetingNone;
    return SavedGameRead::Loaded;
}

bool SaveGame(bool pbem) {
    // Loaded again, an ended battle would run on: it is not saved.
    if (BattleHasEnded()) return false;
    if (pbem) {
        const std::filesystem::path kept = SaveGamePath;
        SaveGamePath = PbemFilePath();
        if (WriteSavedGame()) return true;
        SaveGamePath = kept;
        return false;
    }
    if (!WriteSavedGame()) return false;
    AddRecentGame(SaveGamePath.string());
    NeedsSaveAs = 0;
    Ui().SetControlEnabled("SaveGameFile", true);
    return true;
}

bool SaveGameAs() {
    const std::string chosen =
        Ui().ChooseFileToSave(FileDialogKind::SaveSavedGame, SavedGamesFolder().string());
    if (chosen.empty()) return false;
    const std::filesystem::path kept = SaveGamePath;
    SaveGamePath = chosen;
    if (SaveGame(false)) return true;
    // The battle's own file is still the one Save Game writes.
    SaveGamePath = kept;
    return false;
}

bool LoadGameFile(const std::filesystem::path& path, bool pbem) {
    const std::filesystem::path kept = SaveGamePath;
    SaveGamePath = path;
    const bool loaded = ReadSavedGame() == SavedGameRead::Loaded;
    if (loaded) {
        NeedsSaveAs = 0;
        Ui().SetControlEnabled("SaveGameFile", true);
        Ui().SetControlEnabled("SaveGameAs", true);
        ActivateBattle(true);
        UpdateVisibility();
        if (BattleResult != kResultNone) {
            // A battle that had ended is shown as it ended and does not run again.
            ShowLoadedEndedBattle();
        } else {
            if (!pbem && SelectedUnit != 0) SelectUnit(SelectedUnit, 1);
            Ui().EnableTurnControls(true);
            Ui().SetSidePanelLabels();
        }
    } else {
        SaveGamePath = kept;
    }
    Ui().SetCursor(CursorKind::Default);
    return loaded;
}

void SavePBEMAndStop() {
    if (!SaveGame(true)) return;
    Ui().ShowMsgBox("PBEM File Saved.", 1, kSoundWarning, 0, kPbemSavedPicture);
    BattleRunning = false;
    Ui().DisableBattleControls(false);
}
