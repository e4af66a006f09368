// The checks of the parsed files: each file's header and map size, and the agreement of the three
// dispositions; and the run of every check over one file.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "tools/scenarios/scenario_checks.h"

namespace {

// The map is 86 hexes wide: the fixed hex numbers of the rules only fall where they belong on a
// map of that width.
constexpr int32_t kMapWidth = 86;
// With the fixed width this caps a map at 86 * 58 = 4988 hexes, numbered 0 to 4987.
constexpr int32_t kMostMapRows = 58;

void Add(Problems& problems, CheckKind kind, const std::string& text) {
    problems.push_back({kind, text});
}

// The hex's unit number is left out on purpose: the dispositions must place units differently,
// while the ground and what is marked on it must match.
bool SameHex(const HexRecord& a, const HexRecord& b) {
    return std::memcmp(a.layers, b.layers, sizeof a.layers) == 0 && a.feature == b.feature &&
           a.label == b.label && a.objective == b.objective && a.overlaySymbol == b.overlaySymbol &&
           a.caltrops == b.caltrops && a.stakes == b.stakes;
}

// strcmp stops at the terminator, so leftover bytes after a name do not count as a difference.
// Side and hex are compared too, so a unit that changed sides or moved is not the same unit.
bool SameUnitBeforeBattle(const UnitRecord& a, const UnitRecord& b) {
    return std::strcmp(a.name, b.name) == 0 && a.symbol == b.symbol && a.side == b.side &&
           a.group == b.group && a.hex == b.hex && a.unitType == b.unitType && a.unitClass == b.unitClass &&
           a.men == b.men && a.morale == b.morale && a.combatWeapon == b.combatWeapon &&
           a.missileWeapon == b.missileWeapon && a.ammo == b.ammo && a.isLeader == b.isLeader &&
           a.commandRange == b.commandRange && a.leaderRating == b.leaderRating &&
           a.movePoints == b.movePoints && a.victoryValue == b.victoryValue;
}

bool SameFeature(const FeatureRecord& a, const FeatureRecord& b) {
    return std::strcmp(a.name, b.name) == 0 && a.symbol == b.symbol && a.kind == b.kind && a.hex == b.hex &&
           a.points == b.points && a.state == b.state;
}

bool SameLabel(const MapLabelRecord& a, const MapLabelRecord& b) {
    return a.hex == b.hex && std::strcmp(a.text, b.text) == 0 && std::strcmp(a.fontName, b.fontName) == 0 &&
           a.color == b.color && std::memcmp(a.size, b.size, 3) == 0 &&
           std::memcmp(a.placement, b.placement, 3) == 0 && a.style == b.style;
}

bool SameTerrain(const TerrainType& a, const TerrainType& b) {
    return std::strcmp(a.name, b.name) == 0 && a.height == b.height && a.moveCost == b.moveCost &&
           a.defense == b.defense;
}

// Side 1's units, the camps and herds, the groups, the map and its labels and terrain of two files.
void CompareShared(const ScenarioContents& a, const ScenarioContents& b, const std::string& which,
                   Problems& problems) {
    // Must come first and return: on another map size the same index means another place, and the
    // loop below would run past the end of the shorter hex list.
    if (a.mapWidth != b.mapWidth || a.mapHeight != b.mapHeight || a.hexes.size() != b.hexes.size()) {
        Add(problems, CheckKind::Agreement, which + " lie on maps of different sizes");
        return;
    }
    for (size_t i = 0; i < a.hexes.size(); ++i) {
        if (!SameHex(a.hexes[i], b.hexes[i])) {
            Add(problems, CheckKind::Agreement, which + " differ at hex " + std::to_string(i));
            // One differing hex is enough to report; a shifted map would otherwise flood the list
            // with messages.
            break;
        }
    }
    // The flag starts as the comparison of the counts and also guards the loop, so entries are
    // compared only when both tables have the same length, and the loop ends at the first
    // difference.
    bool sameTerrain = a.terrainTypeCount == b.terrainTypeCount;
    for (int32_t t = 0; sameTerrain && t < a.terrainTypeCount; ++t) {
        sameTerrain = SameTerrain(a.terrainTypes[t], b.terrainTypes[t]);
    }
    if (!sameTerrain) Add(problems, CheckKind::Agreement, which + " have different terrain types");
    bool sameLabels = a.labelCount == b.labelCount;
    // Labels, features and units are numbered from 1, so these loops run up to and including the
    // count; terrain types and groups are numbered from 0 and stop before it.
    for (int32_t l = 1; sameLabels && l <= a.labelCount; ++l) {
        sameLabels = SameLabel(a.labels[l], b.labels[l]);
    }
    if (!sameLabels) Add(problems, CheckKind::Agreement, which + " have different map labels");
    bool sameGroups = a.groupCount == b.groupCount;
    for (int32_t g = 0; sameGroups && g < a.groupCount; ++g) {
        sameGroups = std::strcmp(a.groups[g].name, b.groups[g].name) == 0;
    }
    if (!sameGroups) Add(problems, CheckKind::Agreement, which + " have different groups");
    bool sameFeatures = a.featureCount == b.featureCount;
    for (int32_t f = 1; sameFeatures && f <= a.featureCount; ++f) {
        sameFeatures = SameFeature(a.features[f], b.features[f]);
    }
    if (!sameFeatures) Add(problems, CheckKind::Agreement, which + " have different camps or herds");
    // Only units of side 1 have to match, since the cavalry is what the dispositions place
    // differently. Differing unit counts are no problem here, because the third disposition has to
    // have more units than the second; the smaller count keeps both lookups in range.
    for (int32_t u = 1; u <= std::min(a.unitCount, b.unitCount); ++u) {
        if (a.units[u].side == 1 && !SameUnitBeforeBattle(a.units[u], b.units[u])) {
            Add(problems, CheckKind::Agreement, which + " have different war band " + std::to_string(u));
            break;
        }
    }
    if (a.terrainSetName != b.terrainSetName || a.unitSetName != b.unitSetName) {
        Add(problems, CheckKind::Agreement, which + " name different symbol sets");
    }
    // The one comparison in which equality is the problem: each file needs a stamp of its own.
    if (a.stamp == b.stamp) Add(problems, CheckKind::Agreement, which + " carry the same stamp");
}

}  // namespace

