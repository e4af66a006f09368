/*
 * Turns a font name and a point size into a QFont with a fixed pixel size, unkerned and fully
 * hinted.
 */
#include "platform/qt_fonts.h"

#include <algorithm>

namespace {

constexpr int kDotsPerInch = 96;
constexpr int kPointsPerInch = 72;

}  // namespace

int PixelsOfPoints(int points) {
    // Adding half the divisor rounds to the nearest pixel: 8 points give (768 + 36) / 72 = 11.
    return (points * kDotsPerInch + kPointsPerInch / 2) / kPointsPerInch;
}

QFont GameFont(const std::string& name, int points, bool bold, bool italic, bool underline) {
    const QString family =
        name == "Small Fonts" ? QStringLiteral("DejaVu Sans Condensed") : QString::fromStdString(name);
    QFont font(family);
    // Qt needs a pixel size above 0, so tiny or negative sizes become 1.
    font.setPixelSize(std::max(1, PixelsOfPoints(points)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}
