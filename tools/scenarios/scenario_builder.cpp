/*
 * Turns the parsed sources of the battle into one scenario in memory for the chosen disposition.
 * The terrain types, the map and the armies are filled in that order, since placing anything needs
 * the map's size and its hexes. Units, features, labels and objectives are numbered from 1, and
 * the links run both ways: a record stores its hex, and the hex stores the record's number, with 0
 * for none. A second unit, label, or camp or herd on one hex ends the build with a SourceError.
 * The stamp comes last, because it is computed from everything else.
 */
#include "tools/scenarios/scenario_builder.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "model/features.h"
#include "model/hexes.h"
#include "model/map_objects.h"
#include "model/units.h"
#include "tools/scenarios/source_tables.h"

namespace {

// The camp symbol of a band whose readiness is 0, as every band on a camp is after a load, and the
// herds' symbol (terrain symbols of the set "qtnt").
constexpr int32_t kCampSymbolAtLoad = 8;
constexpr int32_t kHerdSymbol = 40;
constexpr int32_t kCampPoints = 1;
constexpr int32_t kHerdPoints = 2;

// Clears the whole array first, so the text ends in a zero and the unused bytes are zero too.
// Longer text is cut without an error: a char[4] given "Camp" holds "Cam".
template <size_t N>
void CopyText(char (&dest)[N], const std::string& text) {
    std::memset(dest, 0, N);
    std::memcpy(dest, text.data(), std::min(text.size(), N - 1));
}

// The file's counts must stay within the tables' room, which the arrays here share.
void CheckRoom(int32_t count, int32_t capacity, const char* what) {
    // `count` is what the table holds before one more is added. A caller that already knows the
    // total passes total - 1: with room for 10, a total of 10 passes 9 and is accepted, while 11
    // passes 10 and throws.
    if (count >= capacity) throw SourceError(std::string("more ") + what + " than a battle has room for");
}

// Hexes are numbered row by row from 0: on a map 50 wide, row 2, column 3 is hex 2 * 50 + 3 = 103.
// The map's size must be set before the first call.
int32_t HexOf(const ScenarioContents& s, RowCol at, const std::string& what) {
    if (at.row < 0 || at.row >= s.mapHeight || at.col < 0 || at.col >= s.mapWidth) {
        throw SourceError(what + " stands off the map at " + std::to_string(at.row) + ", " +
                          std::to_string(at.col));
    }
    return at.row * s.mapWidth + at.col;
}

void FillTerrainTypes(const BattleSources& src, ScenarioContents& s) {
    s.terrainTypeCount = src.terrain.Count();
    CheckRoom(s.terrainTypeCount - 1, kTerrainTypeCapacity, "terrain types");
    for (const TerrainTypeSource& t : src.terrain.types) {
        // The type's own number is the index, not its place in the list, so terrain numbers in the
        // map's cells lead straight to their type.
        TerrainType& type = s.terrainTypes[t.number];
        CopyText(type.name, t.name);
        // A fixed symbol's type costs 0, so no terrain query would count it were a hex ever to hold it.
        if (t.layer != TerrainTypeSource::Layer::FixedSymbol) {
            type.height = t.height;
            type.moveCost = t.moveCost;
            type.defense = t.defense;
        }
    }
}

void FillMap(const BattleSources& src, ScenarioContents& s) {
    s.mapWidth = src.ground.width;
    s.mapHeight = src.ground.height;
    CheckRoom(s.mapWidth * s.mapHeight - 1, kHexCapacity, "hexes");
    s.hexes.assign(static_cast<size_t>(s.mapWidth * s.mapHeight), HexRecord{});
    for (size_t i = 0; i < s.hexes.size(); ++i) {
        HexRecord& h = s.hexes[i];
        // Each layer starts empty, so one that no overlay fills reads as holding nothing.
        // ReadBattleSources admits overlays from layer 1 up only, which keeps the ground in layer
        // 0 from being overwritten below.
        for (int32_t& layer : h.layers) layer = NoHex;
        h.layers[0] = src.ground.cells[i];
        for (const MapGrid& grid : src.overlays) h.layers[grid.layer] = grid.cells[i];
    }
    for (const LabelSource& l : src.labels) {
        const int32_t hex = HexOf(s, l.at, "the label " + l.text);
        if (s.hexes[hex].label != 0) throw SourceError("two labels stand on one hex: " + l.text);
        CheckRoom(s.labelCount, kMapLabelCapacity, "map labels");
        // Incrementing before indexing leaves slot 0 unused, as the number 0 in a hex means no
        // label. The last record allowed therefore sits at index kMapLabelCapacity.
        MapLabelRecord& label = s.labels[++s.labelCount];
        label.hex = hex;
        CopyText(label.text, l.text);
        CopyText(label.fontName, l.font);
        label.color = l.colour;
        for (int i = 0; i < 3; ++i) {
            label.size[i] = l.sizes[i];
            label.placement[i] = l.placements[i];
        }
        label.style = l.style;
        s.hexes[hex].label = s.labelCount;
    }
    for (const ObjectiveSource& o : src.settings.objectives) {
        CheckRoom(s.objectiveCount, kObjectiveCapacity, "objectives");
        ObjectiveRecord& objective = s.objectives[++s.objectiveCount];
        objective.hex = HexOf(s, o.at, "the objective " + o.name);
        CopyText(objective.name, o.name);
        objective.value = o.value;
        s.hexes[objective.hex].objective = s.objectiveCount;
    }
}

void PutUnit(ScenarioContents& s, const UnitSource& src, int32_t side, int32_t hex) {
    CheckRoom(s.unitCount, kUnitCapacity, "units");
    // The unit's number is simply the order of the calls, so FillArmies has to pass the units in
    // source order.
    UnitRecord& u = s.units[++s.unitCount];
    CopyText(u.name, src.name);
    u.symbol = src.symbol;
    u.arrivalTurn = 1;
    u.side = side;
    u.group = src.group;
    u.unitType = src.unitType;
    u.unitClass = src.unitClass;
    u.men = src.men;
    u.morale = src.morale;
    u.combatWeapon = src.combatWeapon;
    u.missileWeapon = src.missileWeapon;
    u.ammo = src.ammo;
    u.isLeader = src.leader ? 1 : 0;
    u.commandRange = src.commandRange;
    u.leaderRating = src.leaderRating;
    u.movePoints = src.movePoints;
    u.victoryValue = src.victoryValue;
    u.hex = hex;
    // The load sets it again from whether the hex holds a camp; the file says the same.
    u.readiness = side == kSideWarriors ? 0 : kReadinessActive;
    // The record is already filled when this throws, which does no harm: the exception abandons
    // the whole scenario.
    if (s.hexes[hex].unit != 0) throw SourceError(src.name + " stands on a hex another unit holds");
    s.hexes[hex].unit = s.unitCount;
}

// A hex links its unit and its feature separately, so a band and its camp share one hex, while a
// camp and a herd cannot. Herds are given the warriors' side as well.
void PutFeature(ScenarioContents& s, const std::string& name, int32_t kind, int32_t hex) {
    CheckRoom(s.featureCount, kFeatureCapacity, "camps and herds");
    FeatureRecord& f = s.features[++s.featureCount];
    CopyText(f.name, name);
    f.symbol = kind == kFeatureCamp ? kCampSymbolAtLoad : kHerdSymbol;
    f.side = kSideWarriors;
    f.kind = kind;
    f.state = kFeatureOnMap;
    f.points = kind == kFeatureCamp ? kCampPoints : kHerdPoints;
    f.hex = hex;
    if (s.hexes[hex].feature != 0) throw SourceError(name + " stands on a hex another camp or herd holds");
    s.hexes[hex].feature = s.featureCount;
}

void FillArmies(const BattleSources& src, int32_t disposition, ScenarioContents& s) {
    s.groupCount = static_cast<int32_t>(src.groups.size());
    CheckRoom(s.groupCount - 1, kGroupCapacity, "groups");
    for (const GroupSource& g : src.groups) CopyText(s.groups[g.number].name, g.name);
    // Camps are counted per group, so the second band of a group named "North" gets "North Camp
    // 2", whatever bands of other groups stand between.
    std::vector<int32_t> campsInGroup(src.groups.size(), 0);
    for (const UnitSource& u : src.units) {
        const int32_t side = src.groups[u.group].side;
        if (side == kSideWarriors) {
            const int32_t hex = HexOf(s, u.camp, u.name);
            PutUnit(s, u, side, hex);
            // Every band has its own camp, numbered as the band is.
            PutFeature(s, src.groups[u.group].name + " Camp " + std::to_string(++campsInGroup[u.group]),
                       kFeatureCamp, hex);
        } else if (const std::optional<RowCol>& at = u.placed[disposition - 1]) {
            // A cavalry unit with no place in this disposition is skipped and uses up no number.
            // CheckArmies has made sure that such units come last, so those placed keep their
            // source numbers.
            PutUnit(s, u, side, HexOf(s, *at, u.name));
        }
    }
    // Herds follow all the camps; put in earlier, they would shift the camps' numbers away from
    // those of their bands.
    for (const HerdSource& h : src.herds) PutFeature(s, h.name, kFeatureHerd, HexOf(s, h.at, h.name));
}

}  // namespace

