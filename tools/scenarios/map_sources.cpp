// Reading the map's sources: the terrain types, the terrain grids, the labels and the map settings.

#include "tools/scenarios/map_sources.h"

#include <algorithm>

#include "model/hexes.h"
#include "model/map_objects.h"

namespace {

// There is no return after Fail, so this relies on Fail not coming back to its caller.
TerrainTypeSource::Layer ParseLayer(const SourceLine& line, const std::string& text) {
    if (text == "ground") return TerrainTypeSource::Layer::Ground;
    if (text == "over") return TerrainTypeSource::Layer::Over;
    line.Fail("layer \"" + text + "\" is neither ground nor over");
}

// Collects the words between spaces into one set of flags: "bold italic" gives kLabelBold and
// kLabelItalic together. "plain" adds no flag, so plain text gives 0.
uint8_t ParseStyle(const SourceLine& line, const std::string& text) {
    uint8_t style = 0;
    std::string word;
    // Runs one step past the last character, so the end of the text closes the last word just as a
    // space would.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ') {
            word += text[i];
            continue;
        }
        if (word == "bold") {
            style |= kLabelBold;
        } else if (word == "italic") {
            style |= kLabelItalic;
        } else if (word == "underline") {
            style |= kLabelUnderline;
        } else if (!word.empty() && word != "plain") {
            line.Fail("label style \"" + word + "\" is not plain, bold, italic or underline");
        }
        word.clear();
    }
    return style;
}

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit; 'c' and 'C' both give 12.
int32_t HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" as the scenario stores a colour: red in the low byte.
uint32_t ParseColour(const SourceLine& line, const std::string& text) {
    // The length is settled first because the loop reads up to index 6, the last of the seven
    // characters.
    if (text.size() != 7 || text[0] != '#') line.Fail("colour \"" + text + "\" is not #rrggbb");
    uint32_t rgb[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int32_t high = HexDigit(text[1 + 2 * i]);
        const int32_t low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) line.Fail("colour \"" + text + "\" is not #rrggbb");
        rgb[i] = static_cast<uint32_t>(high * 16 + low);
    }
    // "#102030" gives the parts 16, 32 and 48 and is packed as 0x302010, so blue ends up in the
    // highest of the three bytes.
    return rgb[0] | (rgb[1] << 8) | (rgb[2] << 16);
}

// Reads three numbers from one field and fails unless each lies between 0 and most. The caller
// must keep most at 255 or less.
std::array<uint8_t, 3> ParseBytes3(const SourceLine& line, size_t index, const char* what, int32_t most) {
    const std::vector<int32_t> numbers = ParseNumberList(line, index, 3, what);
    std::array<uint8_t, 3> out{};
    for (size_t i = 0; i < 3; ++i) {
        // Tested before the narrowing: as a byte, 256 would turn into 0 and look valid.
        if (numbers[i] < 0 || numbers[i] > most) line.Fail(std::string(what) + " out of range");
        out[i] = static_cast<uint8_t>(numbers[i]);
    }
    return out;
}

}  // namespace

// Returns the type's own number, not its place in the list, or -1 when no name matches exactly.
int32_t TerrainCatalogue::Find(const std::string& name) const {
    for (const TerrainTypeSource& t : types) {
        if (t.name == name) return t.number;
    }
    return -1;
}

// Returns null for an unused number. The pointer leads into the catalogue's own list, so it must
// not outlive the catalogue.
const TerrainTypeSource* TerrainCatalogue::Number(int32_t number) const {
    for (const TerrainTypeSource& t : types) {
        if (t.number == number) return &t;
    }
    return nullptr;
}

// One more than the highest number, not the number of entries: types 0, 1 and 5 give 6. An array
// of this size can therefore be indexed by type number, gaps included. An empty catalogue gives 0.
int32_t TerrainCatalogue::Count() const {
    int32_t count = 0;
    for (const TerrainTypeSource& t : types) count = std::max(count, t.number + 1);
    return count;
}

TerrainCatalogue ReadTerrainCatalogue(const std::filesystem::path& path) {
    TerrainCatalogue catalogue;
    for (const SourceLine& line : ReadSourceTable(path)) {
        TerrainTypeSource t;
        t.number = ParseIntField(line, 0, "the terrain number");
        t.name = line.Field(1);
        // A line with fewer than six fields sets just the number and the name; the other members
        // keep the values TerrainTypeSource starts with.
        if (line.fields.size() >= 6) {
            t.height = ParseIntField(line, 2, "the height");
            t.moveCost = ParseIntField(line, 3, "the move cost");
            t.defense = ParseIntField(line, 4, "the defence");
            t.layer = ParseLayer(line, line.Field(5));
        }
        if (t.number < 0 || t.number >= kTerrainTypeCapacity) line.Fail("terrain number out of range");
        // A name as long as the room is refused too, which leaves a byte for the terminator.
        if (t.name.empty() || t.name.size() >= kTerrainNameRoom) line.Fail("terrain name empty or too long");
        // Find and Number stop at the first match, so a second entry with the same name or number
        // could not be looked up. Both tests run before the entry is added; afterwards it would
        // match itself.
        if (catalogue.Number(t.number) != nullptr) line.Fail("terrain number listed twice");
        if (catalogue.Find(t.name) >= 0) line.Fail("terrain name listed twice");
        catalogue.types.push_back(t);
    }
    return catalogue;
}

