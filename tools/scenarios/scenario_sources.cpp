// Reading the armies' sources and putting every source of the battle together.

#include "tools/scenarios/scenario_sources.h"

#include <fstream>

#include "files/weapon_definitions.h"
#include "model/groups.h"
#include "model/units.h"
#include "tools/scenarios/map_sources.h"
#include "tools/scenarios/source_tables.h"

namespace {

namespace fs = std::filesystem;

// Compares exactly, capitals included, and gives the index from 0 of the first match, or -1 for
// none. Callers store that index as the value itself, so the order of `names` matters.
int32_t FindName(const std::vector<std::string>& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int32_t>(i);
    }
    return -1;
}

// The place in the list is the stored class: Poor is 0, Avg 1, Crack 2 and Hero 3. Reordering the
// list would change the classes written to the scenarios.
int32_t ParseClass(const SourceLine& line, const std::string& text) {
    static const std::vector<std::string> kClasses = {"Poor", "Avg", "Crack", "Hero"};
    const int32_t unitClass = FindName(kClasses, text);
    if (unitClass < 0) line.Fail("class \"" + text + "\" is not Poor, Avg, Crack or Hero");
    return unitClass;
}

// Nothing is returned after the last line, so this relies on Fail throwing; ParseGroup does the
// same.
int32_t ParseUnitType(const SourceLine& line, const std::string& text) {
    if (text == "infantry") return kTypeInfantry;
    if (text == "cavalry") return kTypeCavalry;
    if (text == "supply") return kTypeSupply;
    line.Fail("type \"" + text + "\" is not infantry, cavalry or supply");
}

// The weapon's number is its place in the definition file, counted from 0, so the names must have
// been read before any army table. `file` only serves the message.
int32_t ParseWeapon(const SourceLine& line, const std::string& text, const std::vector<std::string>& names,
                    const char* file) {
    const int32_t weapon = FindName(names, text);
    if (weapon < 0) line.Fail("no weapon of " + std::string(file) + " is named \"" + text + "\"");
    return weapon;
}

// The first group with this name decides, even when it belongs to the other side, so a name must
// not be used by both sides.
int32_t ParseGroup(const SourceLine& line, const std::string& text, const std::vector<GroupSource>& groups,
                   int32_t side) {
    for (const GroupSource& g : groups) {
        if (g.name != text) continue;
        if (g.side != side) line.Fail("group \"" + text + "\" belongs to the other side");
        return g.number;
    }
    line.Fail("no group is named \"" + text + "\"");
}

std::vector<GroupSource> ReadGroups(const fs::path& path) {
    std::vector<GroupSource> groups;
    for (const SourceLine& line : ReadSourceTable(path)) {
        GroupSource g;
        g.number = ParseIntField(line, 0, "the group number");
        g.name = line.Field(1);
        g.side = ParseIntField(line, 2, "the side");
        // A group's number has to equal the rows read before it, which makes it the index in the
        // vector. The rest of the code looks up s.groups[u.group] directly and depends on this.
        if (g.number != static_cast<int32_t>(groups.size())) {
            line.Fail("groups must be numbered 0, 1, ... in order");
        }
        // One byte of the room is kept for the closing zero, so the longest name has
        // kGroupNameRoom - 1 characters. Without this check CopyText would cut the name silently.
        if (g.name.empty() || g.name.size() >= kGroupNameRoom) line.Fail("group name empty or too long");
        if (g.side != 1 && g.side != 2) line.Fail("side must be 1 or 2");
        groups.push_back(g);
    }
    if (static_cast<int32_t>(groups.size()) > kGroupCapacity) {
        throw SourceError("groups.txt: too many groups");
    }
    return groups;
}

