#include "files/symbol_bitmaps.h"

#include <array>
#include <fstream>

namespace {

SymbolBitmaps headless;
SymbolBitmaps* installed = nullptr;

// The sizes of the info headers BMP files carry after their 14-byte file header.
constexpr std::array<uint32_t, 7> kInfoHeaderSizes = {12, 40, 52, 56, 64, 108, 124};

}  // namespace

bool IsBmpFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 18> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    const uint32_t infoSize =
        head[14] | (head[15] << 8) | (head[16] << 16) | (static_cast<uint32_t>(head[17]) << 24);
    if (head[0] != 'B' || head[1] != 'M') return false;
    for (uint32_t size : kInfoHeaderSizes) {
        if (infoSize == size) return true;
    }
    return false;
}

SheetLoad SymbolBitmaps::LoadSheet(SymbolSheetKind, int32_t, const std::filesystem::path& path) {
    return IsBmpFile(path) ? SheetLoad::Loaded : SheetLoad::Unreadable;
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
