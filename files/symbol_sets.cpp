#include "files/symbol_sets.h"

#include <algorithm>
#include <filesystem>

#include "files/file_bytes.h"
#include "files/paths.h"
#include "files/saved_game_format.h"
#include "files/scenario_file.h"
#include "files/symbol_bitmaps.h"
#include "files/symbol_set_file.h"
#include "mapview/zoom_metrics.h"
#include "model/game_ui.h"

namespace {

void Warn(const std::string& text) {
    Ui().ShowSystemMessage(text, MessageTitle::Warning);
}

// Moves the bar on from the 10 the scenario reader left it at. The steps of a whole load add up to
// more than 100, so the bar stops there.
class Progress {
public:
    void Add(int32_t step) {
        const int32_t next = std::min(100, percent_ + step);
        if (next == percent_) return;
        percent_ = next;
        Ui().SetLoadProgress(percent_, true);
    }

private:
    int32_t percent_ = 10;
};

bool ReadSetFile(SymbolSetSection section, const std::string& setName, const char* cannotOpen,
                 std::vector<SymbolRecord>& out) {
    const std::filesystem::path path = FindNoCase(SymbolSetDir, setName + ".set");
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes)) {
        Warn(cannotOpen);
        return false;
    }
    std::string error;
    switch (ParseSymbolSet(bytes, section, out, error)) {
        case SymbolSetParse::Ok:
            return true;
        case SymbolSetParse::UnknownFormat:
            Warn("Unknown Symbol Set Format.");
            return false;
        case SymbolSetParse::Damaged:
            break;
    }
    Warn("The symbol set file " + path.filename().string() + " cannot be used: " + error + ".");
    return false;
}

// The first symbol whose rectangle at zoom level z does not lie within a sheet of that size, or -1.
int64_t SymbolOutsideSheet(const std::vector<SymbolRecord>& symbols, int32_t z, SheetSize sheet) {
    for (size_t i = 0; i < symbols.size(); ++i) {
        const SymbolRecord& r = symbols[i];
        if (r.left[z] < 0 || r.top[z] < 0 || r.right[z] >= sheet.width || r.bottom[z] >= sheet.height) {
            return static_cast<int64_t>(i);
        }
    }
    return -1;
}

// The three sheets of a set with their masks; the terrain masks are also written beside the sheets.
// A symbol drawn from outside its sheet refuses the set.
bool LoadSheets(SymbolSheetKind kind, const std::vector<SymbolRecord>& symbols, Progress& progress) {
    const bool terrain = kind == SymbolSheetKind::Terrain;
    const std::string setName = terrain ? std::string(kTerrainSetFileName) : UnitSetName;
    const std::string stem = setName + (terrain ? "-t" : "-u");
    for (int32_t z = 0; z < kSymbolZoomLevels; ++z) {
        const std::string digit = std::to_string(z + 1);
        const std::filesystem::path sheet = FindNoCase(SymbolSetDir, stem + digit + ".bmp");
        SheetSize size;
        switch (SymbolSheets().LoadSheet(kind, z, sheet, size)) {
            case SheetLoad::Loaded:
                break;
            case SheetLoad::Unreadable:
                Warn("Cannot read the symbol sheet " + sheet.filename().string() + ".");
                Warn(terrain ? "Terrain File Load Error." : "Unit File Load Error.");
                return false;
            case SheetLoad::NoSheetMemory:
                Warn(terrain ? "Ter Sym Mem Allocation Error." : "Map Buffer Mem Allocation Error.");
                Warn(terrain ? "Terrain File Load Error." : "Unit File Load Error.");
                return false;
            case SheetLoad::NoMaskMemory:
                Warn("Mask Map Buffer Mem Allocation Error.");
                Warn(terrain ? "Terrain File Load Error." : "Unit File Load Error.");
                return false;
        }
        const int64_t outside = SymbolOutsideSheet(symbols, z, size);
        if (outside >= 0) {
            Warn("The symbol set file " + FindNoCase(SymbolSetDir, setName + ".set").filename().string() +
                 " cannot be used: " + (terrain ? "terrain" : "unit") + " symbol " + std::to_string(outside) +
                 " lies outside the sheet " + sheet.filename().string() + ".");
            Warn("SET File Load Error.");
            return false;
        }
        if (terrain) {
            // Nothing reads the masks back: a scenario folder that cannot be written must not stop the
            // battle.
            const std::string mask = std::string(kTerrainSetFileName) + "-x" + digit + ".bmp";
            (void)SymbolSheets().WriteMask(kind, z, FindNoCase(SymbolSetDir, mask));
        }
        progress.Add(10);
    }
    return true;
}

// Everything into staging copies; false after the failure's boxes.
bool ReadSymbolSets(std::vector<SymbolRecord>& terrain, std::vector<SymbolRecord>& units) {
    Progress progress;
    progress.Add(10);
    if (!ReadSetFile(SymbolSetSection::Terrain, kTerrainSetFileName,
                     "Could not open the Terrain symbol file.", terrain)) {
        Warn("SET File Load Error.");
        return false;
    }
    // The map view's hex pitches come from terrain symbol 0.
    if (!TerrainSetGivesHexPitches(terrain)) {
        Warn("The symbol set file qtnt.set cannot be used: its symbol 0 is too narrow for a hex.");
        Warn("SET File Load Error.");
        return false;
    }
    progress.Add(10);
    // The name comes from the scenario and becomes the names of files: one of the scenario's folder
    // and nothing else, as a saved game's scenario name.
    if (!IsBareScenarioName(UnitSetName)) {
        Warn("The unit symbol set \"" + UnitSetName + "\" is not a file of the scenario's folder.");
        Warn("SET File Load Error.");
        return false;
    }
    if (!ReadSetFile(SymbolSetSection::Unit, UnitSetName, "Cannot open the symbol SET file.", units)) {
        Warn("SET File Load Error.");
        return false;
    }
    progress.Add(10);
    if (!LoadSheets(SymbolSheetKind::Terrain, terrain, progress)) return false;
    progress.Add(10);
    return units.empty() || LoadSheets(SymbolSheetKind::Unit, units, progress);
}

}  // namespace

void NoteScenarioSymbolSets(const std::string& terrainSet, const std::string& unitSet) {
    ReloadTerrainSet = terrainSet != TerrainSetName;
    if (ReloadTerrainSet) TerrainSetName = terrainSet;
    ReloadUnitSet = unitSet != UnitSetName;
    if (ReloadUnitSet) UnitSetName = unitSet;
}

bool LoadSymbolSets() {
    if (!SymbolSetsLoaded) {
        std::vector<SymbolRecord> terrain;
        std::vector<SymbolRecord> units;
        if (!ReadSymbolSets(terrain, units)) {
            SymbolSheets().DiscardSheets();
            return false;
        }
        TerrainSymbols = std::move(terrain);
        UnitSymbols = std::move(units);
        for (int32_t z = 0; z < kSymbolZoomLevels; ++z) {
            SymbolSize[z] = TerrainSymbols[0].right[z] - TerrainSymbols[0].left[z] + 1;
        }
        TerrainSetName = kTerrainSetFileName;
        SymbolSheets().CommitSheets();
        SymbolSetsLoaded = true;
    }
    Ui().SetLoadProgress(100, false);
    return true;
}

void ClearSymbolSets() {
    TerrainSymbols.clear();
    UnitSymbols.clear();
    SymbolSize = {};
    TerrainSetName.clear();
    UnitSetName.clear();
    ReloadTerrainSet = true;
    ReloadUnitSet = true;
    SymbolSetsLoaded = false;
}
