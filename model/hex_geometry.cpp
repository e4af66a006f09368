#include "model/hex_geometry.h"

#include <cstdlib>

#include "model/units.h"

RowCol HexToRowCol(int32_t hex) {
    if (MapWidth <= 0) return {0, 0};
    const auto h = static_cast<uint32_t>(hex);
    const auto w = static_cast<uint32_t>(MapWidth);
    return {static_cast<int32_t>(h / w), static_cast<int32_t>(h % w)};
}

int32_t NeighbourHex(int32_t direction, int32_t hex) {
    if (!IsMapHex(hex)) return -1;
    const int32_t w = MapWidth;
    const bool oddRow = (HexToRowCol(hex).row & 1) != 0;
    int32_t n;
    switch (direction) {
        case 1: n = oddRow ? hex - w : hex - w - 1; break;
        case 2: n = oddRow ? hex - w + 1 : hex - w; break;
        case 3: n = hex + 1; break;
        case 4: n = oddRow ? hex + w + 1 : hex + w; break;
        case 5: n = oddRow ? hex + w : hex + w - 1; break;
        default: n = hex - 1; break;
    }
    return IsMapHex(n) ? n : -1;
}

NeighbourList ListNeighbours(int32_t hex) {
    NeighbourList list;
    for (int32_t d = 1; d <= 6; ++d) {
        const int32_t n = NeighbourHex(d, hex);
        list[d - 1] = n < 0 ? NoHex : n;
    }
    return list;
}

int32_t NeighbourDirection(int32_t a, int32_t b) {
    if (!IsMapHex(b)) return 0;
    for (int32_t d = 1; d <= 6; ++d) {
        if (NeighbourHex(d, a) == b) return d;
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

}  // namespace

int32_t HexesBetween(int32_t a, int32_t b) {
    if (!IsMapHex(a) || !IsMapHex(b)) return kFarDistance;
    if (a == b) return 0;
    return Walk(a, b, [](int32_t) {}) - 1;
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

int32_t HexRange(int32_t a, int32_t b) {
    if (!IsMapHex(a) || !IsMapHex(b)) return kFarDistance;
    if (a == b) return 0;
    if (NeighbourDirection(a, b) > 0) return 1;
    return HexesBetween(a, b);
}

bool IsUnitOnMap(int32_t unit) {
    return IsUnitNumber(unit) && IsLiving(Units[unit]) && IsMapHex(Units[unit].hex);
}

int32_t UnitRange(int32_t u, int32_t v) {
    if (u == v) return 0;
    if (!IsUnitOnMap(u) || !IsUnitOnMap(v)) return kFarDistance;
    return HexesBetween(Units[u].hex, Units[v].hex);
}