// The fields both army tables share, after the first four (unit, name, group, symbol) and one more
// (the camp or the type): men onwards.
void ReadUnitValues(const SourceLine& line, const BattleSources& s, UnitSource& u) {
    // ReadArmyTable has already insisted on 16 fields, so columns 5 to 15 exist. The weapon and
    // class columns hold names, the others numbers or yes and no.
    u.men = ParseIntField(line, 5, "the men");
    u.morale = ParseIntField(line, 6, "the morale");
    u.unitClass = ParseClass(line, line.Field(7));
    u.missileWeapon = ParseWeapon(line, line.Field(8), s.missileWeapons, "MWEAP.DEF");
    u.combatWeapon = ParseWeapon(line, line.Field(9), s.combatWeapons, "CWEAP.DEF");
    u.ammo = ParseIntField(line, 10, "the ammunition");
    u.movePoints = ParseIntField(line, 11, "the move points");
    u.leader = ParseYesNoField(line, 12, "leader");
    u.commandRange = ParseIntField(line, 13, "the command range");
    u.leaderRating = ParseIntField(line, 14, "the rating");
    u.victoryValue = ParseIntField(line, 15, "the victory value");
    if (u.name.empty() || u.name.size() >= kUnitNameRoom) line.Fail("unit name empty or too long");
    if (u.men <= 0 || u.morale <= 0 || u.morale > 99) line.Fail("men or morale out of range");
    if (u.ammo < 0 || u.ammo > 3) line.Fail("ammunition must be 0 to 3");
    // Both mismatches fail: a leader with range 0, and a unit that is no leader with range 3.
    if (u.leader != (u.commandRange > 0)) line.Fail("leaders, and only leaders, have a command range");
}

// Appends to the units already read, so the numbering runs on from one table to the next: if the
// war bands end at 30, the cavalry must start at 31. A unit's number is thus its index plus 1. The
// groups and weapon names must be loaded first.
void ReadArmyTable(const fs::path& path, int32_t side, BattleSources& s) {
    for (const SourceLine& line : ReadSourceTable(path)) {
        line.ExpectFields(16);
        UnitSource u;
        u.number = ParseIntField(line, 0, "the unit number");
        if (u.number != static_cast<int32_t>(s.units.size()) + 1) {
            line.Fail("units must be numbered 1, 2, ... in order");
        }
        u.name = line.Field(1);
        u.group = ParseGroup(line, line.Field(2), s.groups, side);
        u.symbol = ParseIntField(line, 3, "the symbol");
        // Column 4 differs between the tables: the camp's row and column for a war band, the unit
        // type for cavalry. The bands' `placed` stays empty, since their camp serves in every
        // disposition.
        if (side == kSideWarriors) {
            u.camp = ParseRowColField(line, 4);
            u.unitType = kTypeInfantry;  // on foot in camp; leaving it decides whether the band rides
        } else {
            u.unitType = ParseUnitType(line, line.Field(4));
        }
        ReadUnitValues(line, s, u);
        s.units.push_back(u);
    }
}

// Herds carry no number; their order in the file becomes their order among the features, after the
// camps.
std::vector<HerdSource> ReadHerds(const fs::path& path) {
    std::vector<HerdSource> herds;
    for (const SourceLine& line : ReadSourceTable(path)) {
        line.ExpectFields(2);
        herds.push_back({line.Field(0), ParseRowColField(line, 1)});
        if (herds.back().name.size() >= kUnitNameRoom) line.Fail("herd name too long");
    }
    return herds;
}

