// The text the map writes: the scenario's labels beside their hexes, and the letters on the counters.

#include <algorithm>
#include <cstring>
#include <string>

#include "mapview/map_painter.h"
#include "model/battle_state.h"
#include "model/groups.h"
#include "model/hexes.h"
#include "model/map_objects.h"
#include "model/units.h"

namespace {

// A label with a smaller size at the current zoom level is left out, so a size of 0 hides it
// there.
constexpr int32_t kSmallestLabelPoints = 6;
constexpr size_t kLabelTextLength = 25;

constexpr Rgb kMaroon{128, 0, 0};
constexpr Rgb kOrange{255, 154, 53};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kSilver{192, 192, 192};

// Counters whose company letter is white: the greys and the scouts.
bool HasWhiteLetter(const UnitRecord& u) {
    // A dismounted unit gets the white letter whatever its symbol.
    return u.dismounted != 0 || u.symbol == 0 || u.symbol == 1 || u.symbol == 18 || u.symbol == 19;
}

// The headquarters counters and supply units carry no company letter.
bool HasCompanyLetter(const UnitRecord& u) {
    return u.unitType != kTypeSupply && u.symbol != 10 && u.symbol != 11 && u.symbol != 14 && u.symbol != 15;
}

// Red is in the lowest byte and bits above the third byte are dropped: 0x359AFF gives {255, 154,
// 53}, the same as kOrange.
Rgb ColourOf(uint32_t labelColour) {
    return {static_cast<uint8_t>(labelColour & 0xFF), static_cast<uint8_t>((labelColour >> 8) & 0xFF),
            static_cast<uint8_t>((labelColour >> 16) & 0xFF)};
}

// The length stops at the array's room, so a text that fills its array without a closing zero is
// still read within bounds.
std::string TextOf(const char* text, size_t room) {
    return std::string(text, strnlen(text, room));
}

}  // namespace

// Labels count from 1. Size and placement are looked up by zoom level, so a label may sit below
// its hex at one level and be absent at another. The hex's entry in hexPixels_ must already be set
// for this draw.
void MapPainter::DrawMapLabel(int32_t hex, int32_t label) {
    if (label < 1 || label > MapLabelCount) return;
    const MapLabelRecord& l = MapLabels[label];
    const std::string text = TextOf(l.text, std::min(sizeof l.text, kLabelTextLength));
    const int32_t points = l.size[zoom_];
    if (text.empty() || points < kSmallestLabelPoints) return;
    const MapFont font{TextOf(l.fontName, sizeof l.fontName), points, (l.style & kLabelBold) != 0,
                       (l.style & kLabelItalic) != 0, (l.style & kLabelUnderline) != 0};
    const TextExtent extent = surface_.MeasureText(font, text);
    const int32_t w = extent.width;
    const int32_t h = extent.height;
    // The hex's own pixel: the label does not rise with the ground.
    const PixelPoint at = hexPixels_[hex];
    const int32_t s = symbolSize_;
    const int32_t cx = at.x + s / 2;
    const int32_t cy = at.y + s / 2;
    // For a symbol size of 36, a hex pixel of (100, 50) and a text of 40 by 12, placement 2 gives
    // (118 - 20, 50 - 12) = (98, 38), and placement 7 gives (60, 68 - 6) = (60, 62).
    PixelPoint corner{};
    switch (l.placement[zoom_]) {
        case 1:  // below
            corner = {cx - w / 2, at.y + s};
            break;
        case 2:  // above
            corner = {cx - w / 2, at.y - h};
            break;
        case 3:  // below right
            corner = {at.x + s, at.y + s};
            break;
        case 4:  // above right
            corner = {at.x + s, at.y - h};
            break;
        case 5:  // above left
            corner = {at.x - w, at.y - h};
            break;
        case 6:  // below left
            corner = {at.x - w, at.y + s};
            break;
        case 7:  // left
            corner = {at.x - w, cy - h / 2};
            break;
        case 8:  // right
            corner = {at.x + s, cy - h / 2};
            break;
        default:
            return;
    }
    surface_.DrawText(font, ColourOf(l.color), text, corner.x, corner.y);
}

// Here x and y are the counter's corner as DrawUnitOnHex placed it, with raise and nudge included.
// The fixed offsets serve zoom level 1, the one level at which it is called.
void MapPainter::DrawUnitLetters(int32_t unit, int32_t x, int32_t y) {
    const UnitRecord& u = Units[unit];
    const MapFont font{kLetterFontName, kLetterPoints};
    const auto initial = [&](char first, Rgb colour) {
        // An empty name leaves the counter without a letter.
        if (first == '\0') return;
        // An M starts two pixels further left than the other letters.
        surface_.DrawText(font, colour, std::string(1, first), first == 'M' ? x + 22 : x + 24, y + 22);
    };
    if (u.side == kSideCavalry) {
        surface_.DrawText(font, kWhite, "7", x + 6, y + 4);
        if (HasCompanyLetter(u)) initial(u.name[0], HasWhiteLetter(u) ? kWhite : kMaroon);
    } else if (u.side == kSideWarriors && u.isLeader == 0) {
        // The letter comes from the group's name, not the unit's. The range test must come first,
        // as the group number indexes the table.
        if (u.group >= 0 && u.group < kGroupCapacity) initial(Groups[u.group].name[0], kOrange);
    }
}

void MapPainter::DrawUnitStatusLetter(int32_t unit, int32_t x, int32_t y) {
    if (!UnitStatusOverlayOn) return;
    const UnitRecord& u = Units[unit];
    // Any other status ends in a null pointer and no letter.
    const char* letter = u.status == kStatusReady       ? "R"
                         : u.status == kStatusDisrupted ? "D"
                         : u.status == kStatusRouted    ? "x"
                         : u.status == kStatusBroken    ? "X"
                                                        : nullptr;
    if (letter == nullptr) return;
    // Yellow marks the side that is not moving; the moving side's letters are white while move
    // points are left and silver once they are spent.
    const Rgb colour = u.side != SideToMove ? kYellow : u.movePointsLeft > 0 ? kWhite : kSilver;
    // DrawUnitOnHex calls this from level 1 upwards, so the other branch serves the levels above 1
    // and never level 0.
    if (zoom_ == 1) {
        surface_.DrawText({kLetterFontName, kLetterPoints}, colour, letter, x + 14, y + 30);
    } else {
        surface_.DrawText({kLetterFontName, kStatusPointsLarge}, colour, letter, x + 20, y + 40);
    }
}
