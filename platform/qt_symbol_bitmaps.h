#pragma once
// The symbol sheets and masks as QImages: sheets of 16 bits per pixel (RGB565) and masks of two
// indexed colours, index 1 white where the sheet's pixel is 0 and index 0 black elsewhere, which
// the map view draws the masked symbols through. Masks are written as 4-bit BMP files.

#include <QImage>
#include <array>

#include "files/symbol_bitmaps.h"

class QtSymbolBitmaps : public SymbolBitmaps {
public:
    // Reads only sheets CheckBmpSheet accepts.
    SheetLoad LoadSheet(SymbolSheetKind kind, int32_t level, const std::filesystem::path& path,
                        SheetSize& size) override;
    bool WriteMask(SymbolSheetKind kind, int32_t level, const std::filesystem::path& path) override;
    void CommitSheets() override;
    void DiscardSheets() override;

    // The sheet and mask in use for a kind and zoom level 0 .. 2; null images before the first load.
    const QImage& Sheet(SymbolSheetKind kind, int32_t level) const;
    const QImage& Mask(SymbolSheetKind kind, int32_t level) const;

    // Frees every sheet and mask, pending or in use (the main window closing).
    void Clear();

private:
    struct Slot {
        QImage sheet;
        QImage mask;
        bool loaded = false;
    };
    using Slots = std::array<std::array<Slot, 3>, 2>;  // by kind, then zoom level

    static Slot& At(Slots& slots, SymbolSheetKind kind, int32_t level);
    static const Slot& At(const Slots& slots, SymbolSheetKind kind, int32_t level);

    Slots pending_;
    Slots inUse_;
};

// The mask of a 16-bit sheet; a null image when there is no room for it.
QImage BuildSymbolMask(const QImage& sheet);