// This is the 32-bit FNV-1a hash, whose multiplication wraps by design. The remainder 0 to 29999
// plus 1 never gives 0; no bytes at all give 2166136261 % 30000 + 1 = 16262.
int32_t ContentStamp(const std::vector<uint8_t>& bytes) {
    uint32_t hash = 2166136261u;
    for (const uint8_t b : bytes) hash = (hash ^ b) * 16777619u;
    return static_cast<int32_t>(1 + hash % 30000);
}

std::unique_ptr<ScenarioContents> BuildScenario(const BattleSources& src, int32_t disposition) {
    // at() also guards the later use of disposition - 1 as an index: 0 turns into a huge size_t
    // and throws std::out_of_range here.
    const DispositionSource& d = src.dispositions.at(static_cast<size_t>(disposition - 1));
    auto s = std::make_unique<ScenarioContents>();
    s->version = src.settings.version;
    s->title = d.title;
    s->iconName = src.settings.iconName;
    s->firstSide = src.firstSide;
    s->sideNames = src.sideNames;
    for (size_t i = 0; i < d.description.size() && i < s->description.size(); ++i) {
        s->description[i] = d.description[i];
    }
    s->terrainSetName = src.settings.terrainSet;
    s->unitSetName = src.settings.unitSet;
    FillTerrainTypes(src, *s);
    FillMap(src, *s);
    FillArmies(src, disposition, *s);
    s->viewTopLeftHex = HexOf(*s, src.settings.view, "the view");
    s->zoom = src.settings.zoom;
    for (const auto& [slot, symbol] : src.settings.symbolSlots) {
        if (slot < 0 || slot >= kScenarioSymbolSlots) {
            throw SourceError("map.txt: no symbol slot " + std::to_string(slot));
        }
        s->scenarioSymbols[slot] = symbol;
    }
    // The stamp is part of what is written, so it must have a fixed value while the bytes are
    // hashed. A field set after this point would not be covered by the stamp.
    s->stamp = 0;
    s->stamp = ContentStamp(WriteScenario(*s));
    return s;
}
