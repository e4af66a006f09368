// Writing a scenario file: used by the tools that build the battle's scenarios, and by tests.

#include <string_view>

#include "files/byte_io.h"
#include "files/scenario_file.h"

namespace {

// Texts longer than their room are cut so that the file stays readable.
std::string_view Fit(std::string_view text, size_t room) {
    // A text ends at its first NUL, which also drops the unused tail of a fixed array.
    const size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    // One place is kept for the terminator: a 300-character title with a room of 256 is cut to
    // 255. `room` must be at least 1, or the subtraction wraps and nothing is cut.
    return text.substr(0, room - 1);
}

template <size_t N>
std::string_view Fit(const char (&text)[N]) {
    // The view covers exactly N bytes, so an array without a terminator is not read past its end;
    // such a text loses its last character.
    return Fit(std::string_view(text, N), N);
}

}  // namespace

// Nothing is validated here: the counts must lie within the arrays. Stakes must be without the
// load's thousands, or 1005 under a kSideWarriors unit would come back as 2005.
std::vector<uint8_t> WriteScenario(const ScenarioContents& s) {
    ByteWriter w;
    const bool late = (s.version & 0xFF) >= 200;
    w.WriteFileInt16(s.version);
    w.WriteFileInt16(s.stamp);
    w.WriteZString(Fit(s.title, kTitleRoom));
    w.WriteZString(Fit(s.iconName, 34));
    // Zeros hold the places that ReadFields reads and discards; leaving one out would shift all
    // that follows.
    w.WriteFileInt16(0);
    w.WriteFileInt16(s.unitCount);
    w.WriteFileInt16(s.featureCount);
    w.WriteFileInt16(s.objectiveCount);
    w.WriteFileInt16(s.firstSide);
    for (int i = 0; i < 5; ++i) w.WriteFileInt16(0);
    w.WriteZString(Fit(s.sideNames[1], kSideNameRoom));
    w.WriteZString(Fit(s.sideNames[2], kSideNameRoom));
    for (const std::string& line : s.description) w.WriteZString(Fit(line, 100));
    w.WriteFileInt16(s.groupCount);
    for (int32_t i = 0; i < s.groupCount; ++i) w.WriteZString(Fit(s.groups[i].name));

    for (int32_t i = 1; i <= s.unitCount; ++i) {
        const UnitRecord& u = s.units[i];
        w.WriteZString(Fit(u.name));
        // Same order as the table in ReadUnit; the two must change together.
        for (const int32_t v : {u.symbol, u.arrivalTurn, u.side, u.group, u.unitType, u.unitClass, u.men, u.morale,
                                u.combatWeapon, u.missileWeapon, u.ammo, u.reservedA, u.reservedB, u.isLeader,
                                u.commandRange, u.leaderRating, u.movePoints, u.victoryValue, u.hex, u.supply}) {
            w.WriteFileInt16(v);
        }
        if (late) {
            w.WriteFileInt16(u.readiness);
            w.WriteFileInt16(u.uncontrolled);
            w.WriteFileInt16(u.startsDisrupted);
        }
    }
    for (int32_t i = 1; i <= s.featureCount; ++i) {
        const FeatureRecord& f = s.features[i];
        w.WriteZString(Fit(f.name));
        for (const int32_t v : {f.symbol, f.side, f.kind, f.state, f.points, f.hex, f.spareA, f.defense, f.spareB}) {
            w.WriteFileInt16(v);
        }
    }
    for (int32_t i = 1; i <= s.objectiveCount; ++i) {
        const ObjectiveRecord& o = s.objectives[i];
        w.WriteZString(Fit(o.name));
        w.WriteFileInt16(o.hex);
        w.WriteFileInt16(o.spare);
        w.WriteFileInt16(o.value);
    }
    w.WriteZString(Fit(s.terrainSetName, kSetNameRoom));
    w.WriteZString(Fit(s.unitSetName, kSetNameRoom));
    w.WriteByte(0);
    w.WriteFileInt16(s.mapWidth);
    w.WriteFileInt16(s.mapHeight);
    // The loop follows the vector, not the width and height just written, so `hexes` must hold
    // exactly mapWidth x mapHeight records or the reader loses its place.
    for (const HexRecord& h : s.hexes) {
        for (const int32_t layer : h.layers) w.WriteFileInt16(layer);
        for (const int32_t v : {h.feature, h.unit, h.label, h.objective, h.overlaySymbol, h.caltrops}) {
            w.WriteFileInt16(v);
        }
        // Must use the same version test as the reader, because nothing in the hex itself tells
        // whether stakes follow.
        if (late) w.WriteFileInt16(h.stakes);
    }
    w.WriteFileInt16(s.labelCount);
    for (int32_t i = 1; i <= s.labelCount; ++i) {
        const MapLabelRecord& l = s.labels[i];
        w.WriteFileInt16(l.hex);
        // Label texts bypass Fit: the whole array goes to WriteZString25, the counterpart of the
        // ReadZString25 that Text25 calls.
        w.WriteZString25(std::string_view(l.text, kLabelTextRoom));
        w.WriteZString25(std::string_view(l.fontName, kLabelTextRoom));
        w.WriteBigEndianLong(l.color);
        for (const uint8_t b : l.size) w.WriteByte(b);
        for (const uint8_t b : l.placement) w.WriteByte(b);
        w.WriteByte(l.style);
    }
    w.WriteByte(0);
    w.WriteByte(0);
    w.WriteFileInt16(s.viewTopLeftHex);
    w.WriteFileInt16(s.zoom);
    // Only the low byte is stored, so 300 would be written as 44.
    w.WriteByte(static_cast<uint8_t>(s.backgroundColour));
    w.WriteFileInt16(s.terrainTypeCount);
    for (int32_t i = 0; i < s.terrainTypeCount; ++i) {
        const TerrainType& t = s.terrainTypes[i];
        w.WriteZString(Fit(t.name));
        w.WriteFileInt16(t.height);
        w.WriteFileInt16(t.moveCost);
        w.WriteFileInt16(t.defense);
        w.WriteFileInt16(t.spare);
    }
    // All slots are written without a count, as the reader expects.
    for (const int32_t slot : s.scenarioSymbols) w.WriteFileInt16(slot);
    return w.Bytes();
}
