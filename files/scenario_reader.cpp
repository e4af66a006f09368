// Reading a scenario file field by field into a staging copy, refusing anything out of bounds.

#include <cstring>
#include <string>

#include "files/byte_io.h"
#include "files/scenario_file.h"
#include "model/weapons.h"

namespace {

// One field of the file at a time; the first failure is kept as the reason the file is refused.
class Parser {
public:
    explicit Parser(std::span<const uint8_t> bytes) : in_(bytes) {}

    // The readers give true or the false that Fail returns, so callers chain them and stop at the
    // first bad field. `what` only names the record for the message and has no effect on the
    // reading.
    bool Int(int32_t& out, const char* what) { return in_.ReadFileInt16(out) || Fail(what, "ends early"); }
    bool Byte(uint8_t& out, const char* what) { return in_.ReadByte(out) || Fail(what, "ends early"); }
    bool Long(uint32_t& out, const char* what) { return in_.ReadBigEndianLong(out) || Fail(what, "ends early"); }

    // A failed read is put down to one of two causes by the bytes left. With a room of 50, 50 or
    // more bytes left is reported as a text too long for its field, fewer as a file that ends
    // early.
    bool Text(std::string& out, size_t room, const char* what) {
        if (in_.ReadZString(out, room)) return true;
        return Fail(what, in_.Remaining() >= room ? "is longer than its room" : "ends early");
    }
    // For the records' fixed char arrays: N is deduced from the field, so the room given to the
    // reader cannot differ from the array's size.
    template <size_t N>
    bool Text(char (&dest)[N], const char* what) {
        if (in_.ReadZString(dest, N)) return true;
        return Fail(what, in_.Remaining() >= N ? "is longer than its room" : "ends early");
    }
    bool Text25(char* dest, const char* what) { return in_.ReadZString25(dest) || Fail(what, "ends early"); }

    // A count read from the file, within 0 .. capacity.
    bool Count(int32_t& out, int32_t capacity, const char* what) {
        // Both ends are accepted: 0 leaves a table empty and `capacity` fills it. The upper bound
        // is what keeps the record loops in ReadFields inside their arrays.
        if (!Int(out, what)) return false;
        if (out < 0 || out > capacity) return Fail(what, "is out of range");
        return true;
    }

    bool Fail(const char* what, const char* why) {
        // A later failure does not overwrite the text, so the message names the first field at
        // fault, such as "the unit count is out of range".
        if (error_.empty()) error_ = std::string(what) + " " + why;
        return false;
    }
    bool Check(bool ok, const char* what, const char* why) { return ok || Fail(what, why); }

