#include "rules/move_range_search.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <climits>
#include <vector>

#include "model/features.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/terrain_facts.h"
#include "model/terrain_queries.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "rules/combat_strength.h"
#include "rules/movement_range.h"

namespace {

constexpr int32_t kUnreached = INT32_MAX;

// What the search reads of a hex, for the mover of the range it was gathered in.
constexpr uint8_t kClosed = 1;  // never entered: border or impassable, a camp or herd, an enemy
                                // unit, or an enemy zone the mover may not enter at all
constexpr uint8_t kEnemyZone = 2;
constexpr uint8_t kEnemyOn = 4;     // a unit of another side stands on it
constexpr uint8_t kHasFeature = 8;  // a camp or herd
constexpr uint8_t kHasCamp = 16;
constexpr uint8_t kNoUnit = 32;  // the unit field is 0
constexpr uint8_t kOddRow = 64;

// What the search has found of a hex.
constexpr uint8_t kDirection = 7;     // start direction of the cheapest path, the highest of a tie
constexpr uint8_t kSettled = 8;       // its cost is final
constexpr uint8_t kTargetKnown = 16;  // its neighbours have been looked at for an attack target
constexpr uint8_t kTargetNear = 32;   // and one was found

struct HexState {
    uint32_t stamp;  // the range the rest was gathered for
    int32_t cost;    // cheapest points found so far, kUnreached
    int32_t elevation;
    int16_t entry;  // points to enter it without climbing: all of HexEntryCost but the climb
    uint8_t flags;
    uint8_t found;
};

// The mover's part of HexEntryCost, taken once per range.
struct Mover {
    int32_t side = 0;
    int32_t enemySide = 0;
    int32_t turnStartHex = 0;
    bool zonesClosed = false;  // began in an enemy zone, has attacked, or is supply, the Gatling gun,
                               // Routed or Broken: enters no enemy zone
    int32_t fixedCost = 0;     // a dismounted supply unit: every step costs this; else 0
    int32_t climb = 1;         // the point a climb adds (none to the fixed cost)
    int32_t surcharge = 0;     // fatigue, supply, dismounted, infantry, the Gatling gun
};

std::vector<HexState> States;
uint32_t Stamp = 0;
Mover Current;
const HexTerrainFacts* Terrain = nullptr;
std::array<int32_t, 6> EvenRowOffsets{};
std::array<int32_t, 6> OddRowOffsets{};

// Hexes given a cost in this range, in the order first reached.
std::vector<int32_t> Reached;

// The hexes the last range marked, for the next clear, and the hex array they were marked in.
std::vector<int32_t> Marked;
bool MarkedKnown = false;
uint32_t MarkedGeneration = 0;
int32_t MarkedHexCount = 0;
bool MarkedInOrder = true;  // Marked sorted by hex number (it is kept in the order reached until asked)

// The bucket queue: a list of hexes per cost. A step costs at most 1001 points (a dismounted supply
// unit that is the Gatling gun), so the costs waiting at any time span fewer than kBuckets values
// and each bucket holds one cost. A hex is queued again only when it gets cheaper, once at most for
// each of its neighbours, so the entries never outgrow 6 per hex and the seeds.
constexpr int32_t kBuckets = 1024;
struct QueueEntry {
    int32_t hex;
    int32_t next;
};
// Every entry is taken before a search ends, so the buckets are empty again for the next.
std::array<int32_t, kBuckets> BucketHeads = [] {
    std::array<int32_t, kBuckets> heads{};
    heads.fill(-1);
    return heads;
}();
std::vector<QueueEntry> QueueEntries;
int32_t Waiting = 0;

void BeginRange(int32_t unit) {
    if (States.size() != static_cast<size_t>(HexCount)) {
        States.assign(static_cast<size_t>(HexCount), HexState{});
        Reached.reserve(static_cast<size_t>(HexCount));
        Marked.reserve(static_cast<size_t>(HexCount));
        QueueEntries.reserve(6 * static_cast<size_t>(HexCount) + 6);
        Stamp = 0;
    }
    if (++Stamp == 0) {
        for (HexState& s : States) s.stamp = 0;
        Stamp = 1;
    }
    const UnitRecord& u = Units[unit];
    Mover& m = Current;
    m.side = u.side;
    m.enemySide = u.side == kSideWarriors ? kSideCavalry : kSideWarriors;
    m.turnStartHex = u.turnStartHex;
    const bool supply = u.unitType == kTypeSupply;
    const bool gatling = IsGatling(unit);
    m.zonesClosed = u.turnStartZoc != 0 || u.attacked != 0 || supply || gatling ||
                    u.status == kStatusRouted || u.status == kStatusBroken;
    const int32_t dismounted = u.dismounted != 0 ? 1 : 0;
    const int32_t gatlingPoint = gatling ? 1 : 0;
    m.fixedCost = supply && dismounted != 0 ? 999 + dismounted + gatlingPoint : 0;
    m.climb = m.fixedCost != 0 ? 0 : 1;
    m.surcharge = (u.fatigue >= 2 && u.fatigue <= 4 ? u.fatigue - 1 : 0) + (supply ? 1 : 0) + dismounted +
                  (u.unitType == kTypeInfantry ? 1 : 0) + gatlingPoint;
    Terrain = MapTerrainFacts();
    const int32_t w = MapWidth;
    EvenRowOffsets = {-w - 1, -w, 1, w, w - 1, -1};
    OddRowOffsets = {-w, -w + 1, 1, w + 1, w, -1};
}

// The hex's state for this range, gathered on first use.
void Gather(int32_t hex, HexState& s) {
    const Mover& m = Current;
    s.stamp = Stamp;
    s.cost = kUnreached;
    s.found = 0;
    const HexTerrainFacts& t = Terrain[hex];
    assert(t.ground == HexMoveCost(hex) && t.elevation == HexElevation(hex));  // NoteHexArrayChanged missed
    const int32_t ground = t.ground;
    s.elevation = t.elevation;
    const HexRecord& h = Hexes[static_cast<size_t>(hex)];
    uint8_t flags = t.oddRow != 0 ? kOddRow : 0;
    int32_t entry = ground;
    if (h.marker != 0) ++entry;
    if (h.unit == 0) flags |= kNoUnit;
    if (IsUnitNumber(h.unit)) {
        if (Units[h.unit].side != m.side) {
            flags |= kEnemyOn | kClosed;
        } else {
            ++entry;
        }
    }
    if (h.zoc[m.enemySide] != 0) {
        flags |= kEnemyZone;
        ++entry;
        if (m.zonesClosed) flags |= kClosed;
    }
    if (h.feature != 0) flags |= kHasFeature | kClosed;
    if (IsFeatureNumber(h.feature) && Features[h.feature].kind == kFeatureCamp) flags |= kHasCamp;
    if (ground == 0) flags |= kClosed;
    s.entry = static_cast<int16_t>(m.fixedCost != 0 ? m.fixedCost : entry + m.surcharge);
    s.flags = flags;
}

[[gnu::always_inline]] inline HexState& Touch(int32_t hex) {
    HexState& s = States[static_cast<size_t>(hex)];
    if (s.stamp != Stamp) Gather(hex, s);
    return s;
}

// HexEntryCost for the mover of the range, both hexes touched: the same tests, every refusal 0. The
// refusals are independent tests, so their order does not matter here; and a step never costs less
// than its ground, so testing the ground against the points left is part of testing the cost.
[[gnu::always_inline]] inline int32_t StepCost(int32_t fromHex, const HexState& from, int32_t toHex,
                                               const HexState& to, int32_t left) {
    if ((to.flags & kClosed) != 0) return 0;
    const bool fromZone = (from.flags & kEnemyZone) != 0;
    if (fromZone && ((to.flags & kEnemyZone) != 0 || fromHex != Current.turnStartHex)) return 0;
    if (toHex == fromHex) return 0;
    const int32_t rise = to.elevation - from.elevation;
    if (rise > 1 || rise < -1) return 0;
    const int32_t cost = to.entry + (rise > 0 ? Current.climb : 0);
    return cost > left ? 0 : cost;
}

// A path of `cost` points from start direction `direction` reaches the hex: the cheaper wins, and of
// two as cheap the higher direction.
[[gnu::always_inline]] inline void Offer(int32_t hex, HexState& s, int32_t cost, uint8_t direction) {
    if (cost < s.cost) {
        if (s.cost == kUnreached) Reached.push_back(hex);
        s.cost = cost;
        s.found = static_cast<uint8_t>((s.found & ~kDirection) | direction);
        int32_t& head = BucketHeads[static_cast<size_t>(cost & (kBuckets - 1))];
        QueueEntries.push_back({hex, head});
        head = static_cast<int32_t>(QueueEntries.size()) - 1;
        ++Waiting;
    } else if (cost == s.cost && direction > (s.found & kDirection)) {
        s.found = static_cast<uint8_t>((s.found & ~kDirection) | direction);
    }
}

[[gnu::always_inline]] inline const std::array<int32_t, 6>& OffsetsOf(const HexState& s) {
    return (s.flags & kOddRow) != 0 ? OddRowOffsets : EvenRowOffsets;
}

// Offers the six neighbours of a settled hex, and notes on the way whether an attack target is next
// to it (see HasAttackTarget). Every hex the search enters has a ground cost, so it is not on the
// border: its six neighbours are hex + offset, all on the map.
[[gnu::always_inline]] inline void Expand(int32_t hex, HexState& here, int32_t mps) {
    const int32_t left = mps - here.cost;
    if (left < 1) return;
    // Out of an enemy zone only from the hex the segment began on (StepCost refuses the rest too).
    if ((here.flags & kEnemyZone) != 0 && hex != Current.turnStartHex) return;
    const std::array<int32_t, 6>& offsets = OffsetsOf(here);
    const uint8_t direction = here.found & kDirection;
    uint8_t near = 0;
    uint8_t firstFeature = 0;
    for (int32_t d = 0; d < 6; ++d) {
        const int32_t n = hex + offsets[static_cast<size_t>(d)];
        assert(n == NeighbourHex(d + 1, hex));
        HexState& s = Touch(n);
        near |= s.flags;
        if (firstFeature == 0 && (s.flags & kHasFeature) != 0) firstFeature = n != 0 ? s.flags : kHasFeature;
        // A settled hex costs no more than this one, so no step from here can make it cheaper.
        if ((s.found & kSettled) != 0) continue;
        const int32_t step = StepCost(hex, here, n, s, left);
        if (step > 0) Offer(n, s, here.cost + step, direction);
    }
    const bool target =
        (near & kEnemyOn) != 0 || (Current.side == kSideCavalry && (firstFeature & kHasCamp) != 0);
    here.found |= static_cast<uint8_t>(kTargetKnown | (target ? kTargetNear : 0));
}

// Cheapest first: all costs below a bucket's are final when it is taken, and a step costs at least 1,
// so nothing reaches a hex of the bucket while it is being taken.
void RunQueue(int32_t start, int32_t mps) {
    for (int32_t cost = 1; Waiting > 0; ++cost) {
        int32_t& head = BucketHeads[static_cast<size_t>(cost & (kBuckets - 1))];
        while (head >= 0) {
            const QueueEntry e = QueueEntries[static_cast<size_t>(head)];
            head = e.next;
            --Waiting;
            HexState& s = States[static_cast<size_t>(e.hex)];
            if ((s.found & kSettled) != 0 || s.cost != cost) continue;  // reached more cheaply since
            s.found |= kSettled;
            // Leaving the unit's hex again is only dearer than leaving it at the start.
            if (e.hex != start) Expand(e.hex, s, mps);
        }
    }
}

bool CanAttack(int32_t unit) {
    const UnitRecord& u = Units[unit];
    if (u.attacked != 0 || (u.unitType != kTypeInfantry && u.unitType != kTypeCavalry)) return false;
    return CombatStrength(unit) != 0 && !IsGatling(unit);
}

// An enemy unit next to the hex, or for the cavalry a camp as the first camp or herd next to it
// (FindAdjacentEnemyOfSide, FindAdjacentFeatureHex). The hex has been entered, so it is not on the
// border.
bool HasAttackTarget(int32_t hex, HexState& here) {
    if ((here.found & kTargetKnown) != 0) return (here.found & kTargetNear) != 0;
    const std::array<int32_t, 6>& offsets = OffsetsOf(here);
    for (const int32_t offset : offsets) {
        if ((Touch(hex + offset).flags & kEnemyOn) != 0) return true;
    }
    if (Current.side != kSideCavalry) return false;
    for (const int32_t offset : offsets) {
        const int32_t n = hex + offset;
        const uint8_t flags = Touch(n).flags;
        if ((flags & kHasFeature) != 0) return n != 0 && (flags & kHasCamp) != 0;
    }
    return false;
}

[[maybe_unused]] bool AllMarksClear() {
    for (const HexRecord& h : Hexes) {
        if (h.moveMark != 0 || h.pathCost != 0) return false;
    }
    return true;
}

bool MarkedIsOfThisArray() {
    return MarkedKnown && MarkedGeneration == HexArrayGeneration && MarkedHexCount == HexCount &&
           Hexes.size() == static_cast<size_t>(HexCount);
}

// Every hex with a moveMark is on Marked.
[[maybe_unused]] bool MarksOnlyOnMarked() {
    std::vector<uint8_t> listed(Hexes.size(), 0);
    for (const int32_t hex : Marked) listed[static_cast<size_t>(hex)] = 1;
    for (size_t hex = 0; hex < Hexes.size(); ++hex) {
        if (Hexes[hex].moveMark != 0 && listed[hex] == 0) return false;
    }
    return true;
}

void NoteWholeArrayClear() {
    Marked.clear();
    MarkedKnown = true;
    MarkedGeneration = HexArrayGeneration;
    MarkedHexCount = HexCount;
}

}  // namespace

