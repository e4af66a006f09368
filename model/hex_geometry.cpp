#include "model/hex_geometry.h"

#include <algorithm>
#include <cstdlib>

#include "model/map_shape.h"
#include "model/units.h"

namespace {

// The hex-number offset of the neighbour in `direction` (any number other than 1 .. 5 is west).
// Always inline: every neighbour query of the computer's choosers goes through it.
[[gnu::always_inline]] inline int32_t NeighbourOffset(int32_t direction, bool oddRow) {
    const int32_t w = MapWidth;
    switch (direction) {
        case 1: return oddRow ? -w : -w - 1;
        case 2: return oddRow ? -w + 1 : -w;
        case 3: return 1;
        case 4: return oddRow ? w + 1 : w;
        case 5: return oddRow ? w : w - 1;
        default: return -1;
    }
}

}  // namespace

int32_t NeighbourHex(int32_t direction, int32_t hex) {
    if (!IsMapHex(hex)) return -1;
    const int32_t n = hex + NeighbourOffset(direction, (PlaceOfHex(hex).row & 1) != 0);
    return IsMapHex(n) ? n : -1;
}

NeighbourList ListNeighbours(int32_t hex) {
    NeighbourList list;
    list.fill(NoHex);
    if (!IsMapHex(hex)) return list;
    // NeighbourHex for each direction, with the row's parity looked up once.
    const bool oddRow = (PlaceOfHex(hex).row & 1) != 0;
    for (int32_t d = 1; d <= 6; ++d) {
        const int32_t n = hex + NeighbourOffset(d, oddRow);
        if (IsMapHex(n)) list[d - 1] = n;
    }
    return list;
}

int32_t NeighbourDirection(int32_t a, int32_t b) {
    if (!IsMapHex(a) || !IsMapHex(b)) return 0;
    // No neighbour lies more than a row and a hex away in number.
    const int32_t delta = b - a;
    const int32_t reach = std::abs(MapWidth) + 1;
    if (delta > reach || delta < -reach) return 0;
    const bool oddRow = (PlaceOfHex(a).row & 1) != 0;
    for (int32_t d = 1; d <= 6; ++d) {
        if (NeighbourOffset(d, oddRow) == delta) return d;
    }
    return 0;
}