    const std::string& Error() const { return error_; }

private:
    ByteReader in_;
    std::string error_;
};

bool ReadUnit(Parser& p, bool late, UnitRecord& u) {
    // The order of this table is the order of the file, not of the record. Moving an entry would
    // put later numbers in the wrong fields without any read failing, and WriteScenario must list
    // the same order.
    int32_t* const fields[] = {&u.symbol,       &u.arrivalTurn,   &u.side,      &u.group,     &u.unitType,
                               &u.unitClass,    &u.men,           &u.morale,    &u.combatWeapon,
                               &u.missileWeapon, &u.ammo,         &u.reservedA, &u.reservedB, &u.isLeader,
                               &u.commandRange, &u.leaderRating,  &u.movePoints, &u.victoryValue, &u.hex,
                               &u.supply};
    if (!p.Text(u.name, "a unit's name")) return false;
    for (int32_t* f : fields) {
        if (!p.Int(*f, "a unit")) return false;
    }
    // An earlier file has no bytes for these three, so asking for them would swallow the start of
    // the next record. They then keep the values the staging copy was made with.
    if (late) {
        if (!p.Int(u.readiness, "a unit") || !p.Int(u.uncontrolled, "a unit") || !p.Int(u.startsDisrupted, "a unit"))
            return false;
    }
    return true;
}

bool ReadFeature(Parser& p, FeatureRecord& f) {
    // File order again, matched by the feature loop in WriteScenario.
    int32_t* const fields[] = {&f.symbol, &f.side, &f.kind, &f.state, &f.points, &f.hex, &f.spareA, &f.defense,
                               &f.spareB};
    if (!p.Text(f.name, "a camp's name")) return false;
    for (int32_t* v : fields) {
        if (!p.Int(*v, "a camp")) return false;
    }
    return true;
}

bool ReadHex(Parser& p, bool late, HexRecord& h) {
    for (int32_t& layer : h.layers) {
        if (!p.Int(layer, "the map")) return false;
    }
    int32_t* const fields[] = {&h.feature, &h.unit, &h.label, &h.objective, &h.overlaySymbol, &h.caltrops};
    for (int32_t* v : fields) {
        if (!p.Int(*v, "the map")) return false;
    }
    // Stakes come last in a hex and only in late files; otherwise the value from the HexRecord{}
    // that ReadFields assigned stands.
    if (late && !p.Int(h.stakes, "the map")) return false;
    // The marker is not in the file, so it is cleared here.
    h.marker = 0;
    return true;
}

bool ReadLabel(Parser& p, MapLabelRecord& l) {
    // The && chain fixes the order of reading as well as stopping at the first failure: hex, two
    // 25-type texts, colour, three size bytes, three placement bytes, style.
    return p.Int(l.hex, "a map label") && p.Text25(l.text, "a map label") && p.Text25(l.fontName, "a map label") &&
           p.Long(l.color, "a map label") && p.Byte(l.size[0], "a map label") && p.Byte(l.size[1], "a map label") &&
           p.Byte(l.size[2], "a map label") && p.Byte(l.placement[0], "a map label") &&
           p.Byte(l.placement[1], "a map label") && p.Byte(l.placement[2], "a map label") &&
           p.Byte(l.style, "a map label");
}

bool ReadTerrainType(Parser& p, TerrainType& t) {
    return p.Text(t.name, "a terrain type's name") && p.Int(t.height, "a terrain type") &&
           p.Int(t.moveCost, "a terrain type") && p.Int(t.defense, "a terrain type") && p.Int(t.spare, "a terrain type");
}

// A hex field of a unit, feature, objective or map label: a hex of the map, or none.
bool IsHexOrNone(int32_t hex, int32_t hexCount) { return hex == NoHex || (hex >= 0 && hex < hexCount); }

// The numbers the file's records give each other must name records that exist.
bool CheckIndexes(Parser& p, const ScenarioContents& s) {
    // ReadFields has already held the product to kHexCapacity, so this multiplication cannot
    // overflow.
    const int32_t hexCount = s.mapWidth * s.mapHeight;
    for (int32_t i = 1; i <= s.unitCount; ++i) {
        const UnitRecord& u = s.units[i];
        if (!p.Check(u.side == 1 || u.side == 2, "a unit's side", "is not 1 or 2")) return false;
        if (!p.Check(IsHexOrNone(u.hex, hexCount), "a unit's hex", "is off the map")) return false;
        // Groups count from 0, unlike units: with 3 groups, 0 to 2 are valid. A file without
        // groups can therefore hold no units.
        if (!p.Check(u.group >= 0 && u.group < s.groupCount, "a unit's group", "does not exist")) return false;
        if (!p.Check(u.unitClass >= 0 && u.unitClass < kUnitClassCount, "a unit's class", "does not exist"))
            return false;
        if (!p.Check(u.combatWeapon >= 0 && u.combatWeapon < kWeaponCapacity && u.missileWeapon >= 0 &&
                         u.missileWeapon < kWeaponCapacity,
                     "a unit's weapon", "does not exist"))
            return false;
        if (!p.Check(u.symbol >= 0 && u.men >= 0, "a unit", "has a negative symbol or strength")) return false;
    }
    for (int32_t i = 1; i <= s.featureCount; ++i) {
        const FeatureRecord& f = s.features[i];
        if (!p.Check(IsHexOrNone(f.hex, hexCount), "a camp's hex", "is off the map")) return false;
        if (!p.Check(f.symbol >= 0, "a camp's symbol", "is negative")) return false;
    }
    for (int32_t i = 1; i <= s.objectiveCount; ++i) {
        if (!p.Check(IsHexOrNone(s.objectives[i].hex, hexCount), "an objective's hex", "is off the map"))
            return false;
    }
    for (int32_t i = 1; i <= s.labelCount; ++i) {
        if (!p.Check(IsHexOrNone(s.labels[i].hex, hexCount), "a map label's hex", "is off the map")) return false;
    }
    for (const HexRecord& h : s.hexes) {
        // Terrain types also count from 0, so the count itself is refused; NoHex marks a layer
        // without terrain.
        for (const int32_t layer : h.layers) {
            if (!p.Check(layer == NoHex || (layer >= 0 && layer < s.terrainTypeCount), "a hex's terrain",
                         "names no terrain type"))
                return false;
        }
        // Here 0 means no unit and records start at 1, so the count itself is a valid number: with
        // 10 units, 0 to 10 pass. ApplyLoadRules indexes the units by this field and relies on the
        // check. Camps and labels follow the same numbering.
        if (!p.Check(h.unit >= 0 && h.unit <= s.unitCount, "a hex's unit", "does not exist")) return false;
        if (!p.Check(h.feature >= 0 && h.feature <= s.featureCount, "a hex's camp", "does not exist")) return false;
        if (!p.Check(h.label >= 0 && h.label <= s.labelCount, "a hex's label", "does not exist")) return false;
        if (!p.Check(h.overlaySymbol >= 0, "a hex's overlay symbol", "is negative")) return false;
    }
    return true;
}

// What the load does to the records after reading them.
void ApplyLoadRules(ScenarioContents& s) {
    const int32_t hexCount = s.mapWidth * s.mapHeight;
    for (int32_t i = 1; i <= s.unitCount; ++i) {
        UnitRecord& u = s.units[i];
        // Arrival turn 1 starts ready; any other number, 0 included, starts out of play. This must
        // come before the second loop, which tests the status.
        u.status = u.arrivalTurn == 1 ? kStatusReady : kStatusNotInPlay;
        u.menLost = 0;
        u.fatigue = 0;
        u.combatCount = 0;
        u.closeCombatSeen = 0;
        u.dismounted = 0;
        u.posture = 1;
    }
    for (int32_t i = 1; i <= s.unitCount; ++i) {
        UnitRecord& u = s.units[i];
        // A unit that never enters the battle stays out of it, whatever else the file says.
        if (u.startsDisrupted != 0 && u.status == kStatusReady) {
            u.posture = 0;
            u.status = kStatusDisrupted;
        }
        // CheckIndexes lets NoHex through, so the range is tested before the hex is looked up.
        const bool onCamp = u.hex >= 0 && u.hex < hexCount && s.hexes[u.hex].feature != 0;
        // This replaces the readiness a late file carried: a unit on a camp gets 0, any other
        // kReadinessActive, even if it is not yet in play.
        u.readiness = onCamp ? 0 : kReadinessActive;
    }
    for (HexRecord& h : s.hexes) {
        // Zero must stay zero, or every occupied hex would gain stakes from the sums below.
        if (h.stakes == 0) continue;
        if (h.unit == 0) {
            h.stakes = 0;
        } else {
            // The thousands record the occupant's side: stakes of 5 become 1005 under a
            // kSideWarriors unit and 2005 under the other side's. Without an occupant they are
            // dropped. Applying the rules twice would add the thousands twice.
            h.stakes += s.units[h.unit].side == kSideWarriors ? 1000 : 2000;
        }
    }
}

// Fields 1 to 38 of the file, in order.
bool ReadFields(Parser& p, ScenarioContents& s) {
    // Values read into these two are discarded, but the reads are needed to move on to the next
    // field.
    int32_t reserved = 0;
    uint8_t reservedByte = 0;

    if (!p.Int(s.version, "the version") || !p.Int(s.stamp, "the stamp")) return false;
    if (!p.Text(s.title, kTitleRoom, "the title") || !p.Text(s.iconName, 34, "the icon name")) return false;
    if (!p.Int(reserved, "the header")) return false;
    // The three counts stand well ahead of their records, so they are bounded here and kept until
    // the loops further down.
    if (!p.Count(s.unitCount, kUnitCapacity, "the unit count")) return false;
    if (!p.Count(s.featureCount, kFeatureCapacity, "the camp count")) return false;
    if (!p.Count(s.objectiveCount, kObjectiveCapacity, "the objective count")) return false;
    if (!p.Int(s.firstSide, "the first side")) return false;
    for (int i = 0; i < 5; ++i) {
        if (!p.Int(reserved, "the header")) return false;
    }
    if (!p.Text(s.sideNames[1], kSideNameRoom, "a side's name") ||
        !p.Text(s.sideNames[2], kSideNameRoom, "a side's name"))
        return false;
    // The file has no line count: all kDescriptionLines texts are present, empty ones included.
    for (std::string& line : s.description) {
        if (!p.Text(line, 100, "the description")) return false;
    }
    if (!p.Count(s.groupCount, kGroupCapacity, "the group count")) return false;
    for (int32_t i = 0; i < s.groupCount; ++i) {
        if (!p.Text(s.groups[i].name, "a group's name")) return false;
    }
    // Only the low byte decides: version 456 is 256 + 200 and counts as late, while 256 has a low
    // byte of 0 and does not. Units and hexes both change length with this flag.
    const bool late = (s.version & 0xFF) >= 200;
    for (int32_t i = 1; i <= s.unitCount; ++i) {
        if (!ReadUnit(p, late, s.units[i])) return false;
    }
    for (int32_t i = 1; i <= s.featureCount; ++i) {
        if (!ReadFeature(p, s.features[i])) return false;
    }
    for (int32_t i = 1; i <= s.objectiveCount; ++i) {
        ObjectiveRecord& o = s.objectives[i];
        if (!p.Text(o.name, "an objective's name") || !p.Int(o.hex, "an objective") ||
            !p.Int(o.spare, "an objective") || !p.Int(o.value, "an objective"))
            return false;
    }
    if (!p.Text(s.terrainSetName, kSetNameRoom, "the terrain set name") ||
        !p.Text(s.unitSetName, kSetNameRoom, "the unit set name") || !p.Byte(reservedByte, "the map header") ||
        !p.Int(s.mapWidth, "the map width") || !p.Int(s.mapHeight, "the map height"))
        return false;
    // Each side is tested as well as the product, since -10 x -10 would give an acceptable 100.
    // The product is taken in 64 bits so that it cannot wrap before the comparison. 100 x 50 just
    // passes; 100 x 51 is refused.
    if (!p.Check(s.mapWidth > 0 && s.mapHeight > 0 && int64_t{s.mapWidth} * s.mapHeight <= kHexCapacity,
                 "the map", "is not 1 to 5000 hexes"))
        return false;
    // Sized only after the check above, so a bad header cannot ask for a huge allocation.
    s.hexes.assign(static_cast<size_t>(s.mapWidth * s.mapHeight), HexRecord{});
    for (HexRecord& h : s.hexes) {
        if (!ReadHex(p, late, h)) return false;
    }
    if (!p.Count(s.labelCount, kMapLabelCapacity, "the label count")) return false;
    for (int32_t i = 1; i <= s.labelCount; ++i) {
        if (!ReadLabel(p, s.labels[i])) return false;
    }
    // The file stores the colour as one byte while the field is an int32_t, hence the detour
    // through a local.
    uint8_t colour = 0;
    if (!p.Byte(reservedByte, "the view") || !p.Byte(reservedByte, "the view") ||
        !p.Int(s.viewTopLeftHex, "the view") || !p.Int(s.zoom, "the view") || !p.Byte(colour, "the view"))
        return false;
    s.backgroundColour = colour;
    if (!p.Count(s.terrainTypeCount, kTerrainTypeCapacity, "the terrain type count")) return false;
    for (int32_t i = 0; i < s.terrainTypeCount; ++i) {
        if (!ReadTerrainType(p, s.terrainTypes[i])) return false;
    }
    for (int32_t& slot : s.scenarioSymbols) {
        if (!p.Int(slot, "the special symbols")) return false;
    }
    return true;
}

}  // namespace

bool ParseScenario(std::span<const uint8_t> bytes, ScenarioContents& s, std::string& error) {
    Parser p(bytes);
    // The order matters: CheckIndexes needs the counts and hexes that ReadFields has bounded, and
    // ApplyLoadRules follows the indexes that CheckIndexes has verified. On failure the load rules
    // are not applied.
    if (!ReadFields(p, s) || !CheckIndexes(p, s)) {
        error = p.Error();
        return false;
    }
    ApplyLoadRules(s);
    return true;
}
