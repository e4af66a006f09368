#pragma once
// The sheet bitmaps the symbols are cut from, and their masks, seen from the core. The game
// implements this with the platform's images (the map view draws from them); the base class is the
// headless implementation: it keeps no pictures and only checks each sheet with CheckBmpSheet, the
// same check the platform's images pass before they are decoded, so that a battle loads without
// windows exactly when it would load with them.
//
// A load puts sheets into pending slots; CommitSheets makes them the ones in use, so that a load
// that fails part-way leaves the sheets in use as they were.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

enum class SymbolSheetKind { Terrain, Unit };

enum class SheetLoad {
    Loaded,
    Unreadable,     // cannot be opened, or is not a sheet CheckBmpSheet accepts
    NoSheetMemory,  // no room for the sheet
    NoMaskMemory,   // no room for its mask
};

// No sheet is wider or taller than this (our largest is a few hundred pixels); it keeps six sheets
// and their masks within a few hundred megabytes whatever a folder holds.
inline constexpr int32_t kLargestSheetSide = 4096;

struct SheetSize {
    int32_t width = 0;
    int32_t height = 0;
};

enum class BmpCheck {
    Ok,
    NotBmp,       // too short for its headers, or not "BM"
    Unsupported,  // a header, depth, compression or palette the sheets do not use
    BadSize,      // a width or height of 0, negative (top-down) or above kLargestSheetSide
    Truncated,    // the palette or the pixel rows end past the end of the file
};

// The one rule for what a sheet file may be: an uncompressed Windows BMP (info header of 40, 108
// or 124 bytes; 1, 4, 8, 16, 24 or 32 bits per pixel; bit fields for 16 and 32; at most 256
// palette colours) of 1 .. kLargestSheetSide pixels each way, bottom-up, holding every byte of its
// palette and pixel rows. On Ok `size` is the picture's size.
BmpCheck CheckBmpSheet(std::span<const uint8_t> bytes, SheetSize& size);

// Reads a sheet file whole and checks it; false when it cannot be read or CheckBmpSheet refuses it.
// Both implementations read their sheets through this.
bool ReadSheetFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes, SheetSize& size);

class SymbolBitmaps {
public:
    virtual ~SymbolBitmaps() = default;

    // Reads the sheet of `kind` for zoom level 0 .. 2 into its pending slot at 16 bits per pixel and
    // builds its mask: white where the sheet's pixel is black (value 0), black everywhere else. On
    // Loaded `size` is the sheet's size.
    virtual SheetLoad LoadSheet(SymbolSheetKind kind, int32_t level, const std::filesystem::path& path,
                                SheetSize& size);
    // Writes the pending mask of that slot as a BMP of 4 bits per pixel; false when it cannot be written.
    virtual bool WriteMask(SymbolSheetKind kind, int32_t level, const std::filesystem::path& path);
    // The pending sheets and masks replace those in use; slots not loaded since keep theirs.
    virtual void CommitSheets();
    // Forgets the pending sheets and masks.
    virtual void DiscardSheets();
};

// The implementation the core talks to: the one installed, or the headless one.
SymbolBitmaps& SymbolSheets();
// Installs an implementation (not owned); nullptr brings back the headless one.
void InstallSymbolBitmaps(SymbolBitmaps* bitmaps);
