/*
 * Decides from raw bytes whether a bitmap can serve as a sheet, and supplies the fallback
 * implementation used while no other is installed. CheckBmpSheet goes from signature to headers to
 * pixel extent, each length test covering the reads that follow it, and sets the size only on
 * success. The fallback's LoadSheet runs that check through ReadSheetFile and keeps nothing, so
 * its other methods have no work to do. SymbolSheets chooses the implementation from one shared
 * pointer at each call.
 */
#include "files/symbol_bitmaps.h"

#include <algorithm>
#include <vector>

#include "files/file_bytes.h"

namespace {

SymbolBitmaps headless;
// The object must stay alive while it is installed: its owner has to install nullptr or another
// one before destroying it.
SymbolBitmaps* installed = nullptr;

constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kInfoHeaderSizes[] = {40, 108, 124};  // Windows 3, 4 and 5; not the OS/2 forms
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kLargestPalette = 256;

uint32_t Little32(std::span<const uint8_t> b, size_t at) {
    // Bytes promote to signed int, so the top one is cast first: shifted by 24, a value of 128 or
    // more would reach the sign bit. The caller must have checked the length.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

uint32_t Little16(std::span<const uint8_t> b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}

bool SupportedDepth(uint32_t bits, uint32_t compression) {
    switch (bits) {
        case 1:
        case 4:
        case 8:
        case 24:
            return compression == kUncompressed;
        case 16:
        case 32:
            return compression == kUncompressed || compression == kBitFields;
        default:
            return false;
    }
}

}  // namespace

BmpCheck CheckBmpSheet(std::span<const uint8_t> bytes, SheetSize& size) {
    if (bytes.size() < kFileHeaderBytes + 4 || bytes[0] != 'B' || bytes[1] != 'M') return BmpCheck::NotBmp;
    const uint32_t infoSize = Little32(bytes, 14);
    if (std::find(std::begin(kInfoHeaderSizes), std::end(kInfoHeaderSizes), infoSize) ==
        std::end(kInfoHeaderSizes)) {
        return BmpCheck::Unsupported;
    }
    // With the smallest accepted header of 40 bytes this guarantees 54 bytes, enough for the fixed
    // fields below, the last of which ends at byte 49.
    if (bytes.size() < kFileHeaderBytes + infoSize) return BmpCheck::Truncated;

    const auto width = static_cast<int32_t>(Little32(bytes, 18));
    const auto height = static_cast<int32_t>(Little32(bytes, 22));
    const uint32_t planes = Little16(bytes, 26);
    const uint32_t bits = Little16(bytes, 28);
    const uint32_t compression = Little32(bytes, 30);
    const uint32_t coloursUsed = Little32(bytes, 46);
    if (planes != 1 || !SupportedDepth(bits, compression)) return BmpCheck::Unsupported;
    if (width <= 0 || width > kLargestSheetSide || height <= 0 || height > kLargestSheetSide) {
        return BmpCheck::BadSize;
    }
    uint64_t paletteBytes = 0;
    if (bits <= 8) {
        // A stored 0 means the full palette of the depth: 4 bits give 16 colours, 64 bytes.
        const uint32_t colours = coloursUsed != 0 ? coloursUsed : 1u << bits;
        if (colours > kLargestPalette) return BmpCheck::Unsupported;
        paletteBytes = 4 * uint64_t{colours};
    }
    // A version-3 header keeps its three bit-field masks after it; later versions inside.
    const uint64_t masks = infoSize == 40 && compression == kBitFields ? 12 : 0;
    const uint64_t headersEnd = kFileHeaderBytes + infoSize + masks + paletteBytes;
    // Pixel rows start where the file header says, but never inside the headers or the palette.
    const uint64_t pixelsStart = std::max<uint64_t>(Little32(bytes, 10), headersEnd);
    // Rows are padded to whole groups of 4 bytes: 10 pixels at 24 bits are 240 bits, which round
    // up to 8 groups, 32 bytes.
    const uint64_t rowBytes = (uint64_t{static_cast<uint32_t>(width)} * bits + 31) / 32 * 4;
    if (headersEnd > bytes.size() || pixelsStart + rowBytes * static_cast<uint32_t>(height) > bytes.size()) {
        return BmpCheck::Truncated;
    }
    size = {width, height};
    return BmpCheck::Ok;
}

bool ReadSheetFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes, SheetSize& size) {
    return ReadFileBytes(path, bytes) && CheckBmpSheet(bytes, size) == BmpCheck::Ok;
}

// Kind and level are ignored because no slot is filled; the bytes are freed on return.
SheetLoad SymbolBitmaps::LoadSheet(SymbolSheetKind, int32_t, const std::filesystem::path& path,
                                   SheetSize& size) {
    std::vector<uint8_t> bytes;
    return ReadSheetFile(path, bytes, size) ? SheetLoad::Loaded : SheetLoad::Unreadable;
}

bool SymbolBitmaps::WriteMask(SymbolSheetKind, int32_t, const std::filesystem::path&) {
    return true;
}

void SymbolBitmaps::CommitSheets() {}

void SymbolBitmaps::DiscardSheets() {}

SymbolBitmaps& SymbolSheets() {
    return installed != nullptr ? *installed : headless;
}

void InstallSymbolBitmaps(SymbolBitmaps* bitmaps) {
    installed = bitmaps;
}
