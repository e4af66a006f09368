#pragma once
// The sheet bitmaps the symbols are cut from, and their masks, seen from the core. The game
// implements this with the platform's images (the map view draws from them); the base class is the
// headless implementation: it keeps no pictures and only checks that each sheet is a readable BMP
// file, so that a battle loads without windows exactly when it would load with them.
//
// A load puts sheets into pending slots; CommitSheets makes them the ones in use, so that a load
// that fails part-way leaves the sheets in use as they were.

#include <cstdint>
#include <filesystem>

enum class SymbolSheetKind { Terrain, Unit };

enum class SheetLoad {
    Loaded,
    Unreadable,     // cannot be opened, or is not a bitmap
    NoSheetMemory,  // no room for the sheet
    NoMaskMemory,   // no room for its mask
};

class SymbolBitmaps {
public:
    virtual ~SymbolBitmaps() = default;

    // Reads the sheet of `kind` for zoom level 0 .. 2 into its pending slot at 16 bits per pixel and
    // builds its mask: white where the sheet's pixel is black (value 0), black everywhere else.
    virtual SheetLoad LoadSheet(SymbolSheetKind kind, int32_t level, const std::filesystem::path& path);
    // Writes the pending mask of that slot as a BMP of 4 bits per pixel; false when it cannot be written.
    virtual bool WriteMask(SymbolSheetKind kind, int32_t level, const std::filesystem::path& path);
    // The pending sheets and masks replace those in use; slots not loaded since keep theirs.
    virtual void CommitSheets();
    // Forgets the pending sheets and masks.
    virtual void DiscardSheets();
};

// True when the file can be opened and starts as a BMP file does.
bool IsBmpFile(const std::filesystem::path& path);

// The implementation the core talks to: the one installed, or the headless one.
SymbolBitmaps& SymbolSheets();
// Installs an implementation (not owned); nullptr brings back the headless one.
void InstallSymbolBitmaps(SymbolBitmaps* bitmaps);
