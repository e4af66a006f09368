#pragma once
// The ".set" file of a symbol set, over in-memory buffers. Unsigned big-endian numbers throughout:
//
//   format byte 252, three spare bytes;
//   three section headers: a word (the section's symbol count), then two longs per zoom level that
//   nothing reads;
//   the records of section 1, then those of section 2 (then section 3's, which nothing reads).
//   A record: its name as up to 25 bytes ended by a NUL (a name of 25 bytes has none), `masked` as
//   a word, then per zoom level 0, 1, 2 the longs left, top, right, bottom.
//
// The terrain set is section 1 of its file; the unit set is section 2 of its own file.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/symbol_bitmaps.h"
#include "files/symbol_sets.h"

inline constexpr uint8_t kSymbolSetFormat = 252;
// A rectangle's edges lie within 0 .. kLargestSheetEdge: no sheet is wider or taller than
// kLargestSheetSide. Whether it lies within its own sheet is checked once the sheets are loaded.
inline constexpr int32_t kLargestSheetEdge = kLargestSheetSide - 1;

enum class SymbolSetSection { Terrain = 1, Unit = 2 };

enum class SymbolSetParse {
    Ok,
    UnknownFormat,  // the first byte is not the format byte
    Damaged,        // ends early, counts more symbols than the file holds, or a rectangle is unusable
};

// Parses the records of one section. On Ok `out` holds them in file order; otherwise `out` is left
// as it was and, for Damaged, `error` says what is wrong. A terrain section with no symbols is
// Damaged: the map's hex pitch comes from terrain symbol 0.
SymbolSetParse ParseSymbolSet(std::span<const uint8_t> bytes, SymbolSetSection section,
                              std::vector<SymbolRecord>& out, std::string& error);

// What a ".set" file holds, by section.
struct SymbolSetSections {
    std::vector<SymbolRecord> terrain;  // section 1
    std::vector<SymbolRecord> units;    // section 2
    std::vector<SymbolRecord> spare;    // section 3, counted and written but read by nothing
};

// The bytes of a ".set" file holding the sections; the longs nothing reads are written as 0.
// Used by the tools that build the symbol sets, and by tests.
std::vector<uint8_t> WriteSymbolSet(const SymbolSetSections& sections);
