// Feeds arbitrary bytes to the symbol-set readers: to the ".set" parser as the terrain set and as a
// unit set, to the headless sheet check, and to the whole load of the sets (LoadSymbolSets, through
// the headless interface) as the terrain set file, the unit set file and a sheet of a folder that is
// otherwise sound. Whatever the parser accepts must hold usable rectangles and read back the same
// once written out again; the load must succeed exactly when the parser and the sheet check accept
// the file and its rectangles fit the sheets, and a refused load must leave the tables as they were.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/scenario_file.h"
#include "files/symbol_set_file.h"
#include "files/symbol_sets.h"
#include "fuzz_folder.h"
#include "mapview/zoom_metrics.h"

namespace {

bool Usable(const SymbolRecord& r) {
    for (int z = 0; z < kSymbolZoomLevels; ++z) {
        if (r.left[z] < 0 || r.top[z] < 0 || r.left[z] > r.right[z] || r.top[z] > r.bottom[z] ||
            r.right[z] > kLargestSheetEdge || r.bottom[z] > kLargestSheetEdge) {
            return false;
        }
    }
    return r.name[kSymbolNameRoom - 1] == '\0';
}

// Parses one section; true when it was accepted (and then read back the same).
bool Parses(std::span<const uint8_t> bytes, SymbolSetSection section, std::vector<SymbolRecord>& records) {
    const SymbolRecord sentinel{};
    records = {sentinel};
    std::string error;
    const SymbolSetParse result = ParseSymbolSet(bytes, section, records, error);
    if (result != SymbolSetParse::Ok) {
        // A refused file leaves the output alone.
        if (records.size() != 1 || !(records[0] == sentinel)) __builtin_trap();
        if (result == SymbolSetParse::Damaged && error.empty()) __builtin_trap();
        return false;
    }
    if (section == SymbolSetSection::Terrain && records.empty()) __builtin_trap();
    for (const SymbolRecord& r : records) {
        if (!Usable(r)) __builtin_trap();
    }

    SymbolSetSections sections;
    (section == SymbolSetSection::Terrain ? sections.terrain : sections.units) = records;
    std::vector<SymbolRecord> again;
    if (ParseSymbolSet(WriteSymbolSet(sections), section, again, error) != SymbolSetParse::Ok)
        __builtin_trap();
    if (again != records) __builtin_trap();
    return true;
}

// The sheet sizes of the test sets (support/test_symbol_sets.cpp), by zoom level.
SheetSize TestSheet(SymbolSheetKind kind, int32_t z) {
    const int32_t side = 16 * (z + 1) + (kind == SymbolSheetKind::Terrain ? 2 : 0);
    return {side, side};
}

bool Fits(const std::vector<SymbolRecord>& records, SymbolSheetKind kind) {
    for (const SymbolRecord& r : records) {
        for (int32_t z = 0; z < kSymbolZoomLevels; ++z) {
            const SheetSize sheet = TestSheet(kind, z);
            if (r.right[z] >= sheet.width || r.bottom[z] >= sheet.height) return false;
        }
    }
    return true;
}

// Loads the sets of the folder with `file` holding the input, then puts the file back; the tables
// hold a mark beforehand.
bool Load(const FuzzFolder& folder, const std::string& file, std::span<const uint8_t> bytes,
          const std::vector<uint8_t>& original) {
    FuzzFolder::Write(folder.Scenarios() / file, bytes);
    ClearSymbolSets();
    const std::vector<SymbolRecord> mark = {MakeTestSymbol("mark", 0, 0, 1, false)};
    TerrainSymbols = mark;
    UnitSymbols = mark;
    SymbolSetDir = folder.Scenarios();
    NoteScenarioSymbolSets("qtnt", kFuzzUnitSetName);
    const bool loaded = LoadSymbolSets();
    if (loaded != SymbolSetsLoaded) __builtin_trap();
    if (!loaded && (TerrainSymbols != mark || UnitSymbols != mark)) __builtin_trap();
    FuzzFolder::Write(folder.Scenarios() / file, original);
    return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFolder folder;
    const std::span<const uint8_t> bytes(data, size);

    std::vector<SymbolRecord> terrain;
    std::vector<SymbolRecord> units;
    const bool terrainParses = Parses(bytes, SymbolSetSection::Terrain, terrain);
    const bool unitsParse = Parses(bytes, SymbolSetSection::Unit, units);

    static const std::vector<uint8_t> terrainSet = WriteSymbolSet(TestTerrainSet());
    static const std::vector<uint8_t> unitSet = WriteSymbolSet(TestUnitSet());
    static const std::vector<uint8_t> terrainSheet = MakeTestBmp(34, 34, 0x40A040);  // as the folder has it

    // A terrain set loads when it parses, fits its sheets and gives the map its hex pitches.
    const bool terrainLoads =
        terrainParses && Fits(terrain, SymbolSheetKind::Terrain) && TerrainSetGivesHexPitches(terrain);
    if (Load(folder, "qtnt.set", bytes, terrainSet) != terrainLoads) __builtin_trap();
    if (terrainLoads && TerrainSymbols != terrain) __builtin_trap();
    if (Load(folder, std::string(kFuzzUnitSetName) + ".set", bytes, unitSet) !=
        (unitsParse && Fits(units, SymbolSheetKind::Unit)))
        __builtin_trap();

    // As a sheet: the terrain sheet of zoom level 1 must hold the test set's rectangles there.
    SheetSize sheet;
    const BmpCheck check = CheckBmpSheet(bytes, sheet);
    if (check == BmpCheck::Ok && (sheet.width < 1 || sheet.height < 1 || sheet.width > kLargestSheetSide ||
                                  sheet.height > kLargestSheetSide))
        __builtin_trap();
    const bool fits = check == BmpCheck::Ok && sheet.width >= 25 && sheet.height >= 24;
    if (Load(folder, "qtnt-t2.bmp", bytes, terrainSheet) != fits) __builtin_trap();
    return 0;
}
