#pragma once
// Symbol sets built in code for tests: a terrain set and a unit set of a few symbols, on sheets of
// a few pixels, written as the files a scenario's folder holds.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "files/symbol_bitmaps.h"
#include "files/symbol_set_file.h"

// A symbol whose rectangle at zoom level z starts at (left + z, top) and is size x (z + 1) wide and high.
SymbolRecord MakeTestSymbol(const char* name, int32_t left, int32_t top, int32_t size, bool masked);

// The terrain set: three symbols, symbol 0 being 8, 16 and 24 pixels wide at the three zoom levels.
SymbolSetSections TestTerrainSet();
// A unit set: three unit symbols in section 2, after two section-1 symbols the unit reader skips.
SymbolSetSections TestUnitSet();

// A 24-bit BMP file of width x height, every pixel 0xRRGGBB `colour` except (0, 0), which is black.
std::vector<uint8_t> MakeTestBmp(int32_t width, int32_t height, uint32_t colour);

// A BMP file laid out as our sheets are (pixel rows right after the palette), every byte of it present.
struct BmpSpec {
    int32_t width = 8;
    int32_t height = 8;  // negative: rows stored top-down
    uint32_t bits = 24;
    uint32_t compression = 0;  // 3: bit fields (masks after a 40-byte header, inside the larger ones)
    uint32_t infoSize = 40;
    uint32_t planes = 1;
    uint32_t coloursUsed = 0;  // 0: 2^bits palette entries for 8 bits or fewer
};
std::vector<uint8_t> MakeBmp(const BmpSpec& spec);

// Sheet files that both sheet checks must refuse (the headless one and the platform's images), and
// some unusual ones that both must load, with what CheckBmpSheet says of each.
struct SheetCase {
    std::string what;
    std::vector<uint8_t> bytes;
    BmpCheck result;
    SheetSize size;  // for Ok
};
std::vector<SheetCase> SheetCases();

void WriteTestFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// Writes "qtnt.set", unitSet + ".set" and the six sheets ("qtnt-t1.bmp" .. "qtnt-t3.bmp",
// unitSet + "-u1.bmp" ..) into `dir`.
void WriteTestSymbolSets(const std::filesystem::path& dir, const std::string& unitSet);
