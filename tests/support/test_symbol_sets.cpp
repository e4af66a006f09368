/*
 * Builds symbol sets and BMP sheets in code, so the tests need no art files. MakeTestSymbol feeds
 * the two set builders, and WriteTestSymbolSets writes those sets next to plain sheets from
 * MakeTestBmp. MakeBmp is the wider generator: it turns a BmpSpec into headers, masks, palette and
 * rows whose sizes agree, and SheetCases then cuts, patches or extends its output to get files
 * with a known verdict.
 */
#include "support/test_symbol_sets.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace {

// Appends the low bytes of value, lowest first, whatever the host's byte order: 54 in 4 bytes
// becomes 36 00 00 00 in hex. At most 4 bytes, as a shift by 32 or more is undefined for a 32-bit
// value.
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
}

}  // namespace

SymbolRecord MakeTestSymbol(const char* name, int32_t left, int32_t top, int32_t size, bool masked) {
    SymbolRecord r{};
    // r starts zeroed and one byte of room is held back, so the name ends in a zero even when it
    // is cut.
    std::memcpy(r.name, name, std::min(std::strlen(name), kSymbolNameRoom - 1));
    r.masked = masked ? 1 : 0;
    for (int32_t z = 0; z < kSymbolZoomLevels; ++z) {
        const int32_t side = size * (z + 1);
        r.left[z] = left + z;
        r.top[z] = top;
        // right and bottom are the last pixels inside, hence the - 1: size 8 at left 8 covers
        // columns 8 to 15 at z = 0 and 9 to 24 at z = 1.
        r.right[z] = r.left[z] + side - 1;
        r.bottom[z] = top + side - 1;
    }
    return r;
}

SymbolSetSections TestTerrainSet() {
    SymbolSetSections set;
    // The starts do not scale with the zoom, so Open and Valley overlap from z = 1 on: there Open
    // covers columns 1 to 16 and Valley 9 to 24.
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
    // Rows are padded to a multiple of 4 bytes: width 18 has 54 bytes of pixels and gets rows of
    // 56.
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
            // BMP keeps blue first, so 0xC02020 goes out as 20 20 C0.
            bmp.push_back(static_cast<uint8_t>(c & 0xFF));
            bmp.push_back(static_cast<uint8_t>((c >> 8) & 0xFF));
            bmp.push_back(static_cast<uint8_t>((c >> 16) & 0xFF));
        }
        for (uint32_t pad = static_cast<uint32_t>(width) * 3; pad < rowBytes; ++pad) bmp.push_back(0);
    }
    return bmp;
}

std::vector<uint8_t> MakeBmp(const BmpSpec& spec) {
    const bool indexed = spec.bits <= 8;
    const uint32_t colours = indexed ? (spec.coloursUsed != 0 ? spec.coloursUsed : 1u << spec.bits) : 0;
    // With a 40-byte header the three masks follow it as 12 bytes of their own, which push the
    // pixels back.
    const bool outsideMasks = spec.compression == 3 && spec.infoSize == 40;
    // A height of -8 still means 8 rows to write, while the header field below keeps the sign.
    const uint32_t rows = static_cast<uint32_t>(spec.height < 0 ? -spec.height : spec.height);
    // Rounded up to whole 32-bit words: 7 pixels of 4 bits are 28 bits and take 4 bytes, 5 pixels
    // of 16 bits are 80 and take 12.
    const uint32_t rowBytes = (static_cast<uint32_t>(spec.width) * spec.bits + 31) / 32 * 4;
    const uint32_t pixelsStart = 14 + spec.infoSize + (outsideMasks ? 12 : 0) + 4 * colours;

    std::vector<uint8_t> bmp = {'B', 'M'};
    PutLittleEndian(bmp, pixelsStart + rowBytes * rows, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, pixelsStart, 4);
    PutLittleEndian(bmp, spec.infoSize, 4);
    PutLittleEndian(bmp, static_cast<uint32_t>(spec.width), 4);
    PutLittleEndian(bmp, static_cast<uint32_t>(spec.height), 4);
    PutLittleEndian(bmp, spec.planes, 2);
    PutLittleEndian(bmp, spec.bits, 2);
    PutLittleEndian(bmp, spec.compression, 4);
    PutLittleEndian(bmp, rowBytes * rows, 4);
    for (int i = 0; i < 2; ++i) PutLittleEndian(bmp, 2835, 4);  // pixels per metre
    PutLittleEndian(bmp, spec.coloursUsed, 4);
    PutLittleEndian(bmp, 0, 4);
    // Red, green and blue masks: 5-6-5 for 16 bits, a byte each for 32.
    const uint32_t masks[] = {spec.bits == 16 ? 0xF800u : 0xFF0000u, spec.bits == 16 ? 0x07E0u : 0xFF00u,
                              spec.bits == 16 ? 0x001Fu : 0xFFu};
    if (spec.infoSize >= 108) {
        for (const uint32_t mask : masks) PutLittleEndian(bmp, spec.compression == 3 ? mask : 0, 4);
    }
    // Grows or cuts the header to the declared size: 124 is filled out with zeros to 138 bytes in
    // all, 12 keeps only the first 26. Palette and pixels then begin where pixelsStart says.
    bmp.resize(14 + spec.infoSize, 0);
    if (outsideMasks) {
        for (const uint32_t mask : masks) PutLittleEndian(bmp, mask, 4);
    }
    for (uint32_t i = 0; i < colours; ++i) {
        // An even ramp from 0 to 255: two colours give black and white, 16 go up in steps of 17. A
        // palette of one would divide by zero, so it gets 0.
        const auto grey = static_cast<uint8_t>(colours > 1 ? i * 255 / (colours - 1) : 0);
        bmp.insert(bmp.end(), {grey, grey, grey, 0});
    }
    for (uint32_t i = 0; i < rowBytes * rows; ++i) {
        // Indexed pixels stay 0, an entry that even the two-colour palette has.
        bmp.push_back(indexed ? 0 : static_cast<uint8_t>((i * 37) & 0xFF));
    }
    return bmp;
}

