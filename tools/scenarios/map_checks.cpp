// The checks of the loaded map: the tables name each other, the terrain, the fixed hexes and the
// ground the armies must be able to cross.

#include <algorithm>
#include <cstring>
#include <string>

#include "model/features.h"
#include "model/fixed_numbers.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/map_objects.h"
#include "model/terrain_queries.h"
#include "model/units.h"
#include "tools/scenarios/check_text.h"
#include "tools/scenarios/hex_reach.h"
#include "tools/scenarios/scenario_checks.h"

namespace {

void Add(Problems& problems, CheckKind kind, const std::string& text) {
    problems.push_back({kind, text});
}

// The hex must be on the map. On a map 86 wide, hex 171 is row 1, column 85, the last column, and
// so a border hex.
bool IsBorderHex(int32_t hex) {
    const RowCol at = HexToRowCol(hex);
    return at.row == 0 || at.col == 0 || at.row == MapHeight - 1 || at.col == MapWidth - 1;
}

// Gives null for a layer whose symbol names no terrain type, so callers must test the result
// before using it.
const TerrainType* LayerType(int32_t hex, int32_t layer) {
    return TerrainOfSymbol(Hexes[hex].layers[layer]);
}

}  // namespace

// Checks the links from both ends, because one direction alone misses cases. If units 4 and 9 both
// claim hex 200 and the hex names 9, the hex looks right from its own side, and only the pass over
// the units finds that 4 is not named.
void CheckTableLinks(Problems& problems) {
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const int32_t hex = Units[u].hex;
        // The range test has to come before Hexes is indexed with a number taken from the table.
        if (!IsMapHex(hex)) {
            Add(problems, CheckKind::Links, UnitText(u) + " stands on no hex of the map");
        } else if (Hexes[hex].unit != u) {
            Add(problems, CheckKind::Links,
                UnitText(u) + " stands on " + HexText(hex) + ", which does not name it");
        }
    }
    for (int32_t f = 1; f <= FeatureCount; ++f) {
        const int32_t hex = Features[f].hex;
        if (!IsMapHex(hex)) {
            Add(problems, CheckKind::Links, FeatureText(f) + " stands on no hex of the map");
        } else if (Hexes[hex].feature != f) {
            Add(problems, CheckKind::Links,
                FeatureText(f) + " stands on " + HexText(hex) + ", which does not name it");
        }
    }
    for (int32_t hex = 0; hex < HexCount; ++hex) {
        const HexRecord& h = Hexes[hex];
        // 0 means no unit. The number's range is tested before Units is indexed, so a wild number
        // is reported rather than looked up.
        if (h.unit != 0 && (!IsUnitNumber(h.unit) || Units[h.unit].hex != hex)) {
            Add(problems, CheckKind::Links,
                HexText(hex) + " names unit " + std::to_string(h.unit) + ", not there");
        }
        if (h.feature != 0 && (!IsFeatureNumber(h.feature) || Features[h.feature].hex != hex)) {
            Add(problems, CheckKind::Links,
                HexText(hex) + " names camp or herd " + std::to_string(h.feature) + ", not there");
        }
        if (h.label != 0 && (h.label > MapLabelCount || MapLabels[h.label].hex != hex)) {
            Add(problems, CheckKind::Links,
                HexText(hex) + " names label " + std::to_string(h.label) + ", not there");
        }
        if (h.objective != 0 && (h.objective > ObjectiveCount || Objectives[h.objective].hex != hex)) {
            Add(problems, CheckKind::Links,
                HexText(hex) + " marks objective " + std::to_string(h.objective) + ", not there");
        }
    }
    // The way back for labels: one that its hex does not name is a problem even when the hexes
    // themselves look right.
    for (int32_t l = 1; l <= MapLabelCount; ++l) {
        if (!IsMapHex(MapLabels[l].hex) || Hexes[MapLabels[l].hex].label != l) {
            Add(problems, CheckKind::Links,
                std::string("label \"") + MapLabels[l].text + "\" is drawn at no hex");
        }
    }
}

void CheckTerrain(Problems& problems) {
    int32_t valleyHexes = 0;
    int32_t fords = 0;
    for (int32_t hex = 0; hex < HexCount; ++hex) {
        const TerrainType* ground = LayerType(hex, 0);
        // The tests below read the ground record, so a hex without one gets this single message
        // and counts neither as valley nor as ford.
        if (ground == nullptr) {
            Add(problems, CheckKind::Terrain, HexText(hex) + " has no ground");
            continue;
        }
        // The map draws the terrain of elevations 1 to 4 only.
        if (ground->height < 1 || ground->height > 4) {
            Add(problems, CheckKind::Terrain,
                HexText(hex) + " lies at elevation " + std::to_string(ground->height));
        }
        valleyHexes += IsValleyHex(hex) ? 1 : 0;
        // Starts at 2 because layer 1 is where a ford belongs; the same name in a higher layer is
        // reported.
        for (int32_t layer = 2; layer < kLayerCount; ++layer) {
            const TerrainType* t = LayerType(hex, layer);
            if (t != nullptr && std::strcmp(t->name, "Ford") == 0) {
                Add(problems, CheckKind::Terrain,
                    HexText(hex) + " has a ford above layer 1, where no crossing counts");
            }
        }
        if (!IsFordHex(hex)) continue;
        ++fords;
        // A ford has to lie over ground that is costly to enter: a ground cost of 12 is reported,
        // 13 passes. The cost tested is that of layer 0, not of the whole hex.
        if (ground->moveCost < 13) {
            Add(problems, CheckKind::Terrain, "the ford at " + HexText(hex) + " crosses no river");
        }
        if (HexMoveCost(hex) == 0) {
            Add(problems, CheckKind::Terrain, "the ford at " + HexText(hex) + " cannot be entered");
        }
    }
    // These two can be judged only after the whole map has been counted.
    if (valleyHexes == 0) Add(problems, CheckKind::Terrain, "no hex is a \"Valley\" hex");
    if (fords == 0) Add(problems, CheckKind::Terrain, "the river has no ford");
}

