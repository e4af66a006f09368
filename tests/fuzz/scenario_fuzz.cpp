// Feeds arbitrary bytes to the scenario reader: it must refuse or accept without reading or
// writing out of bounds, and what it accepts must keep the tables' invariants of size.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "files/scenario_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto staged = std::make_unique<ScenarioContents>();
    std::string error;
    if (ParseScenario({data, size}, *staged, error)) {
        if (static_cast<int64_t>(staged->hexes.size()) != int64_t{staged->mapWidth} * staged->mapHeight ||
            staged->hexes.size() > static_cast<size_t>(kHexCapacity)) {
            __builtin_trap();
        }
        // What was accepted writes back and reads again.
        const auto again = WriteScenario(*staged);
        auto reread = std::make_unique<ScenarioContents>();
        ParseScenario(again, *reread, error);
    }
    return 0;
}
