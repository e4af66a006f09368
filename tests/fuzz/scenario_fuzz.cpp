// Feeds arbitrary bytes to the scenario loaders as a file of the scenarios folder, through the headless
// interface: the reader (ReadScenarioFile) and the whole new-battle load (LoadNewBattle, symbol sets
// included). They must refuse or accept without reading or writing out of bounds; what the reader
// accepts must write back and read again to the same records; the new-battle load must load exactly
// what the reader accepts (the symbol sets permitting), and a refused load must leave the battle on
// show as it was.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "files/scenario_file.h"
#include "files/symbol_sets.h"
#include "fuzz_folder.h"
#include "model/battle_state.h"

namespace {

template <typename T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The scenario as its file holds it: the reader adds 1000 or 2000 to the stakes under a unit.
std::unique_ptr<ScenarioContents> AsInTheFile(const ScenarioContents& read) {
    auto s = std::make_unique<ScenarioContents>(read);
    for (HexRecord& h : s->hexes) {
        if (h.stakes != 0 && h.unit != 0) h.stakes -= s->units[h.unit].side == kSideWarriors ? 1000 : 2000;
    }
    return s;
}

void CheckRereads(const ScenarioContents& read) {
    if (static_cast<int64_t>(read.hexes.size()) != int64_t{read.mapWidth} * read.mapHeight ||
        read.hexes.size() > static_cast<size_t>(kHexCapacity)) {
        __builtin_trap();
    }
    const std::vector<uint8_t> written = WriteScenario(*AsInTheFile(read));
    auto again = std::make_unique<ScenarioContents>();
    std::string error;
    if (!ParseScenario(written, *again, error)) __builtin_trap();
    if (WriteScenario(*AsInTheFile(*again)) != written) __builtin_trap();
    if (!SameBytes(read.units, again->units) || !SameBytes(read.features, again->features) ||
        !SameBytes(read.objectives, again->objectives) || !SameBytes(read.labels, again->labels) ||
        !SameBytes(read.groups, again->groups) || !SameBytes(read.terrainTypes, again->terrainTypes) ||
        std::memcmp(read.hexes.data(), again->hexes.data(), read.hexes.size() * sizeof(HexRecord)) != 0) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFolder folder;
    const std::filesystem::path path = folder.Scenarios() / "FUZZ.k7s";
    FuzzFolder::Write(path, {data, size});

    bool cannotOpen = false;
    const std::unique_ptr<ScenarioContents> read = ReadScenarioFile(path, cannotOpen);
    if (cannotOpen) __builtin_trap();
    if (read != nullptr) CheckRereads(*read);

    // The sets are read again for every input, so that the scenario's set names are followed.
    ClearSymbolSets();
    const auto unitsBefore = std::make_unique<decltype(Units)>(Units);
    const int32_t hexCountBefore = HexCount;
    const bool loaded = LoadNewBattle(path);
    if (loaded) {
        if (read == nullptr || UnitCount != read->unitCount || HexCount != read->mapWidth * read->mapHeight ||
            !SameBytes(Units, read->units) || !SymbolSetsLoaded) {
            __builtin_trap();
        }
    } else if (!SameBytes(Units, *unitsBefore) || HexCount != hexCountBefore || MapActive) {
        __builtin_trap();
    }
    return 0;
}
