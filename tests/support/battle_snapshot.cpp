/*
 * Copies the global battle state into a snapshot, compares two snapshots, and spoils the live
 * state so that a load which forgets a value is noticed. Tables of named accessors describe the
 * numbers of most records, and both the comparing and the disturbing code walk them. Loose numbers
 * and texts are stored without names, so capture and comparison must go through the same lists in
 * the same order. Each entry also says whether a saved game carries it; a comparison after a load
 * passes over those that are not carried.
 */
#include "support/battle_snapshot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>
#include <type_traits>

#include "files/saved_game.h"
#include "model/features.h"
#include "model/groups.h"
#include "model/hexes.h"
#include "model/map_objects.h"
#include "model/units.h"

namespace {

// One number of a record, by name.
template <typename Record>
struct Field {
    const char* name;
    // A plain function pointer, filled from a lambda without captures. It returns a reference, so
    // one entry serves both to read a number for comparison and to change it in DisturbRecords.
    int32_t& (*of)(Record&);
    bool carried = true;  // false: a saved game does not carry it, the load works it out anew
};

// The member is both turned into text and used as an expression, so FIELD(HexRecord, zoc[2]) is
// reported as "zoc[2]" and reaches r.zoc[2]. The carried flag keeps its default of true.
#define FIELD(Record, f)                               \
    Field<Record> {                                    \
#f, [](Record & r) -> int32_t& { return r.f; } \
    }
// The same entry with carried set to false: Compare::AfterLoad skips it, while Compare::Everything
// still checks it and DisturbRecords still changes it.
#define WORKED_OUT(Record, f)                                 \
    Field<Record> {                                           \
#f, [](Record & r) -> int32_t& { return r.f; }, false \
    }

const Field<UnitRecord> kUnitFields[] = {
    FIELD(UnitRecord, symbol),
    FIELD(UnitRecord, arrivalTurn),
    FIELD(UnitRecord, side),
    FIELD(UnitRecord, hex),
    FIELD(UnitRecord, turnStartHex),
    FIELD(UnitRecord, unitType),
    FIELD(UnitRecord, unitClass),
    FIELD(UnitRecord, status),
    FIELD(UnitRecord, commandingLeader),
    FIELD(UnitRecord, dismounted),
    FIELD(UnitRecord, men),
    FIELD(UnitRecord, menLost),
    FIELD(UnitRecord, morale),
    FIELD(UnitRecord, combatWeapon),
    FIELD(UnitRecord, missileWeapon),
    FIELD(UnitRecord, ammo),
    FIELD(UnitRecord, reservedA),
    FIELD(UnitRecord, reservedB),
    FIELD(UnitRecord, movePoints),
    FIELD(UnitRecord, movePointsLeft),
    FIELD(UnitRecord, moved),
    FIELD(UnitRecord, attacked),
    FIELD(UnitRecord, shotsFired),
    FIELD(UnitRecord, gaveReactionFire),
    FIELD(UnitRecord, drewReactionFire),
    FIELD(UnitRecord, isLeader),
    FIELD(UnitRecord, commandRange),
    FIELD(UnitRecord, leaderRating),
    FIELD(UnitRecord, victoryValue),
    FIELD(UnitRecord, group),
    FIELD(UnitRecord, posture),
    FIELD(UnitRecord, mountChanged),
    FIELD(UnitRecord, supply),
    FIELD(UnitRecord, aiObjectiveHex),
    FIELD(UnitRecord, fatigue),
    WORKED_OUT(UnitRecord, chargeMark),
    WORKED_OUT(UnitRecord, fireMark),
    FIELD(UnitRecord, rallyTried),
    FIELD(UnitRecord, defenderMark),
    FIELD(UnitRecord, turnStartZoc),
    FIELD(UnitRecord, turnLosses),
    FIELD(UnitRecord, combatCount),
    FIELD(UnitRecord, closeCombatSeen),
    WORKED_OUT(UnitRecord, detected),
    WORKED_OUT(UnitRecord, shown),
    FIELD(UnitRecord, holdPosition),
    FIELD(UnitRecord, uncontrolled),
    FIELD(UnitRecord, readiness),
    FIELD(UnitRecord, startsDisrupted),
};
// A field added to the record must be added above, or the file tests would not see it.
static_assert(sizeof(UnitRecord) == kUnitNameRoom + sizeof(int32_t) * std::size(kUnitFields));

// The name is not in the table, since it is not a number; CompareName handles it separately.
const Field<FeatureRecord> kFeatureFields[] = {
    FIELD(FeatureRecord, symbol),     FIELD(FeatureRecord, side),          FIELD(FeatureRecord, kind),
    FIELD(FeatureRecord, state),      FIELD(FeatureRecord, points),        FIELD(FeatureRecord, hex),
    FIELD(FeatureRecord, spareA),     FIELD(FeatureRecord, defense),       FIELD(FeatureRecord, spareB),
    WORKED_OUT(FeatureRecord, fireMark), WORKED_OUT(FeatureRecord, detected), WORKED_OUT(FeatureRecord, shown),
    FIELD(FeatureRecord, attackMark),
};
// Holds only while the name and the 13 numbers listed, 52 bytes of them, fill the record without
// padding.
static_assert(sizeof(FeatureRecord) == kFeatureNameRoom + sizeof(int32_t) * std::size(kFeatureFields));

const Field<HexRecord> kHexFields[] = {
    FIELD(HexRecord, layers[0]),     FIELD(HexRecord, layers[1]), FIELD(HexRecord, layers[2]),
    FIELD(HexRecord, layers[3]),     FIELD(HexRecord, layers[4]), FIELD(HexRecord, layers[5]),
    FIELD(HexRecord, layers[6]),     FIELD(HexRecord, unit),      FIELD(HexRecord, feature),
    FIELD(HexRecord, label),         FIELD(HexRecord, objective), FIELD(HexRecord, overlaySymbol),
    FIELD(HexRecord, caltrops),      FIELD(HexRecord, stakes),    WORKED_OUT(HexRecord, moveMark),
    WORKED_OUT(HexRecord, pathCost), FIELD(HexRecord, zoc[0]),    FIELD(HexRecord, zoc[1]),
    FIELD(HexRecord, zoc[2]),        FIELD(HexRecord, marker),    FIELD(HexRecord, battalionMark),
};
// This record has no name, so its 21 numbers (seven layers and three zoc entries counted one by
// one) must make up the whole 84 bytes.
static_assert(sizeof(HexRecord) == sizeof(int32_t) * std::size(kHexFields));

// For this table and the four after it, a number added to the record has to be entered by hand to
// be reported by name and disturbed.
const Field<GroupRecord> kGroupFields[] = {FIELD(GroupRecord, hasUnits[0]), FIELD(GroupRecord, hasUnits[1]),
                                           FIELD(GroupRecord, spareFlag[0]),
                                           FIELD(GroupRecord, spareFlag[1])};
const Field<ObjectiveRecord> kObjectiveFields[] = {FIELD(ObjectiveRecord, hex), FIELD(ObjectiveRecord, spare),
                                                   FIELD(ObjectiveRecord, value)};
const Field<TerrainType> kTerrainFields[] = {FIELD(TerrainType, height), FIELD(TerrainType, moveCost),
                                             FIELD(TerrainType, defense), FIELD(TerrainType, spare)};
const Field<ReplayLogEntry> kReplayFields[] = {FIELD(ReplayLogEntry, unit),  FIELD(ReplayLogEntry, kind),
                                               FIELD(ReplayLogEntry, p1),    FIELD(ReplayLogEntry, p2),
                                               FIELD(ReplayLogEntry, p3),    FIELD(ReplayLogEntry, p4),
                                               FIELD(ReplayLogEntry, result)};
const Field<HexSnapshot> kSnapshotFields[] = {FIELD(HexSnapshot, unit), FIELD(HexSnapshot, marker),
                                              FIELD(HexSnapshot, caltrops), FIELD(HexSnapshot, stakes),
                                              FIELD(HexSnapshot, unitSymbol)};

#undef FIELD
#undef WORKED_OUT

// One number of the battle state.
struct Global {
    // An owned string, because AddArray and MakeGlobals put names together at run time.
    std::string name;
    // Points at the live variable, so reading it gives the value of the moment and DisturbBattle
    // can write through it.
    int32_t* value;
    bool carried;
};

// Adds one entry per element, named like "SetupOptions[0]". The addresses of the elements are
// kept, so the array must stay where it is for as long as the list is used.
void AddArray(std::vector<Global>& out, const std::string& name, int32_t* values, size_t count,
              bool carried) {
    for (size_t i = 0; i < count; ++i)
        out.push_back({name + "[" + std::to_string(i) + "]", &values[i], carried});
}

// Gives names with two indexes: row 2, column 1 of TurnStatistics becomes "TurnStatistics[2][1]".
// Three columns are taken from each row, and all of them count as carried by a saved game.
void AddTable(std::vector<Global>& out, const std::string& name, StatisticsTable& table) {
    for (int32_t row = 0; row < kStatisticsRows; ++row)
        AddArray(out, name + "[" + std::to_string(row) + "]", table[row].data(), 3, true);
}

// The position of an entry here is also its position in a snapshot's numbers. Entries may be added
// or reordered freely, as long as capture and comparison both go through Globals().
std::vector<Global> MakeGlobals() {
    std::vector<Global> g = {
        {"SideToMove", &SideToMove, true},
        {"FirstSide", &FirstSide, true},
        {"Turn", &Turn, true},
        {"LastTurn", &LastTurn, false},
        {"ComputerMoving", &ComputerMoving, false},
        {"BattleResult", &BattleResult, true},
        {"SelectedUnit", &SelectedUnit, true},
        {"HighlightHex", &HighlightHex, true},
        {"TargetHex", &TargetHex, false},
        {"TargetingMode", &TargetingMode, false},
        {"AlertLine", &AlertLine, true},
        {"AlertStep", &AlertStep, true},
        {"NeedsSaveAs", &NeedsSaveAs, false},
        {"ViewTopLeftHex", &ViewTopLeftHex, true},
        {"BackColorIndex", &BackColorIndex, true},
        {"MessageDelay", &MessageDelay, false},
        {"ZoomLevel", &ZoomLevel, true},
        {"AIDisplayLevel", &AIDisplayLevel, false},
        {"PlayerDisplayLevel", &PlayerDisplayLevel, false},
        {"ComputerSide", &ComputerSide, true},
        {"FogOfWar", &FogOfWar, true},
        {"AIStyle", &AIStyle, true},
        {"VisibilityAlways", &VisibilityAlways, true},
        {"PlayByEmail", &PlayByEmail, true},
        {"DialogParam", &DialogParam, false},
        {"ScenarioStamp", &ScenarioStamp, true},
        {"UnitCount", &UnitCount, true},
        {"GroupCount", &GroupCount, true},
        {"FeatureCount", &FeatureCount, true},
        {"ObjectiveCount", &ObjectiveCount, true},
        {"MapLabelCount", &MapLabelCount, true},
        {"TerrainTypeCount", &TerrainTypeCount, true},
        {"MapWidth", &MapWidth, true},
        {"MapHeight", &MapHeight, true},
        {"HexCount", &HexCount, true},
        {"ReplayLogCount", &ReplayLogCount, true},
        {"MoraleModifier[0]", &MoraleModifier[0], false},
        {"MoraleModifier[1]", &MoraleModifier[1], true},
        {"MoraleModifier[2]", &MoraleModifier[2], true},
        {"VictoryPoints[1]", &VictoryPoints[1], false},
        {"VictoryPoints[2]", &VictoryPoints[2], false},
    };
    AddArray(g, "SetupOptions", SetupOptions.data(), SetupOptions.size(), true);
    AddArray(g, "BattalionAIState", BattalionAIState.data(), BattalionAIState.size(), true);
    AddArray(g, "ReservedWords", ReservedWords.data(), ReservedWords.size(), true);
    AddArray(g, "ScenarioSymbols", ScenarioSymbols.data(), ScenarioSymbols.size(), true);
    // Sides are numbered 1 and 2, so element 0 of the standing orders is left out.
    for (int32_t side = 1; side <= 2; ++side) {
        StandingOrdersRecord& o = StandingOrdersBySide[side];
        const std::string name = "StandingOrdersBySide[" + std::to_string(side) + "].";
        g.push_back({name + "fireOnlyWithinEffectiveRange", &o.fireOnlyWithinEffectiveRange, true});
        g.push_back({name + "maintainCommandRange", &o.maintainCommandRange, true});
        // The length is written out because the array is passed as a bare pointer; it has to
        // follow the size of the member.
        AddArray(g, name + "orderWords", o.orderWords, 6, true);
        g.push_back({name + "attackThreshold", &o.attackThreshold, true});
        AddArray(g, name + "spare", o.spare, 2, true);
    }
    AddTable(g, "TurnStatistics", TurnStatistics);
    AddTable(g, "BattleStatistics", BattleStatistics);
    AddTable(g, "PbemStatistics", PbemStatistics);
    return g;
}

const std::vector<Global>& Globals() {
    // Built on the first call and then kept, so every capture, comparison and disturbance sees the
    // same entries in the same order.
    static const std::vector<Global> globals = MakeGlobals();
    return globals;
}

// The flags of the battle display and of the run, compared as numbers after the others.
struct Flag {
    const char* name;
    bool* value;
    bool carried;
};
// None of these is carried, so they count only under Compare::Everything. DisturbBattle leaves
// them as they are.
const Flag kFlags[] = {
    {"MapActive", &MapActive, false},
    {"BattleRunning", &BattleRunning, false},
    {"SoundOn", &SoundOn, false},
    {"SegmentStepsRunning", &SegmentStepsRunning, false},
    {"BattalionOrderRunning", &BattalionOrderRunning, false},
    {"ReactionFireRunning", &ReactionFireRunning, false},
    {"MoveRunning", &MoveRunning, false},
    {"MoveMarksOn", &MoveMarksOn, false},
    {"PbemSavePending", &PbemSavePending, false},
};

struct Text {
    const char* name;
    // A function rather than a pointer, since the paths must first be turned into strings; the
    // result is a copy that later changes to the battle do not touch.
    std::string (*get)();
    bool carried;
};
const Text kTexts[] = {
    {"ScenarioPath", [] { return ScenarioPath.string(); }, true},
    {"SymbolSetDir", [] { return SymbolSetDir.string(); }, true},
    {"SaveGamePath", [] { return SaveGamePath.string(); }, false},
    {"BattleTitle", [] { return BattleTitle; }, true},
    {"SideName[1]", [] { return SideName[1]; }, true},
    {"SideName[2]", [] { return SideName[2]; }, true},
};

// Reports every differing number on its own and goes on, as ADD_FAILURE does not end the test.
// Both tables must hold at least count records.
template <typename Record, size_t N>
void CompareRecords(const char* table, const Record* expected, const Record* actual, size_t count,
                    const Field<Record> (&fields)[N], Compare compare) {
    // Most comparisons find whole tables equal: one pass over the bytes settles them.
    if constexpr (std::has_unique_object_representations_v<Record>) {
        // Differing bytes are not yet a failure: they may lie in a name, which is compared
        // elsewhere, or in a field that a load works out anew. The loop below decides.
        if (std::memcmp(expected, actual, count * sizeof(Record)) == 0) return;
    }
    for (size_t i = 0; i < count; ++i) {
        for (const Field<Record>& f : fields) {
            if (compare == Compare::AfterLoad && !f.carried) continue;
            // The accessors take a record that can be changed because DisturbRecords writes
            // through them. Here they are only read, so casting away const alters nothing.
            const int32_t want = f.of(const_cast<Record&>(expected[i]));
            const int32_t got = f.of(const_cast<Record&>(actual[i]));
            if (want != got)
                ADD_FAILURE() << table << "[" << i << "]." << f.name << ": " << got << ", want " << want;
        }
    }
}

template <size_t N>
void CompareName(const char* table, size_t i, const char (&expected)[N], const char (&actual)[N]) {
    // The comparison stops at the first NUL, so leftover bytes behind it do not matter: "Abe",
    // NUL, "x" equals "Abe", NUL, "y". The limit N covers a name that fills its room without a
    // terminator, and strnlen bounds the printed text in the same way.
    if (std::strncmp(expected, actual, N) != 0)
        ADD_FAILURE() << table << "[" << i << "].name: \"" << std::string_view(actual, strnlen(actual, N))
                      << "\", want \"" << std::string_view(expected, strnlen(expected, N)) << "\"";
}

// Labels mix texts, numbers and byte arrays, so they have no field table. A difference is reported
// once per label without naming the member, and the check is the same in both compare modes.
void CompareLabels(const BattleSnapshot& e, const BattleSnapshot& a) {
    for (size_t i = 0; i < e.labels.size(); ++i) {
        const MapLabelRecord& x = e.labels[i];
        const MapLabelRecord& y = a.labels[i];
        // Texts count up to their terminator only, whereas size and placement are compared as
        // three raw bytes each.
        const bool same = x.hex == y.hex && std::strncmp(x.text, y.text, kLabelTextRoom) == 0 &&
                          std::strncmp(x.fontName, y.fontName, kLabelTextRoom) == 0 && x.color == y.color &&
                          std::memcmp(x.size, y.size, 3) == 0 &&
                          std::memcmp(x.placement, y.placement, 3) == 0 && x.style == y.style;
        if (!same) ADD_FAILURE() << "MapLabels[" << i << "] differs";
    }
}

// Adds 1 to every listed number, carried or not, so a record on hex 7 then says 8. Names are left
// alone.
template <typename Record, size_t N>
void DisturbRecords(Record* records, size_t count, const Field<Record> (&fields)[N]) {
    for (size_t i = 0; i < count; ++i) {
        for (const Field<Record>& f : fields) f.of(records[i]) += 1;
    }
}

}  // namespace