bool SearchMoveRange(int32_t unit) {
    BeginRange(unit);
    const UnitRecord& u = Units[unit];
    const int32_t start = u.hex;
    const int32_t mps = u.movePointsLeft;
    Reached.clear();
    QueueEntries.clear();
    assert(Waiting == 0);

    const HexState& origin = Touch(start);
    for (int32_t d = 1; d <= 6; ++d) {
        const int32_t n = NeighbourHex(d, start);
        if (n < 0) continue;
        HexState& s = Touch(n);
        const int32_t step = StepCost(start, origin, n, s, mps);
        if (step > 0) Offer(n, s, step, static_cast<uint8_t>(d));
    }
    RunQueue(start, mps);

    const bool attacks = CanAttack(unit);
    for (const int32_t hex : Reached) {
        HexState& s = States[static_cast<size_t>(hex)];
        int32_t mark = s.found & kDirection;
        const bool canAttack = attacks && (s.flags & kNoUnit) != 0 && s.cost < mps;
        if (canAttack && HasAttackTarget(hex, s)) mark += kAttackMark;
        HexRecord& h = Hexes[static_cast<size_t>(hex)];
        h.moveMark = mark;
        h.pathCost = s.cost;
    }
    Marked.swap(Reached);
    MarkedInOrder = false;
    return !Marked.empty();
}