// Stops at the first problem of the kind; an empty list gives false.
bool HasProblem(const Problems& problems, CheckKind kind) {
    for (const Problem& p : problems) {
        if (p.kind == kind) return true;
    }
    return false;
}

// Reads only the parsed contents passed in, not the loaded tables, so CheckScenario can call it
// before CommitScenario. The tests are independent and none returns early, so one run can report
// several faults of a file.
void CheckScenarioFile(const ScenarioContents& s, Problems& problems) {
    // Only the low byte counts: version 456 is 0x1C8, whose low byte is 200, and passes, while 256
    // has a low byte of 0 and is reported.
    if ((s.version & 0xFF) < 200) Add(problems, CheckKind::File, "the version is below 200");
    if (s.stamp == 0) Add(problems, CheckKind::File, "the stamp is 0");
    if (s.title.empty()) Add(problems, CheckKind::File, "the battle has no title");
    if (s.firstSide != 1 && s.firstSide != 2) {
        Add(problems, CheckKind::File, "the first side is neither 1 nor 2");
    }
    if (s.sideNames[1] != "Sioux-Cheyenne" || s.sideNames[2] != "US Cavalry") {
        Add(problems, CheckKind::File, "the sides are not the Sioux-Cheyenne and the US Cavalry");
    }
    if (s.terrainSetName != "qtnt" || s.unitSetName != "qtnu") {
        Add(problems, CheckKind::File, "the symbol sets are not qtnt and qtnu");
    }
    const std::pair<int32_t, int32_t> kSlots[] = {{2, 125}, {3, 126}, {7, 127}, {8, 128}};
    for (const auto& [slot, symbol] : kSlots) {
        if (s.scenarioSymbols[slot] != symbol) {
            Add(problems, CheckKind::File,
                "symbol slot " + std::to_string(slot) + " should name symbol " + std::to_string(symbol));
        }
    }
    if (s.mapWidth != kMapWidth || s.mapHeight < 1 || s.mapHeight > kMostMapRows) {
        Add(problems, CheckKind::File,
            "the map is " + std::to_string(s.mapWidth) + " by " + std::to_string(s.mapHeight) +
                ", not 86 wide and at most 58 high");
    }
    // Hex numbers run from 0 to width * height - 1, so on an 86 by 58 map 4987 is the last view
    // allowed and 4988 is reported.
    if (s.viewTopLeftHex < 0 || s.viewTopLeftHex >= s.mapWidth * s.mapHeight) {
        Add(problems, CheckKind::File, "the view opens off the map");
    }
}