void CheckFixedHexes(Problems& problems) {
    // The result says whether the hex is on the map, not whether it passed: a hex that cannot be
    // entered is reported but still gives true, so the caller goes on to its other tests. False
    // tells the caller not to index Hexes.
    const auto checkOpen = [&](int32_t hex, const std::string& what) {
        if (!IsMapHex(hex)) {
            Add(problems, CheckKind::FixedHexes, what + " " + std::to_string(hex) + " is off the map");
            return false;
        }
        if (HexMoveCost(hex) == 0) {
            Add(problems, CheckKind::FixedHexes, what + " " + HexText(hex) + " cannot be entered");
        }
        return true;
    };
    for (const int32_t hex : kEscapeHexes) {
        if (!checkOpen(hex, "the escape hex")) continue;
        if (Hexes[hex].feature != 0 || Hexes[hex].unit != 0) {
            Add(problems, CheckKind::FixedHexes, "the escape hex " + HexText(hex) + " is taken");
        }
    }
    for (const int32_t hex : {kNorthHighGroundHex, kSouthHighGroundHex}) {
        if (!checkOpen(hex, "the high ground")) continue;
        if (Hexes[hex].feature != 0) {
            Add(problems, CheckKind::FixedHexes, "the high ground " + HexText(hex) + " is a camp");
        }
        // The battalions hold the high ground once their leader stands on it or on any hilltop.
        if (HexElevation(hex) != 4) {
            Add(problems, CheckKind::FixedHexes, "the high ground " + HexText(hex) + " is not a hilltop");
        }
    }
    // Units west of the dividing column make for the northern hill; it must lie on their side.
    if (IsMapHex(kNorthHighGroundHex) && HexToRowCol(kNorthHighGroundHex).col >= kNorthHighGroundColumns) {
        Add(problems, CheckKind::FixedHexes, "the northern high ground lies south of its units");
    }
    if (IsMapHex(kSouthHighGroundHex) && HexToRowCol(kSouthHighGroundHex).col < kNorthHighGroundColumns) {
        Add(problems, CheckKind::FixedHexes, "the southern high ground lies north of its units");
    }
    for (const int32_t hex : kUnit2CampHexes) {
        if (!checkOpen(hex, "unit 2's camp place")) continue;
        const HexRecord& h = Hexes[hex];
        // Unit 2 may already stand on one of its own places, and then a camp there is accepted as
        // well. With unit 2 on the hex, feature 5 passes; with no unit on it, feature 5 is
        // reported.
        const bool unit2Here = h.unit == 2;
        if ((h.unit != 0 && !unit2Here) || (h.feature != 0 && !unit2Here)) {
            Add(problems, CheckKind::FixedHexes,
                "unit 2's camp place " + HexText(hex) + " holds another unit or camp");
        }
        // Safe to ask only because checkOpen has confirmed that the hex is on the map.
        if (IsBorderHex(hex)) {
            Add(problems, CheckKind::FixedHexes, "unit 2's camp place " + HexText(hex) + " is a border hex");
        }
    }
}

void CheckReach(Problems& problems) {
    if (!IsMapHex(kFleeHex)) return;  // CheckFixedHexes has said so
    // The village's way out: every band can leave its camp towards the escape hexes.
    const std::vector<bool> fromEscape = ReachableHexes(kFleeHex);
    for (const int32_t hex : kEscapeHexes) {
        if (IsMapHex(hex) && !fromEscape[hex]) {
            Add(problems, CheckKind::Reach,
                "the escape hex " + HexText(hex) + " cannot be reached from " + HexText(kFleeHex));
        }
    }
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const int32_t hex = Units[u].hex;
        if (Units[u].side != kSideWarriors || !IsMapHex(hex)) continue;
        const NeighbourList around = ListNeighbours(hex);
        // The neighbours are tested rather than the band's own hex, because the flood does not
        // enter a hex that holds a camp and so leaves the band's place unmarked. NoHex is ruled
        // out before it could be used as an index.
        const bool out =
            std::any_of(around.begin(), around.end(), [&](int32_t n) { return n != NoHex && fromEscape[n]; });
        if (!out) Add(problems, CheckKind::Reach, UnitText(u) + " cannot ride from its camp to the way out");
    }
    // Every cavalry unit can ride to both hills the battalions fall back on, and to the village. The
    // steps go both ways, so units standing on ground one flood has reached share its answer.
    std::vector<bool> reach;
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const int32_t hex = Units[u].hex;
        if (Units[u].side != kSideCavalry || !IsMapHex(hex)) continue;
        // A new flood is made for the first unit, for a unit outside the last flood and for one on
        // a hex no move may enter. The empty test must come first, since there are no flags to
        // index yet.
        if (reach.empty() || !reach[hex] || !IsEnterableHex(hex)) reach = ReachableHexes(hex);
        for (const int32_t goal : {kNorthHighGroundHex, kSouthHighGroundHex, kFleeHex}) {
            // A goal off the map has no flag, so it is skipped here; one cavalry unit can be
            // reported once for each goal it misses.
            if (IsMapHex(goal) && !reach[goal]) {
                Add(problems, CheckKind::Reach, UnitText(u) + " cannot ride to " + HexText(goal));
            }
        }
    }
}
