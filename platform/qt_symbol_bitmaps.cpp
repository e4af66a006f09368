/*
 * Keeps the symbol sheets and their masks in two sets of slots, pending and in use. LoadSheet
 * fills a pending slot and builds its mask, and CommitSheets moves the loaded slots into use, so a
 * failed or discarded load leaves the sheets being drawn as they were. WriteMask reads the pending
 * set and therefore has to run before the commit, which empties it.
 */
#include "platform/qt_symbol_bitmaps.h"

#include <QFile>
#include <utility>
#include <vector>

namespace {

constexpr int kMaskBlack = 0;
constexpr int kMaskWhite = 1;

QString FileName(const std::filesystem::path& path) {
    return QFile::decodeName(path.native().c_str());
}

}  // namespace

QImage BuildSymbolMask(const QImage& sheet) {
    const QImage sixteen =
        sheet.format() == QImage::Format_RGB16 ? sheet : sheet.convertToFormat(QImage::Format_RGB16);
    QImage mask(sixteen.size(), QImage::Format_Indexed8);
    // Qt reports a failed allocation as a null image, so both are tested before any row is
    // touched.
    if (sixteen.isNull() || mask.isNull()) return QImage();
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < sixteen.height(); ++y) {
        const auto* from = reinterpret_cast<const quint16*>(sixteen.constScanLine(y));
        uchar* to = mask.scanLine(y);
        // The test is on the 16-bit value: a colour dark enough to become 0 there counts as
        // background too.
        for (int x = 0; x < sixteen.width(); ++x) to[x] = from[x] == 0 ? kMaskWhite : kMaskBlack;
    }
    return mask;
}

QtSymbolBitmaps::Slot& QtSymbolBitmaps::At(Slots& slots, SymbolSheetKind kind, int32_t level) {
    // at() throws std::out_of_range for a level outside 0 .. 2.
    return slots[kind == SymbolSheetKind::Terrain ? 0 : 1].at(static_cast<size_t>(level));
}

const QtSymbolBitmaps::Slot& QtSymbolBitmaps::At(const Slots& slots, SymbolSheetKind kind, int32_t level) {
    return slots[kind == SymbolSheetKind::Terrain ? 0 : 1].at(static_cast<size_t>(level));
}

SheetLoad QtSymbolBitmaps::LoadSheet(SymbolSheetKind kind, int32_t level, const std::filesystem::path& path,
                                     SheetSize& size) {
    Slot& slot = At(pending_, kind, level);
    // Emptied first, so that a failed load cannot leave an earlier sheet here to be committed.
    slot = Slot{};
    // The core's check first, so that a sheet loads here exactly when it loads without windows; the
    // decoder then reads what the check has measured.
    std::vector<uint8_t> bytes;
    SheetSize checked;
    if (!ReadSheetFile(path, bytes, checked)) return SheetLoad::Unreadable;
    const QImage picture = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
    if (picture.isNull() || picture.size() != QSize(checked.width, checked.height))
        return SheetLoad::Unreadable;
    QImage sheet = picture.convertToFormat(QImage::Format_RGB16);
    if (sheet.isNull()) return SheetLoad::NoSheetMemory;
    QImage mask = BuildSymbolMask(sheet);
    if (mask.isNull()) return SheetLoad::NoMaskMemory;
    // The slot and the caller's size are set only once sheet and mask both exist.
    slot = Slot{std::move(sheet), std::move(mask), true};
    size = checked;
    return SheetLoad::Loaded;
}

bool QtSymbolBitmaps::WriteMask(SymbolSheetKind kind, int32_t level, const std::filesystem::path& path) {
    const Slot& slot = At(pending_, kind, level);
    return slot.loaded && slot.mask.save(FileName(path), "BMP");
}

void QtSymbolBitmaps::CommitSheets() {
    for (size_t k = 0; k < pending_.size(); ++k) {
        for (size_t z = 0; z < pending_[k].size(); ++z) {
            // A slot that did not load keeps the sheet in use. The exchange leaves the pending
            // slot empty, so a second commit changes nothing.
            if (pending_[k][z].loaded) inUse_[k][z] = std::exchange(pending_[k][z], Slot{});
        }
    }
}

void QtSymbolBitmaps::DiscardSheets() {
    pending_ = Slots{};
}

const QImage& QtSymbolBitmaps::Sheet(SymbolSheetKind kind, int32_t level) const {
    // The reference is to the slot itself: a later commit or Clear changes the image seen through
    // it.
    return At(inUse_, kind, level).sheet;
}

const QImage& QtSymbolBitmaps::Mask(SymbolSheetKind kind, int32_t level) const {
    return At(inUse_, kind, level).mask;
}

void QtSymbolBitmaps::Clear() {
    pending_ = Slots{};
    inUse_ = Slots{};
}