std::unique_ptr<BattleSnapshot> CaptureBattle() {
    auto s = std::make_unique<BattleSnapshot>();
    s->units = Units;
    s->groups = Groups;
    s->features = Features;
    s->objectives = Objectives;
    s->labels = MapLabels;
    s->terrainTypes = TerrainTypes;
    s->hexes = Hexes;
    // The numbers go in as all the globals first and then the flags as 0 or 1, so flag i sits at
    // Globals().size() + i. ExpectSameBattle counts through them in the same way.
    for (const Global& g : Globals()) s->numbers.push_back(*g.value);
    for (const Flag& f : kFlags) s->numbers.push_back(*f.value ? 1 : 0);
    s->replayLog = ReplayLog;
    s->replaySnapshot = ReplaySnapshot;
    for (const Text& t : kTexts) s->texts.push_back(t.get());
    return s;
}

// The first snapshot is the expected one, and failure messages give its values after "want". Names
// and labels are compared in both modes; the mode matters only for entries that have a carried
// flag.
void ExpectSameBattle(const BattleSnapshot& e, const BattleSnapshot& a, Compare compare) {
    const bool all = compare == Compare::Everything;
    size_t n = 0;
    for (const Global& g : Globals()) {
        if ((all || g.carried) && e.numbers[n] != a.numbers[n])
            ADD_FAILURE() << g.name << ": " << a.numbers[n] << ", want " << e.numbers[n];
        // Counted even when the entry was skipped, since a value that is not carried still takes
        // up a place in the snapshot. Moving this into the condition would pair all later names
        // with the wrong numbers.
        ++n;
    }
    for (const Flag& f : kFlags) {
        if ((all || f.carried) && e.numbers[n] != a.numbers[n])
            ADD_FAILURE() << f.name << ": " << a.numbers[n] << ", want " << e.numbers[n];
        ++n;
    }
    for (size_t i = 0; i < std::size(kTexts); ++i) {
        if ((all || kTexts[i].carried) && e.texts[i] != a.texts[i])
            ADD_FAILURE() << kTexts[i].name << ": \"" << a.texts[i] << "\", want \"" << e.texts[i] << "\"";
    }

    CompareRecords("Units", e.units.data(), a.units.data(), e.units.size(), kUnitFields, compare);
    for (size_t i = 0; i < e.units.size(); ++i) CompareName("Units", i, e.units[i].name, a.units[i].name);
    CompareRecords("Features", e.features.data(), a.features.data(), e.features.size(), kFeatureFields,
                   compare);
    for (size_t i = 0; i < e.features.size(); ++i)
        CompareName("Features", i, e.features[i].name, a.features[i].name);
    CompareRecords("Groups", e.groups.data(), a.groups.data(), e.groups.size(), kGroupFields, compare);
    for (size_t i = 0; i < e.groups.size(); ++i) CompareName("Groups", i, e.groups[i].name, a.groups[i].name);
    CompareRecords("Objectives", e.objectives.data(), a.objectives.data(), e.objectives.size(),
                   kObjectiveFields, compare);
    CompareRecords("TerrainTypes", e.terrainTypes.data(), a.terrainTypes.data(), e.terrainTypes.size(),
                   kTerrainFields, compare);
    CompareLabels(e, a);
    // The number of hexes can differ between snapshots. CompareRecords reads as many records from
    // both sides as the expected one has, so a shorter actual table would be read past its end.
    if (e.hexes.size() != a.hexes.size()) {
        ADD_FAILURE() << "Hexes: " << a.hexes.size() << " records, want " << e.hexes.size();
    } else {
        CompareRecords("Hexes", e.hexes.data(), a.hexes.data(), e.hexes.size(), kHexFields, compare);
    }
    // The whole log is compared, including entries beyond ReplayLogCount.
    CompareRecords("ReplayLog", e.replayLog.data(), a.replayLog.data(), e.replayLog.size(), kReplayFields,
                   compare);
    CompareRecords("ReplaySnapshot", e.replaySnapshot.data(), a.replaySnapshot.data(),
                   e.replaySnapshot.size(), kSnapshotFields, compare);
}

