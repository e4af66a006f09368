#pragma once
// Symbol sets: for every terrain or unit symbol its rectangle on the sheet bitmap of each zoom level
// and whether it is drawn through a mask. The ".set" files and their sheets lie in the scenario's
// folder; the terrain set is always "qtnt", the unit set is named by the scenario. Both are loaded
// once per run of the program, for its first battle, and kept for every later one.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr size_t kSymbolNameRoom = 26;  // up to 25 bytes from the file
inline constexpr int32_t kSymbolZoomLevels = 3;
inline constexpr char kTerrainSetFileName[] = "qtnt";

// A symbol's width at zoom level z is right[z] - left[z] + 1, its height bottom[z] - top[z] + 1.
struct SymbolRecord {
    char name[kSymbolNameRoom];      // nothing reads it
    int32_t top[kSymbolZoomLevels];  // pixels on the sheet of each zoom level, edges included
    int32_t bottom[kSymbolZoomLevels];
    int32_t right[kSymbolZoomLevels];
    int32_t left[kSymbolZoomLevels];
    int32_t masked;  // non-zero: drawn through its mask

    bool operator==(const SymbolRecord&) const = default;
};

// Numbered from 0 in file order.
inline std::vector<SymbolRecord> TerrainSymbols;
inline std::vector<SymbolRecord> UnitSymbols;
inline std::array<int32_t, kSymbolZoomLevels> SymbolSize{};  // width of terrain symbol 0 at each zoom level

inline std::string TerrainSetName;  // "qtnt" once loaded; empty at start-up
inline std::string UnitSetName;     // the unit set named by the last scenario read
// Raised by the scenario reader unless it names the set already named. Only the first battle of a run
// loads sets, and a load that gets that far reads both whatever these say: a failed load commits
// nothing, so the tables never hold the set a lowered flag would skip.
inline bool ReloadTerrainSet = true;
inline bool ReloadUnitSet = true;
inline bool SymbolSetsLoaded = false;  // both sets and their sheets are in use

// Notes the set names a scenario just read: a set is marked for reading when its name differs
// from the one already named.
void NoteScenarioSymbolSets(const std::string& terrainSet, const std::string& unitSet);

// The whole load of the two sets (from SymbolSetDir), their sheets and masks, writing the terrain
// masks beside the sheets and moving the progress bar on from 10 to 100, then hiding it. Returns true
// at once once the sets of the run are loaded. A unit set name that is not a bare file name of the
// folder, and a symbol whose rectangle lies outside its sheet, refuse the sets. A failure shows its
// "Warning" boxes and changes nothing.
bool LoadSymbolSets();

// Back to start-up: no sets, no names, nothing loaded. The sheets stay with their owner.
void ClearSymbolSets();
