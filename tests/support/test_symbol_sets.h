#pragma once
// Symbol sets built in code for tests: a terrain set and a unit set of a few symbols, on sheets of
// a few pixels, written as the files a scenario's folder holds.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "files/symbol_set_file.h"

// A symbol whose rectangle at zoom level z starts at (left + z, top) and is size x (z + 1) wide and high.
SymbolRecord MakeTestSymbol(const char* name, int32_t left, int32_t top, int32_t size, bool masked);

// The terrain set: three symbols, symbol 0 being 8, 16 and 24 pixels wide at the three zoom levels.
SymbolSetSections TestTerrainSet();
// A unit set: three unit symbols in section 2, after two section-1 symbols the unit reader skips.
SymbolSetSections TestUnitSet();

// A 24-bit BMP file of width x height, every pixel 0xRRGGBB `colour` except (0, 0), which is black.
std::vector<uint8_t> MakeTestBmp(int32_t width, int32_t height, uint32_t colour);

void WriteTestFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// Writes "qtnt.set", unitSet + ".set" and the six sheets ("qtnt-t1.bmp" .. "qtnt-t3.bmp",
// unitSet + "-u1.bmp" ..) into `dir`.
void WriteTestSymbolSets(const std::filesystem::path& dir, const std::string& unitSet);