// The first field tells what a row is, and whatever is not one of the four keywords is taken for a
// unit number. The units and groups must be loaded before, since unit rows are checked against
// them.
void ReadDispositions(const fs::path& path, BattleSources& s) {
    for (const SourceLine& line : ReadSourceTable(path)) {
        const std::string& what = line.Field(0);
        if (what == "side") {
            line.ExpectFields(3);
            const int32_t side = ParseIntField(line, 1, "the side");
            if (side != 1 && side != 2) line.Fail("side must be 1 or 2");
            s.sideNames[side] = line.Field(2);
        } else if (what == "first side") {
            line.ExpectFields(2);
            s.firstSide = ParseIntField(line, 1, "the first side");
        } else if (what == "disposition") {
            line.ExpectFields(5);
            DispositionSource d;
            d.number = ParseIntField(line, 1, "the disposition");
            // Once three dispositions are read, a fourth fails here, so the count after the loop
            // can only be too small.
            if (d.number != static_cast<int32_t>(s.dispositions.size()) + 1 || d.number > kDispositionCount) {
                line.Fail("dispositions must be numbered 1 to 3 in order");
            }
            d.fileName = line.Field(2);
            d.choiceName = line.Field(3);
            d.title = line.Field(4);
            s.dispositions.push_back(d);
        } else if (what == "about") {
            line.ExpectFields(3);
            const int32_t number = ParseIntField(line, 1, "the disposition");
            // An "about" row must come after the row of its disposition: one for disposition 2
            // fails while only the first has been read. The rows are kept in file order.
            if (number < 1 || number > static_cast<int32_t>(s.dispositions.size())) {
                line.Fail("no such disposition");
            }
            // A description line is stored in at most 100 bytes.
            if (line.Field(2).size() > 99) line.Fail("a description line holds at most 99 characters");
            s.dispositions[number - 1].description.push_back(line.Field(2));
        } else {
            line.ExpectFields(1 + kDispositionCount);
            const int32_t number = ParseIntField(line, 0, "the unit number");
            // The tests run from left to right, so the unit is looked up only once its number is
            // known to be in range, and its group only once that is not negative.
            if (number < 1 || number > static_cast<int32_t>(s.units.size()) ||
                s.units[number - 1].group < 0 || s.groups[s.units[number - 1].group].side != kSideCavalry) {
                line.Fail("unit " + std::to_string(number) + " is not a cavalry unit");
            }
            UnitSource& u = s.units[number - 1];
            for (int32_t d = 0; d < kDispositionCount; ++d) {
                // A "-" leaves the place empty, which keeps the unit out of that battle. A unit
                // with "-", "-" and a position takes part in the third disposition only.
                if (line.Field(1 + d) != "-") u.placed[d] = ParseRowColField(line, 1 + d);
            }
        }
    }
    if (static_cast<int32_t>(s.dispositions.size()) != kDispositionCount) {
        throw SourceError(path.filename().string() + ": needs the three dispositions");
    }
}

// Every unit's symbol is one of its side's counters; cavalry units are placed in the battles they
// take part in, and the ones a battle leaves out come last so that its numbers still run 1, 2, ...
void CheckArmies(const BattleSources& s) {
    for (const UnitSource& u : s.units) {
        const int32_t side = s.groups[u.group].side;
        bool known = false;
        // A match with either facing is enough, mounted or dismounted, but only in rows of the
        // unit's own side; a counter of the other side is refused.
        for (const UnitSymbolRow& row : s.unitSymbols) {
            known |=
                row.side == side &&
                (row.mounted.east == u.symbol || row.mounted.west == u.symbol ||
                 (row.dismounted && (row.dismounted->east == u.symbol || row.dismounted->west == u.symbol)));
        }
        if (!known) {
            throw SourceError("unit " + std::to_string(u.number) + ": symbol " + std::to_string(u.symbol) +
                              " is not a counter of its side");
        }
    }
    for (int32_t d = 0; d < kDispositionCount; ++d) {
        bool leftOut = false;
        for (const UnitSource& u : s.units) {
            if (s.groups[u.group].side != kSideCavalry) continue;
            // The builder numbers only the units it places. If unit 32 were left out and unit 33
            // placed, 33 would become number 32 in that scenario and no longer match its source
            // number.
            if (!u.placed[d]) {
                leftOut = true;
            } else if (leftOut) {
                throw SourceError("dispositions.txt: disposition " + std::to_string(d + 1) + " places unit " +
                                  std::to_string(u.number) + " after a unit it leaves out");
            }
        }
    }
    for (const UnitSource& u : s.units) {
        // This also catches a cavalry unit that has no row at all in the dispositions, since its
        // places were never set.
        if (s.groups[u.group].side == kSideCavalry && !u.placed[0] && !u.placed[1] && !u.placed[2]) {
            throw SourceError("dispositions.txt: unit " + std::to_string(u.number) +
                              " is placed in no battle");
        }
    }
}

}  // namespace