std::vector<SheetCase> SheetCases() {
    // Both helpers take the bytes by value, so `plain` stays whole for the next case. Offset 10
    // holds the start of the pixels, 18 the width and 22 the height.
    const auto put32 = [](std::vector<uint8_t> b, size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>((value >> (8 * i)) & 0xFF);
        return b;
    };
    // Also lengthens: `plain` has 54 + 24 * 8 = 246 bytes, so a size of 1024 adds zeros.
    const auto cut = [](std::vector<uint8_t> b, size_t size) {
        b.resize(size);
        return b;
    };
    const std::vector<uint8_t> plain = MakeBmp({});
    BmpSpec wideRow;
    wideRow.width = kLargestSheetSide;
    wideRow.height = 1;
    BmpSpec tooWide = wideRow;
    tooWide.width = kLargestSheetSide + 1;
    BmpSpec tooTall;
    tooTall.width = 1;
    tooTall.height = kLargestSheetSide + 1;
    BmpSpec topDown;
    topDown.height = -8;
    BmpSpec eightBit;
    eightBit.bits = 8;
    BmpSpec rle8 = eightBit;
    rle8.compression = 1;
    BmpSpec manyColours = eightBit;
    manyColours.coloursUsed = 257;
    BmpSpec fewColours = eightBit;
    fewColours.coloursUsed = 2;
    BmpSpec oneBit;
    oneBit.bits = 1;
    BmpSpec fourBit;
    fourBit.bits = 4;
    fourBit.width = 7;
    BmpSpec twoBit;
    twoBit.bits = 2;
    BmpSpec sixteen;
    sixteen.bits = 16;
    sixteen.compression = 3;
    sixteen.width = 5;
    BmpSpec v5;
    v5.bits = 32;
    v5.compression = 3;
    v5.infoSize = 124;
    BmpSpec v4;
    v4.infoSize = 108;
    v4.width = 3;
    BmpSpec fields24;
    fields24.compression = 3;
    BmpSpec os2;
    os2.infoSize = 12;
    BmpSpec os2Later;
    os2Later.infoSize = 64;
    BmpSpec twoPlanes;
    twoPlanes.planes = 2;
    // Where the pixels of the 8-bit sheet start, 1078; five bytes less ends inside the palette,
    // with the last entry gone.
    const size_t eightBitPalette = 14 + 40 + 4 * 256;

    // The size limits are expected to win over missing bytes: 100000 x 100000 in 1 KB is BadSize,
    // while a square of kLargestSheetSide in 1 KB is within them and so Truncated. Refused files
    // carry an empty size.
    return {
        // Sound sheets, some in forms our own sheets do not use.
        {"24 bits", plain, BmpCheck::Ok, {8, 8}},
        {"8 bits", MakeBmp(eightBit), BmpCheck::Ok, {8, 8}},
        {"8 bits, two colours", MakeBmp(fewColours), BmpCheck::Ok, {8, 8}},
        {"4 bits", MakeBmp(fourBit), BmpCheck::Ok, {7, 8}},
        {"1 bit", MakeBmp(oneBit), BmpCheck::Ok, {8, 8}},
        {"16 bits in bit fields", MakeBmp(sixteen), BmpCheck::Ok, {5, 8}},
        {"32 bits, version 5 header", MakeBmp(v5), BmpCheck::Ok, {8, 8}},
        {"24 bits, version 4 header", MakeBmp(v4), BmpCheck::Ok, {3, 8}},
        {"the widest sheet", MakeBmp(wideRow), BmpCheck::Ok, {kLargestSheetSide, 1}},
        {"bytes after the pixels",
         [&] {
             auto b = plain;
             b.insert(b.end(), 100, 0xAB);
             return b;
         }(),
         BmpCheck::Ok,
         {8, 8}},
        // Cut short.
        {"empty", {}, BmpCheck::NotBmp, {}},
        {"cut inside the file header", cut(plain, 10), BmpCheck::NotBmp, {}},
        {"cut inside the info header", cut(plain, 40), BmpCheck::Truncated, {}},
        {"headers only", cut(plain, 54), BmpCheck::Truncated, {}},
        {"last pixel byte missing", cut(plain, plain.size() - 1), BmpCheck::Truncated, {}},
        {"cut inside the palette", cut(MakeBmp(eightBit), eightBitPalette - 5), BmpCheck::Truncated, {}},
        {"pixels said to start past the end", put32(plain, 10, 1u << 30), BmpCheck::Truncated, {}},
        {"a full-size sheet of 1 KB", put32(put32(cut(plain, 1024), 18, kLargestSheetSide), 22, kLargestSheetSide),
         BmpCheck::Truncated, {}},
        // Absurd sizes, with every pixel byte there.
        {"no columns", put32(plain, 18, 0), BmpCheck::BadSize, {}},
        {"no rows", put32(plain, 22, 0), BmpCheck::BadSize, {}},
        {"negative width", put32(plain, 18, static_cast<uint32_t>(-8)), BmpCheck::BadSize, {}},
        {"top-down rows", MakeBmp(topDown), BmpCheck::BadSize, {}},
        {"a row too wide", MakeBmp(tooWide), BmpCheck::BadSize, {}},
        {"a column too tall", MakeBmp(tooTall), BmpCheck::BadSize, {}},
        {"100000 x 100000 in 1 KB",
         put32(put32(cut(plain, 1024), 18, 100000), 22, 100000),
         BmpCheck::BadSize,
         {}},
        // Forms the sheets do not use.
        {"not a bitmap",
         {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         BmpCheck::NotBmp,
         {}},
        {"run-length 8 bits", MakeBmp(rle8), BmpCheck::Unsupported, {}},
        {"2 bits", MakeBmp(twoBit), BmpCheck::Unsupported, {}},
        {"two planes", MakeBmp(twoPlanes), BmpCheck::Unsupported, {}},
        {"24 bits in bit fields", MakeBmp(fields24), BmpCheck::Unsupported, {}},
        {"257 palette colours", MakeBmp(manyColours), BmpCheck::Unsupported, {}},
        {"OS/2 header", MakeBmp(os2), BmpCheck::Unsupported, {}},
        {"later OS/2 header", MakeBmp(os2Later), BmpCheck::Unsupported, {}},
    };
}

void WriteTestFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // A new file each time: writing over one in place makes some file systems flush it at once.
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing. A folder that does not exist
    // shows up at the check below, since ofstream creates none.
    std::filesystem::remove(path, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteTestSymbolSets(const std::filesystem::path& dir, const std::string& unitSet) {
    WriteTestFile(dir / "qtnt.set", WriteSymbolSet(TestTerrainSet()));
    WriteTestFile(dir / (unitSet + ".set"), WriteSymbolSet(TestUnitSet()));
    for (int32_t z = 0; z < kSymbolZoomLevels; ++z) {
        const std::string digit = std::to_string(z + 1);
        // Unit sheets are 16, 32 and 48 pixels wide, terrain sheets 18, 34 and 50, enough for each
        // test symbol: Valley at z = 2 ends at column 33. File digits start at 1, z at 0.
        const int32_t side = 16 * (z + 1);
        WriteTestFile(dir / ("qtnt-t" + digit + ".bmp"), MakeTestBmp(side + 2, side + 2, 0x40A040));
        WriteTestFile(dir / (unitSet + "-u" + digit + ".bmp"), MakeTestBmp(side, side, 0xC02020));
    }
}
