// Feeds arbitrary bytes to the ".set" reader, as the terrain set and as a unit set. Whatever it
// accepts must hold usable rectangles and read back the same once written out again.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/symbol_set_file.h"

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

void Check(std::span<const uint8_t> bytes, SymbolSetSection section) {
    const SymbolRecord sentinel{};
    std::vector<SymbolRecord> records = {sentinel};
    std::string error;
    const SymbolSetParse result = ParseSymbolSet(bytes, section, records, error);
    if (result != SymbolSetParse::Ok) {
        // A refused file leaves the output alone.
        if (records.size() != 1 || !(records[0] == sentinel)) __builtin_trap();
        if (result == SymbolSetParse::Damaged && error.empty()) __builtin_trap();
        return;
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    Check(bytes, SymbolSetSection::Terrain);
    Check(bytes, SymbolSetSection::Unit);
    return 0;
}