// Gives the counters of both sides in file order. CheckArmies and the symbol check of the
// scenarios compare the units against these rows.
std::vector<UnitSymbolRow> ReadUnitSymbols(const fs::path& path) {
    std::vector<UnitSymbolRow> rows;
    const auto pair = [](const SourceLine& line, const std::string& text) {
        // Splits at the first comma, so "12,13" gives 12 and 13. A second comma would stay in the
        // right-hand part and be handed to ParseInt with it.
        const size_t comma = text.find(',');
        if (comma == std::string::npos) line.Fail("\"" + text + "\" is not a pair of symbols");
        return SymbolPair{ParseInt(line, std::string_view(text).substr(0, comma), "a symbol"),
                          ParseInt(line, std::string_view(text).substr(comma + 1), "a symbol")};
    };
    for (const SourceLine& line : ReadSourceTable(path)) {
        if (line.fields.size() != 4) continue;  // the pictures
        UnitSymbolRow row;
        row.mounted = pair(line, line.Field(0));
        // An empty second field means the unit has no dismounted counter; the value stays unset,
        // and CheckArmies tests for that before looking inside.
        if (!line.Field(1).empty()) row.dismounted = pair(line, line.Field(1));
        row.side = ParseIntField(line, 2, "the side");
        row.what = line.Field(3);
        rows.push_back(row);
    }
    return rows;
}

// Reads names up to the first line that starts with '$' or the end of the file. Each line before
// it adds one name, so a name's index is its line's place from 0. `missile` picks the parser, as
// the two files have their own line formats.
std::vector<std::string> ReadWeaponNames(const fs::path& path, bool missile) {
    std::ifstream in(path);
    if (!in) throw SourceError(path.string() + ": cannot be read");
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        // A file with Windows line endings can leave a carriage return on the line, which would
        // otherwise reach the parser.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '$') break;
        names.emplace_back(missile ? ParseMissileWeaponLine(line).name : ParseCombatWeaponLine(line).name);
    }
    return names;
}

// The order of the reads matters: the grids need the terrain catalogue, the army tables need the
// weapon names and groups, and the dispositions need the units. CheckArmies comes last because it
// compares all of these. The first error throws, so a caller never gets a half-filled result.
BattleSources ReadBattleSources(const fs::path& dataDir) {
    BattleSources s;
    s.terrain = ReadTerrainCatalogue(dataDir / "terrain" / "terrain_types.txt");
    s.ground = ReadMapGrid(dataDir / "map" / "terrain.txt", s.terrain);
    s.overlays.push_back(ReadMapGrid(dataDir / "map" / "overlay.txt", s.terrain));
    for (const MapGrid& grid : s.overlays) {
        // FillMap uses one index for the ground and the overlays, so a grid of another size would
        // put cells on the wrong hexes or run past its end. Layer 0 would replace the ground
        // itself.
        if (grid.width != s.ground.width || grid.height != s.ground.height || grid.layer < 1) {
            throw SourceError(
                "overlay.txt: an overlay must lie on a layer above the ground, on the ground's grid");
        }
    }
    s.labels = ReadLabels(dataDir / "map" / "labels.txt");
    s.settings = ReadMapSettings(dataDir / "map" / "map.txt");
    s.unitSymbols = ReadUnitSymbols(dataDir / "symbols" / "unit_symbols.txt");
    s.missileWeapons = ReadWeaponNames(dataDir / "sysdefs" / "MWEAP.DEF", true);
    s.combatWeapons = ReadWeaponNames(dataDir / "sysdefs" / "CWEAP.DEF", false);
    s.groups = ReadGroups(dataDir / "armies" / "groups.txt");
    // The war bands come first so that they hold the lowest numbers in each disposition, and only
    // cavalry, at the end of the list, can be left out.
    ReadArmyTable(dataDir / "armies" / "war_bands.txt", kSideWarriors, s);
    ReadArmyTable(dataDir / "armies" / "cavalry.txt", kSideCavalry, s);
    s.herds = ReadHerds(dataDir / "armies" / "herds.txt");
    ReadDispositions(dataDir / "armies" / "dispositions.txt", s);
    CheckArmies(s);
    return s;
}
