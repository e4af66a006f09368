// Loading a scenario into the battle's tables: the new-battle load and the set-up window's summary.

#include <algorithm>
#include <new>
#include <system_error>

#include "files/byte_io.h"
#include "files/file_bytes.h"
#include "files/paths.h"
#include "files/scenario_file.h"
#include "files/symbol_sets.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "rules/battle_display.h"
#include "rules/charge.h"
#include "rules/close_combat.h"
#include "rules/counter_attack.h"
#include "rules/reaction_fire.h"
#include "rules/replay_log.h"

namespace {

// What the battle on show left that names its units, hexes or camps. None of it means anything in the
// new tables, and a battle saved before its first segment begins would store the replay log and the
// selection as they are: a file its own reader refuses.
void ForgetPreviousBattle() {
    ClearReplayLog();
    ReplaySnapshot = {};
    SelectedUnit = 0;
    HighlightHex = NoHex;
    TargetHex = NoHex;
    TargetingMode = kTargetingNone;
    ChargePath = {};
    TargetHexSlots.fill(NoHex);
    FlankThreatList = {};
    ReactionFirerList = {};
    CombatResult = {};
}

// The load rules add 1000 or 2000 to the stakes under a unit; a sum that FileInt16 cannot carry would
// come back from a saved game as another number.
bool StakesFitSavedGames(const ScenarioContents& s) {
    return std::all_of(s.hexes.begin(), s.hexes.end(),
                       [](const HexRecord& h) { return FitsFileInt16(h.stakes); });
}

}  // namespace

void HideLoadProgress() {
    Ui().SetLoadProgress(0, false);
    Ui().SetTerrainPanelText("");
}

void CommitScenario(ScenarioContents& s) {
    ForgetPreviousBattle();
    ScenarioStamp = s.stamp;
    BattleTitle = s.title;
    FirstSide = s.firstSide;
    SideName = s.sideNames;

    Groups = s.groups;
    GroupCount = s.groupCount;
    Units = s.units;
    UnitCount = s.unitCount;
    Features = s.features;
    FeatureCount = s.featureCount;
    Objectives = s.objectives;
    ObjectiveCount = s.objectiveCount;
    MapLabels = s.labels;
    MapLabelCount = s.labelCount;
    TerrainTypes = s.terrainTypes;
    TerrainTypeCount = s.terrainTypeCount;

    MapWidth = s.mapWidth;
    MapHeight = s.mapHeight;
    HexCount = s.mapWidth * s.mapHeight;
    Hexes = std::move(s.hexes);
    NoteHexArrayChanged();

    ViewTopLeftHex = s.viewTopLeftHex;
    ScenarioViewTopLeftHex = s.viewTopLeftHex;
    ScenarioSymbols = s.scenarioSymbols;

    ZoomLevel = 2;
    BackColorIndex = 0;
    Turn = 1;
    ClearAllStatistics();
    SetStandingOrderDefaults();
}

std::unique_ptr<ScenarioContents> ReadScenarioFile(const std::filesystem::path& path, bool& cannotOpen) {
    cannotOpen = false;
    Ui().SetLoadProgress(10, true);
    Ui().SetTerrainPanelText("Loading Battle...");

    const auto refuse = [](const std::string& message) {
        Ui().ShowSystemMessage(message, MessageTitle::Warning);
        HideLoadProgress();
        return nullptr;
    };
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes)) {
        cannotOpen = true;
        return refuse("Could not open QTN 2 Battle file.");
    }
    std::unique_ptr<ScenarioContents> staged;
    std::string error;
    try {
        staged = std::make_unique<ScenarioContents>();
        if (ParseScenario(bytes, *staged, error)) {
            if (StakesFitSavedGames(*staged)) return staged;
            error = "a hex's stakes are more than a saved game can hold";
        }
    } catch (const std::bad_alloc&) {
        return refuse("Hex Array Mem Allocation Error.");
    }
    return refuse("Could not read QTN 2 Battle file " + path.filename().string() + ": " + error + ".");
}

bool LoadScenarioSymbolSets(const ScenarioContents& s, const std::filesystem::path& folder) {
    SymbolSetDir = folder;
    NoteScenarioSymbolSets(s.terrainSetName, s.unitSetName);
    return LoadSymbolSets();
}

bool LoadNewBattle(const std::filesystem::path& path) {
    bool cannotOpen = false;
    std::unique_ptr<ScenarioContents> staged = ReadScenarioFile(path, cannotOpen);
    const std::filesystem::path keptSymbolDir = SymbolSetDir;
    bool ok = staged != nullptr && LoadScenarioSymbolSets(*staged, path.parent_path());
    if (ok) {
        CommitScenario(*staged);
        ScenarioPath = path;
    } else {
        SymbolSetDir = keptSymbolDir;
        if (staged != nullptr) HideLoadProgress();  // the symbol sets failed; the reader hid it otherwise
    }
    ActivateBattle(ok);
    Ui().SetControlEnabled("SaveGameFile", false);
    return ok;
}

std::vector<std::string> FindScenarioFiles() {
    std::vector<std::string> names;
    std::error_code ec;
    const std::filesystem::path folder = FindNoCase(ProgramDir, "scenarios");
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > 4 && EqualsNoCase(name.substr(name.size() - 4), ".K7S") && it->is_regular_file(ec)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// Fields 1 to 16 of a scenario: the version, the stamp, the title, the icon name, ten numbers,
// then the two side names.
bool ReadSideNames(std::span<const uint8_t> bytes, std::string (&names)[2]) {
    ByteReader in(bytes);
    std::string text;
    int32_t number = 0;
    bool ok = in.ReadFileInt16(number) && in.ReadFileInt16(number) && in.ReadZString(text, kTitleRoom) &&
              in.ReadZString(text, 34);
    for (int i = 0; ok && i < 10; ++i) ok = in.ReadFileInt16(number);
    return ok && in.ReadZString(names[0], kSideNameRoom) && in.ReadZString(names[1], kSideNameRoom);
}

}  // namespace

bool LoadScenarioSummary(const std::string& fileName, std::string& side1Name, std::string& side2Name) {
    std::vector<uint8_t> bytes;
    std::string names[2];
    if (!ReadFileBytes(ProgramPath("scenarios", fileName), bytes) || !ReadSideNames(bytes, names)) {
        Ui().ShowSystemMessage("Could not open default file.", MessageTitle::Warning);
        return false;
    }
    side1Name = names[0];
    side2Name = names[1];
    return true;
}
