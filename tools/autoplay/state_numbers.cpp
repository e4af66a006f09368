/*
 * Flattens the battle state into one list of numbers in a fixed order and notes where each named
 * block starts, so that a position can be turned back into a readable name. Writer fills both
 * lists together, and NameOf searches the blocks. The battle hash folds the numbers in, and the
 * save check compares two captures position by position, so both depend on the order here.
 */
#include "tools/autoplay/state_numbers.h"

#include "model/battle_state.h"
#include "model/hexes.h"
#include "rules/replay_log.h"

namespace {

class Writer {
  public:
    explicit Writer(StateNumbers& out) : out_(out) {}
    // Must come before the numbers it names, since it notes the list's present length as their
    // start. `fields`, when given, needs `stride` names, because NameOf indexes it by the
    // remainder.
    void Block(const char* name, size_t stride = 1, const char* const* fields = nullptr) {
        out_.blocks.push_back({out_.values.size(), name, stride, fields});
    }
    void Add(int32_t v) { out_.values.push_back(v); }
    void Scalar(const char* name, int32_t v) {
        Block(name);
        Add(v);
    }
    template <typename Numbers>
    void Array(const char* name, const Numbers& a) {
        Block(name);
        for (const int32_t v : a) Add(v);
    }
    void Table(const char* name, const StatisticsTable& t) {
        // The stride must equal the row length, or NameOf would give the wrong row and column.
        Block(name, 3);
        for (const auto& row : t) {
            for (const int32_t v : row) Add(v);
        }
    }

  private:
    StateNumbers& out_;
};

// In the order CaptureStateNumbers adds each entry's numbers; a change to one needs the same
// change to the other.
const char* const kEntryFields[] = {"unit", "kind", "p1", "p2", "p3", "p4", "result"};
const char* const kSnapshotFields[] = {"unit", "marker", "caltrops", "stakes", "unitSymbol"};

// NameOf knows these by position only: [0] is the effective range flag, [1] the command range
// flag, then come the order words, and the attack threshold is last.
void AddOrders(Writer& w, const char* name, const StandingOrdersRecord& o) {
    w.Block(name);
    w.Add(o.fireOnlyWithinEffectiveRange);
    w.Add(o.maintainCommandRange);
    for (const int32_t v : o.orderWords) w.Add(v);
    w.Add(o.attackThreshold);
}

}  // namespace

std::string StateNumbers::NameOf(size_t index) const {
    // From the back, the first block that starts at or before the index is the one that holds it.
    // An empty block shares its start with the next one, which is met first.
    for (size_t b = blocks.size(); b-- > 0;) {
        const Block& block = blocks[b];
        if (block.first > index) continue;
        const size_t end = b + 1 < blocks.size() ? blocks[b + 1].first : values.size();
        // A block of one number goes by its bare name, without an index.
        if (end - block.first == 1) return block.name;
        const size_t offset = index - block.first;
        // Position 16 of the ReplayLog block, with stride 7, is entry 16 / 7 = 2 and field 16 % 7
        // = 2, so it reads "ReplayLog[2].p1".
        const std::string entry = std::string(block.name) + "[" + std::to_string(offset / block.stride) + "]";
        if (block.stride == 1) return entry;
        if (block.fields != nullptr) return entry + "." + block.fields[offset % block.stride];
        return entry + "[" + std::to_string(offset % block.stride) + "]";
    }
    // Reached only when no block starts at or before the index.
    return "number " + std::to_string(index);
}

StateNumbers CaptureStateNumbers() {
    StateNumbers out;
    Writer w(out);
    w.Scalar("SideToMove", SideToMove);
    w.Scalar("Turn", Turn);
    w.Scalar("BattleResult", BattleResult);
    w.Scalar("SelectedUnit", SelectedUnit);
    w.Scalar("HighlightHex", HighlightHex);
    w.Scalar("ViewTopLeftHex", ViewTopLeftHex);
    w.Scalar("ZoomLevel", ZoomLevel);
    w.Scalar("ComputerSide", ComputerSide);
    w.Scalar("FogOfWar", FogOfWar);
    w.Scalar("AIStyle", AIStyle);
    w.Scalar("VisibilityAlways", VisibilityAlways);
    w.Scalar("PlayByEmail", PlayByEmail);
    w.Scalar("AlertLine", AlertLine);
    w.Scalar("AlertStep", AlertStep);
    w.Scalar("MoraleModifier[1]", MoraleModifier[1]);
    w.Scalar("MoraleModifier[2]", MoraleModifier[2]);
    w.Array("SetupOptions", SetupOptions);
    w.Array("BattalionAIState", BattalionAIState);
    w.Array("ReservedWords", ReservedWords);
    AddOrders(w, "StandingOrdersBySide[1]", StandingOrdersBySide[1]);
    AddOrders(w, "StandingOrdersBySide[2]", StandingOrdersBySide[2]);
    w.Table("TurnStatistics", TurnStatistics);
    w.Table("BattleStatistics", BattleStatistics);
    w.Table("PbemStatistics", PbemStatistics);
    w.Scalar("ReplayLogCount", ReplayLogCount);
    w.Block("ReplayLog", 7, kEntryFields);
    // Runs up to and including the count: a count of 2 adds entries 0, 1 and 2, which is 21
    // numbers. The slot limit keeps a count that is too high inside the table.
    for (int32_t i = 0; i <= ReplayLogCount && i < kReplayLogSlots; ++i) {
        const ReplayLogEntry& e = ReplayLog[i];
        for (const int32_t v : {e.unit, e.kind, e.p1, e.p2, e.p3, e.p4, e.result}) w.Add(v);
    }
    w.Block("ReplaySnapshot", 5, kSnapshotFields);
    // One snapshot for each hex of the map, from 0, so the list's length follows HexCount.
    for (int32_t h = 0; h < HexCount && h < kHexCapacity; ++h) {
        const HexSnapshot& s = ReplaySnapshot[h];
        for (const int32_t v : {s.unit, s.marker, s.caltrops, s.stakes, s.unitSymbol}) w.Add(v);
    }
    return out;
}