void ClearSearchedRange() {
    if (!MarkedIsOfThisArray()) {
        ClearWholeRange();
        return;
    }
    for (const int32_t hex : Marked) {
        HexRecord& h = Hexes[static_cast<size_t>(hex)];
        h.moveMark = 0;
        h.pathCost = 0;
    }
    Marked.clear();
    assert(AllMarksClear());
}

void ClearWholeRange() {
    for (HexRecord& h : Hexes) {
        h.moveMark = 0;
        h.pathCost = 0;
    }
    NoteWholeArrayClear();
}

int32_t SearchStepCost(int32_t unit, int32_t mpsLeft, int32_t fromHex, int32_t toHex) {
    if (!IsUnitNumber(unit) || !IsMapHex(fromHex) || !IsMapHex(toHex)) return 0;
    BeginRange(unit);
    const HexState& from = Touch(fromHex);
    const HexState& to = Touch(toHex);
    return StepCost(fromHex, from, toHex, to, mpsLeft);
}

const std::vector<int32_t>* MarkedHexesInOrder() {
    if (!MarkedIsOfThisArray()) return nullptr;
    if (!MarkedInOrder) {
        std::sort(Marked.begin(), Marked.end());
        MarkedInOrder = true;
    }
    assert(MarksOnlyOnMarked());  // a moveMark written outside the range search
    return &Marked;
}
