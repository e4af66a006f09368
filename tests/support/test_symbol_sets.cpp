#include "support/test_symbol_sets.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace {

void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
}

}  // namespace

SymbolRecord MakeTestSymbol(const char* name, int32_t left, int32_t top, int32_t size, bool masked) {
    SymbolRecord r{};
    std::memcpy(r.name, name, std::min(std::strlen(name), kSymbolNameRoom - 1));
    r.masked = masked ? 1 : 0;
    for (int32_t z = 0; z < kSymbolZoomLevels; ++z) {
        const int32_t side = size * (z + 1);
        r.left[z] = left + z;
        r.top[z] = top;
        r.right[z] = r.left[z] + side - 1;
        r.bottom[z] = top + side - 1;
    }
    return r;
}

SymbolSetSections TestTerrainSet() {
    SymbolSetSections set;
    set.terrain = {MakeTestSymbol("Open", 0, 0, 8, false), MakeTestSymbol("Valley", 8, 0, 8, false),
                   MakeTestSymbol("Woods overlay", 0, 8, 8, true)};
    return set;
}

SymbolSetSections TestUnitSet() {
    SymbolSetSections set;
    set.terrain = {MakeTestSymbol("unused A", 1, 1, 2, false),
                   MakeTestSymbol("unused B with a long name", 2, 2, 3, true)};
    set.units = {MakeTestSymbol("War band east", 0, 0, 6, true),
                 MakeTestSymbol("War band west", 6, 0, 6, true),
                 MakeTestSymbol("Cavalry east", 0, 6, 6, true)};
    return set;
}

std::vector<uint8_t> MakeTestBmp(int32_t width, int32_t height, uint32_t colour) {
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(height);
    std::vector<uint8_t> bmp = {'B', 'M'};
    PutLittleEndian(bmp, 14 + 40 + pixelBytes, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, 14 + 40, 4);
    PutLittleEndian(bmp, 40, 4);
    PutLittleEndian(bmp, static_cast<uint32_t>(width), 4);
    PutLittleEndian(bmp, static_cast<uint32_t>(height), 4);
    PutLittleEndian(bmp, 1, 2);                              // planes
    PutLittleEndian(bmp, 24, 2);                             // bits per pixel
    for (int i = 0; i < 6; ++i) PutLittleEndian(bmp, 0, 4);  // no compression, sizes, palette
    // Rows are stored bottom-up, so the top-left pixel begins the last row.
    for (int32_t y = height - 1; y >= 0; --y) {
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t c = x == 0 && y == 0 ? 0 : colour;
            bmp.push_back(static_cast<uint8_t>(c & 0xFF));
            bmp.push_back(static_cast<uint8_t>((c >> 8) & 0xFF));
            bmp.push_back(static_cast<uint8_t>((c >> 16) & 0xFF));
        }
        for (uint32_t pad = static_cast<uint32_t>(width) * 3; pad < rowBytes; ++pad) bmp.push_back(0);
    }
    return bmp;
}

void WriteTestFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteTestSymbolSets(const std::filesystem::path& dir, const std::string& unitSet) {
    WriteTestFile(dir / "qtnt.set", WriteSymbolSet(TestTerrainSet()));
    WriteTestFile(dir / (unitSet + ".set"), WriteSymbolSet(TestUnitSet()));
    for (int32_t z = 0; z < kSymbolZoomLevels; ++z) {
        const std::string digit = std::to_string(z + 1);
        const int32_t side = 16 * (z + 1);
        WriteTestFile(dir / ("qtnt-t" + digit + ".bmp"), MakeTestBmp(side + 2, side + 2, 0x40A040));
        WriteTestFile(dir / (unitSet + "-u" + digit + ".bmp"), MakeTestBmp(side, side, 0xC02020));
    }
}