namespace {

// Runs the stepping walk from a to b (both on the map), calling visit(hex) for every hex stepped
// onto, and returns the number of steps. The walk keeps to the rectangle spanned by a and b, so the
// row and column can be followed directly; each step brings one of them closer, so it ends.
template <typename Visit>
int32_t Walk(int32_t a, int32_t b, Visit&& visit) {
    const int32_t w = MapWidth;
    const RowCol target = HexToRowCol(b);
    const int32_t rb = target.row;
    const int32_t cb = target.col;
    RowCol cur = HexToRowCol(a);
    int32_t steps = 0;
    for (;;) {
        ++steps;
        const int32_t r = cur.row;
        const int32_t c = cur.col;
        const int32_t dRow = std::abs(r - rb);
        const int32_t dCol = std::abs(c - cb);
        const bool oddRow = (r & 1) != 0;
        if (r == rb) {
            cur.col += c > cb ? -1 : 1;
        } else if (c == cb) {
            cur.row += rb < r ? -1 : 1;
        } else {
            RowCol side;
            if (rb > r) {
                // East when b lies east, else south-west.
                side = c < cb ? RowCol{r, c + 1} : RowCol{r + 1, oddRow ? c : c - 1};
            } else {
                // North-east when b lies east, else west.
                side = c < cb ? RowCol{r - 1, oddRow ? c + 1 : c} : RowCol{r, c - 1};
            }
            // The last test compares b's own row and column with the differences.
            const bool takeSide = (side.row == rb && side.col == cb) || dCol > dRow || (rb == dRow && cb == dCol);
            if (takeSide) {
                cur = side;
            } else {
                cur.row += rb > r ? 1 : -1;
            }
        }
        const int32_t hex = cur.row * w + cur.col;
        visit(hex);
        if (hex == b) return steps;
    }
}

// Even and odd numbers in lo .. hi (0 <= lo; none when lo > hi).
int32_t EvensIn(int32_t lo, int32_t hi) { return lo > hi ? 0 : hi / 2 + 1 - (lo + 1) / 2; }
int32_t OddsIn(int32_t lo, int32_t hi) { return lo > hi ? 0 : hi - lo + 1 - EvensIn(lo, hi); }

// The number of steps the walk makes from a to b (0 for the same hex), without walking it. Each step
// of the walk brings the row or the column (or both) one closer and never takes the other away, so
// the count is dRow + dCol less the steps that close both at once: the diagonals.
//  - Toward the south-east and the north-west the two choices of every step (east or straight down;
//    west or straight up) each close one: no diagonal, whichever test decides.
//  - Toward the south-west the side step is the south-west neighbour: from an odd row that is the hex
//    straight down, from an even row the diagonal. Toward the north-east the side step is the
//    north-east neighbour: the diagonal from an odd row, straight up from an even one. So diagonals
//    happen only on rows of one parity, and only where the side is taken there: while the column
//    lead g = dCol - dRow is above 0 (it never falls again, since a diagonal keeps it and a straight
//    step raises it), or on the last row step when one column is left (the side is then b). Before
//    that the walk goes straight for k row steps, until g reaches 1.
//  - The test of b's own row and column against the differences can hold only where the walk sits on
//    row 0 (south-bound) or row 2 * rb (north-bound). North-bound that row is even, where the side is
//    straight up anyway; south-bound it is the start, and a start on row 0 in column 2 * cb takes the
//    diagonal at once.
// A test compares this count with the walk itself over every pair of hexes of a full-size map.
int32_t WalkSteps(RowCol a, RowCol b) {
    const int32_t dRow = std::abs(a.row - b.row);
    const int32_t dCol = std::abs(a.col - b.col);
    if (dRow == 0 || dCol == 0) return dRow + dCol;
    const bool south = b.row > a.row;
    const bool east = b.col > a.col;
    if (south == east) return dRow + dCol;
    if (south && a.row == 0 && a.col == 2 * b.col) return 1 + WalkSteps({1, a.col - 1}, b);
    const int32_t straight = dCol == 1 ? dRow - 1 : std::max(0, dRow - dCol + 1);
    const int32_t diagonals =
        south ? EvensIn(a.row + straight, b.row - 1) : OddsIn(b.row + 1, a.row - straight);
    return dRow + dCol - diagonals;
}

}  // namespace

int32_t HexesBetween(int32_t a, int32_t b) {
    if (!IsMapHex(a) || !IsMapHex(b)) return kFarDistance;
    if (a == b) return 0;
    const HexPlace pa = PlaceOfHex(a);
    const HexPlace pb = PlaceOfHex(b);
    return WalkSteps({pa.row, pa.col}, {pb.row, pb.col}) - 1;
}

int32_t TraceHexLine(int32_t a, int32_t b, HexLine& line) {
    line.count = 0;
    if (!IsMapHex(a) || !IsMapHex(b)) return kFarDistance;
    if (a == b || NeighbourDirection(a, b) != 0) return 0;
    const int32_t steps = Walk(a, b, [&line](int32_t hex) {
        // A map holds at most kHexCapacity hexes, so the walk fits; never write past the room.
        if (line.count < static_cast<int32_t>(line.hexes.size())) line.hexes[line.count++] = hex;
    });
    return steps - 1;
}

int32_t HexLineSteps(int32_t a, int32_t b) {
    if (!IsMapHex(a) || !IsMapHex(b)) return kFarDistance;
    if (a == b || NeighbourDirection(a, b) != 0) return 0;
    return HexesBetween(a, b);
}

int32_t HexRange(int32_t a, int32_t b) {
    if (!IsMapHex(a) || !IsMapHex(b)) return kFarDistance;
    if (a == b) return 0;
    if (NeighbourDirection(a, b) > 0) return 1;
    const HexPlace pa = PlaceOfHex(a);
    const HexPlace pb = PlaceOfHex(b);
    return WalkSteps({pa.row, pa.col}, {pb.row, pb.col}) - 1;
}

int32_t UnitRange(int32_t u, int32_t v) {
    if (u == v) return 0;
    if (!IsUnitOnMap(u) || !IsUnitOnMap(v)) return kFarDistance;
    return HexesBetween(Units[u].hex, Units[v].hex);
}