// Each row is checked and translated as it is read, so the size line and the keys a row uses must
// stand above it in the file.
MapGrid ReadMapGrid(const std::filesystem::path& path, const TerrainCatalogue& terrain) {
    MapGrid grid;
    std::array<int32_t, 128> key;
    // -1 marks a character without a key and is kept apart from NoHex, the entry for a key that
    // deliberately names no terrain.
    key.fill(-1);
    std::vector<std::string> rows;
    for (const SourceLine& line : ReadSourceTable(path)) {
        const std::string& what = line.Field(0);
        if (what == "layer") {
            line.ExpectFields(2);
            grid.layer = ParseIntField(line, 1, "the layer");
            if (grid.layer < 0 || grid.layer >= kLayerCount) line.Fail("layer out of range");
        } else if (what == "size") {
            line.ExpectFields(3);
            grid.width = ParseIntField(line, 1, "the width");
            grid.height = ParseIntField(line, 2, "the height");
            if (grid.width <= 0 || grid.height <= 0) line.Fail("the size must be positive");
        } else if (what == "key") {
            line.ExpectFields(3);
            const std::string& symbol = line.Field(1);
            if (symbol.size() != 1 || static_cast<unsigned char>(symbol[0]) >= key.size()) {
                line.Fail("a key is one plain character");
            }
            const int32_t type = line.Field(2) == "none" ? NoHex : terrain.Find(line.Field(2));
            // Catches the -1 from Find. It also relies on NoHex not being negative, or the key
            // "none" would be refused here.
            if (type < 0) line.Fail("no terrain type is named \"" + line.Field(2) + "\"");
            key[static_cast<unsigned char>(symbol[0])] = type;
        } else if (what == "row") {
            line.ExpectFields(3);
            // The number must equal the count of rows read so far, so the third row is numbered 2.
            // A missing, repeated or swapped row is caught at its own line.
            if (ParseIntField(line, 1, "the row") != static_cast<int32_t>(rows.size())) {
                line.Fail("rows must be numbered 0, 1, ... in order");
            }
            const std::string& cells = line.Field(2);
            if (static_cast<int32_t>(cells.size()) != grid.width) {
                line.Fail("a row must hold " + std::to_string(grid.width) + " hexes");
            }
            for (const char c : cells) {
                // Converted to unsigned first, because a character above 127 may be negative as a
                // plain char. Past the end of the key table it counts as having no key.
                const auto index = static_cast<unsigned char>(c);
                const int32_t type = index < key.size() ? key[index] : -1;
                if (type == -1) line.Fail(std::string("character '") + c + "' has no key");
                // Cells are appended row by row, so a cell's index is row * width + column: with
                // 86 columns, row 2, column 3 becomes 175.
                grid.cells.push_back(type);
            }
            rows.push_back(cells);
        } else {
            line.Fail("\"" + what + "\" is not layer, size, key or row");
        }
    }
    // Can be judged only at the end of the file: a missing size line, or too few or too many rows.
    // No single line is to blame, so the error names the file.
    if (grid.width == 0 || static_cast<int32_t>(rows.size()) != grid.height) {
        throw SourceError(path.filename().string() + ": the rows do not match the size");
    }
    return grid;
}

std::vector<LabelSource> ReadLabels(const std::filesystem::path& path) {
    std::vector<LabelSource> labels;
    for (const SourceLine& line : ReadSourceTable(path)) {
        line.ExpectFields(7);
        LabelSource l;
        l.at = ParseRowColField(line, 0);
        l.text = line.Field(1);
        l.font = line.Field(2);
        // A label's text and font name are stored in at most 25 bytes.
        if (l.text.empty() || l.text.size() > 25 || l.font.size() > 25) {
            line.Fail("label text or font too long");
        }
        // The four parsers fail on the line itself, so a label is added only when all its fields
        // are good.
        l.style = ParseStyle(line, line.Field(3));
        l.colour = ParseColour(line, line.Field(4));
        l.sizes = ParseBytes3(line, 5, "the sizes", 72);
        l.placements = ParseBytes3(line, 6, "the placements", 8);
        labels.push_back(l);
    }
    return labels;
}

// Settings may come in any order. A repeated single setting replaces the earlier value, while
// symbol slots and objectives add up. One that is not listed keeps the value MapSettings starts
// with.
MapSettings ReadMapSettings(const std::filesystem::path& path) {
    MapSettings s;
    for (const SourceLine& line : ReadSourceTable(path)) {
        const std::string& what = line.Field(0);
        if (what == "version") {
            line.ExpectFields(2);
            s.version = ParseIntField(line, 1, "the version");
        } else if (what == "icon") {
            line.ExpectFields(2);
            s.iconName = line.Field(1);
        } else if (what == "terrain set") {
            line.ExpectFields(2);
            s.terrainSet = line.Field(1);
        } else if (what == "unit set") {
            line.ExpectFields(2);
            s.unitSet = line.Field(1);
        } else if (what == "view") {
            line.ExpectFields(2);
            s.view = ParseRowColField(line, 1);
        } else if (what == "zoom") {
            line.ExpectFields(2);
            s.zoom = ParseIntField(line, 1, "the zoom");
        } else if (what == "symbol slot") {
            line.ExpectFields(4);
            s.symbolSlots.emplace_back(ParseIntField(line, 1, "the slot"),
                                       ParseIntField(line, 2, "the symbol"));
        } else if (what == "objective") {
            line.ExpectFields(4);
            s.objectives.push_back(
                {ParseRowColField(line, 1), line.Field(2), ParseIntField(line, 3, "the value")});
            // Testing after the entry is added is enough, because Fail abandons the whole read.
            if (s.objectives.back().name.size() >= kObjectiveNameRoom) line.Fail("objective name too long");
        } else {
            line.Fail("\"" + what + "\" is not a map setting");
        }
    }
    return s;
}