// Meant to run between a capture and a load: whatever the load does not set again then differs
// from the snapshot. The whole tables are changed, not just the entries in use.
void DisturbBattle() {
    DisturbRecords(Units.data(), Units.size(), kUnitFields);
    DisturbRecords(Features.data(), Features.size(), kFeatureFields);
    DisturbRecords(Groups.data(), Groups.size(), kGroupFields);
    DisturbRecords(Objectives.data(), Objectives.size(), kObjectiveFields);
    DisturbRecords(TerrainTypes.data(), TerrainTypes.size(), kTerrainFields);
    DisturbRecords(Hexes.data(), Hexes.size(), kHexFields);
    DisturbRecords(ReplayLog.data(), ReplayLog.size(), kReplayFields);
    DisturbRecords(ReplaySnapshot.data(), ReplaySnapshot.size(), kSnapshotFields);
    for (MapLabelRecord& l : MapLabels) l.hex += 1;
    // This includes the counts, so a battle of 160 hexes now claims 161 while the table keeps its
    // size. Code that loops up to these counts must wait until the state has been loaded or set
    // anew.
    for (const Global& g : Globals()) *g.value += 1;
    // Appending to a path this way adds no separator: "a/x.k7s" becomes "a/x.k7s.old", which is a
    // different file name in the same folder.
    ScenarioPath += ".old";
    SymbolSetDir += ".old";
    BattleTitle += "?";
    SideName[1] += "?";
}