// The position in the array decides the role: first the divided regiment, then the united one,
// then the one with the added units. All three pointers must be set. Each pair is compared, so
// when one file has strayed, the two messages that share its name point to it.
void CheckDispositionsAgree(const std::array<const ScenarioContents*, kDispositionCount>& files,
                            Problems& problems) {
    const ScenarioContents& divided = *files[0];
    const ScenarioContents& united = *files[1];
    const ScenarioContents& joined = *files[2];
    CompareShared(divided, united, "the first and second dispositions", problems);
    CompareShared(divided, joined, "the first and third dispositions", problems);
    CompareShared(united, joined, "the second and third dispositions", problems);
    // Here likeness is the problem. A different unit count, or a single unit on another hex, ends
    // the loop with the flag false and nothing is reported.
    bool placedAlike = divided.unitCount == united.unitCount;
    for (int32_t u = 1; placedAlike && u <= divided.unitCount; ++u) {
        placedAlike = divided.units[u].hex == united.units[u].hex;
    }
    if (placedAlike) Add(problems, CheckKind::Agreement, "the divided and the united regiment stand alike");
    // The third disposition must be strictly larger: 90 units against 90 is reported, 91 against
    // 90 is not.
    if (joined.unitCount <= united.unitCount) {
        Add(problems, CheckKind::Agreement, "the third disposition adds no units to the second");
    }
    // The second disposition's units, of both sides, must open the third one's table under the
    // same numbers, so added units have to come after them. The smaller count keeps the loop in
    // range even when the third file is the shorter one.
    for (int32_t u = 1; u <= std::min(united.unitCount, joined.unitCount); ++u) {
        if (!SameUnitBeforeBattle(united.units[u], joined.units[u])) {
            Add(problems, CheckKind::Agreement,
                "unit " + std::to_string(u) +
                    " stands otherwise in the third disposition "
                    "than in the second");
            // Inserting a unit in the middle would shift the ones after it, so only the first
            // mismatch is reported.
            break;
        }
    }
}

// Gathers the problems of one file. The file checks work on the argument itself; the checks after
// CommitScenario take no scenario and read the loaded tables, so the commit has to come before
// them.
Problems CheckScenario(const ScenarioContents& file, int32_t disposition,
                       const std::vector<UnitSymbolRow>& symbols) {
    Problems problems;
    CheckScenarioFile(file, problems);
    // CommitScenario gets a copy, which keeps the caller's contents out of its reach;
    // CheckDispositionsAgree needs them whole. The copy is made on the heap to keep a large record
    // off the stack.
    auto loaded = std::make_unique<ScenarioContents>(file);
    CommitScenario(*loaded);
    CheckTableLinks(problems);
    CheckTerrain(problems);
    CheckFixedHexes(problems);
    CheckReach(problems);
    CheckLeaders(problems);
    CheckBattalions(disposition, problems);
    CheckVillage(problems);
    CheckHerds(problems);
    CheckCavalry(problems);
    CheckWeapons(problems);
    CheckUnitSymbols(symbols, problems);
    CheckWarriorSettings(problems);
    return problems;
}
