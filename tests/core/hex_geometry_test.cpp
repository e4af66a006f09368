#include "model/hex_geometry.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/units.h"
#include "support/fixture_map.h"

namespace {

constexpr int32_t kWidth = 12;
constexpr int32_t kHeight = 12;

class HexGeometryTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuildFixtureMap(kWidth, kHeight);
    }
};

std::vector<int32_t> LineHexes(const HexLine& line) {
    return std::vector<int32_t>(line.hexes.begin(), line.hexes.begin() + line.count);
}

// The worked examples of the stepping walk, (row, column).
struct WalkCase {
    RowCol from;
    RowCol to;
    std::vector<RowCol> stepped;  // b last, a not included
    int32_t between;
    int32_t range;
};

const WalkCase kWalkCases[] = {
    {{6, 5}, {5, 4}, {{5, 5}, {5, 4}}, 1, 1},
    {{5, 5}, {6, 6}, {{6, 5}, {6, 6}}, 1, 1},
    {{6, 5}, {6, 7}, {{6, 6}, {6, 7}}, 1, 1},
    {{6, 5}, {6, 9}, {{6, 6}, {6, 7}, {6, 8}, {6, 9}}, 3, 3},
    {{6, 5}, {2, 7}, {{5, 5}, {4, 5}, {3, 5}, {2, 6}, {2, 7}}, 4, 4},
    {{6, 5}, {9, 8}, {{7, 5}, {7, 6}, {8, 6}, {8, 7}, {9, 7}, {9, 8}}, 5, 5},
    {{6, 5}, {3, 2}, {{5, 5}, {5, 4}, {4, 4}, {4, 3}, {3, 3}, {3, 2}}, 5, 5},
    {{6, 5}, {10, 6}, {{7, 5}, {8, 5}, {9, 5}, {10, 5}, {10, 6}}, 4, 4},
    // The first step goes west: b's row equals the row difference and b's column the column difference.
    {{4, 4}, {2, 2}, {{4, 3}, {3, 3}, {2, 3}, {2, 2}}, 3, 3},
    {{2, 2}, {4, 4}, {{3, 2}, {3, 3}, {4, 3}, {4, 4}}, 3, 3},
};

TEST_F(HexGeometryTest, WalkFollowsTheWorkedExamples) {
    for (const WalkCase& c : kWalkCases) {
        SCOPED_TRACE("(" + std::to_string(c.from.row) + ", " + std::to_string(c.from.col) + ") to (" +
                     std::to_string(c.to.row) + ", " + std::to_string(c.to.col) + ")");
        const int32_t a = HexAt(c.from.row, c.from.col);
        const int32_t b = HexAt(c.to.row, c.to.col);
        std::vector<int32_t> expected;
        for (const RowCol& rc : c.stepped) expected.push_back(HexAt(rc.row, rc.col));

        EXPECT_EQ(HexesBetween(a, b), c.between);
        EXPECT_EQ(HexRange(a, b), c.range);
        HexLine line;
        line.count = 9;
        if (NeighbourDirection(a, b) != 0) {
            // The walk reaches these neighbours in two steps, but a line to a neighbour is empty.
            EXPECT_EQ(TraceHexLine(a, b, line), 0);
            EXPECT_EQ(line.count, 0);
        } else {
            EXPECT_EQ(TraceHexLine(a, b, line), c.between);
            EXPECT_EQ(LineHexes(line), expected);
        }
    }
}

// The walk is not symmetric: toward the south-west it may cut a corner on an even row, toward the
// north-east only on an odd one.
TEST_F(HexGeometryTest, WalkIsNotSymmetric) {
    struct Case {
        RowCol from;
        RowCol to;
        int32_t between;
        std::vector<RowCol> stepped;
    };
    const Case kCases[] = {
        {{5, 9}, {7, 7}, 2, {{6, 9}, {7, 8}, {7, 7}}},
        {{7, 7}, {5, 9}, 3, {{6, 7}, {5, 7}, {5, 8}, {5, 9}}},
        {{8, 7}, {6, 9}, 2, {{7, 7}, {6, 8}, {6, 9}}},
        {{6, 9}, {8, 7}, 3, {{7, 9}, {8, 9}, {8, 8}, {8, 7}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE("(" + std::to_string(c.from.row) + ", " + std::to_string(c.from.col) + ") to (" +
                     std::to_string(c.to.row) + ", " + std::to_string(c.to.col) + ")");
        const int32_t a = HexAt(c.from.row, c.from.col);
        const int32_t b = HexAt(c.to.row, c.to.col);
        std::vector<int32_t> expected;
        for (const RowCol& rc : c.stepped) expected.push_back(HexAt(rc.row, rc.col));
        EXPECT_EQ(HexesBetween(a, b), c.between);
        EXPECT_EQ(HexRange(a, b), c.between);
        HexLine line;
        EXPECT_EQ(TraceHexLine(a, b, line), c.between);
        EXPECT_EQ(LineHexes(line), expected);
    }
}

// One step of the walk from (r, c) toward (rb, cb) as the rules give it, on hex numbers with the
// neighbour table written out: the reference that HexesBetween and HexRange are held to.
int32_t ReferenceWalkStep(int32_t r, int32_t c, int32_t rb, int32_t cb) {
    const int32_t w = MapWidth;
    const int32_t cur = r * w + c;
    const int32_t b = rb * w + cb;
    const int32_t dRow = std::abs(r - rb);
    const int32_t dCol = std::abs(c - cb);
    if (r == rb) return c > cb ? cur - 1 : cur + 1;
    if (c == cb) return rb < r ? cur - w : cur + w;
    const bool odd = (r & 1) != 0;
    int32_t side;
    if (rb > r) {
        side = c < cb ? cur + 1 : (odd ? cur + w : cur + w - 1);  // east, else south-west
    } else {
        side = c < cb ? (odd ? cur - w + 1 : cur - w) : cur - 1;  // north-east, else west
    }
    if (side == b || dCol > dRow || (rb == dRow && cb == dCol)) return side;
    return rb > r ? cur + w : cur - w;
}

// Every pair of hexes of a full-size map. For each target the walk's step counts are filled in from
// the target outward: every step brings the row or the column closer, so the hex a step leads to
// has its count already.
TEST_F(HexGeometryTest, RangesEqualTheWalkOverEveryPairOfAFullSizeMap) {
    constexpr int32_t kFullWidth = 86;
    constexpr int32_t kFullHeight = 58;
    BuildFixtureMap(kFullWidth, kFullHeight);
    std::vector<int32_t> steps(HexCount);
    int64_t mismatches = 0;
    for (int32_t b = 0; b < HexCount; ++b) {
        const int32_t rb = b / kFullWidth;
        const int32_t cb = b % kFullWidth;
        std::fill(steps.begin(), steps.end(), -1);
        steps[b] = 0;
        for (int32_t distance = 1; distance <= kFullWidth + kFullHeight; ++distance) {
            for (int32_t r = std::max(0, rb - distance); r <= std::min(kFullHeight - 1, rb + distance); ++r) {
                const int32_t dc = distance - std::abs(r - rb);
                const int32_t columns[2] = {cb - dc, cb + dc};
                for (int32_t i = 0; i < (dc == 0 ? 1 : 2); ++i) {
                    const int32_t c = columns[i];
                    if (c < 0 || c >= kFullWidth) continue;
                    const int32_t a = r * kFullWidth + c;
                    const int32_t next = ReferenceWalkStep(r, c, rb, cb);
                    if (steps[next] < 0)
                        FAIL() << "the walk from " << a << " to " << b << " does not close in";
                    steps[a] = steps[next] + 1;
                    const int32_t between = steps[a] - 1;
                    const int32_t range = NeighbourDirection(a, b) > 0 ? 1 : between;
                    const int32_t lineSteps = NeighbourDirection(a, b) > 0 ? 0 : between;
                    if (HexesBetween(a, b) != between || HexRange(a, b) != range ||
                        HexLineSteps(a, b) != lineSteps) {
                        if (++mismatches <= 10) {
                            ADD_FAILURE()
                                << "from " << a << " to " << b << ": walk " << between << ", HexesBetween "
                                << HexesBetween(a, b) << ", HexRange " << HexRange(a, b) << ", HexLineSteps "
                                << HexLineSteps(a, b);
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(HexGeometryTest, HexNumbersRunRowByRow) {
    const RowCol rc = HexToRowCol(HexAt(7, 3));
    EXPECT_EQ(rc.row, 7);
    EXPECT_EQ(rc.col, 3);
    EXPECT_EQ(HexToRowCol(kWidth - 1).row, 0);
    EXPECT_EQ(HexToRowCol(kWidth).row, 1);
    EXPECT_EQ(HexToRowCol(kWidth).col, 0);
}

struct NeighbourCase {
    RowCol from;
    int32_t direction;
    RowCol to;
};

const NeighbourCase kNeighbourCases[] = {
    // Even row.
    {{4, 5}, 1, {3, 4}},
    {{4, 5}, 2, {3, 5}},
    {{4, 5}, 3, {4, 6}},
    {{4, 5}, 4, {5, 5}},
    {{4, 5}, 5, {5, 4}},
    {{4, 5}, 6, {4, 4}},
    // Odd row: shifted half a hex to the right.
    {{5, 5}, 1, {4, 5}},
    {{5, 5}, 2, {4, 6}},
    {{5, 5}, 3, {5, 6}},
    {{5, 5}, 4, {6, 6}},
    {{5, 5}, 5, {6, 5}},
    {{5, 5}, 6, {5, 4}},
    // Any other direction number is west.
    {{5, 5}, 0, {5, 4}},
    {{5, 5}, 7, {5, 4}},
    {{5, 5}, -3, {5, 4}},
    // The column is not tested: the walk off one end of a row comes in at the other end.
    {{2, 0}, 6, {1, kWidth - 1}},
    {{1, kWidth - 1}, 3, {2, 0}},
    {{2, 0}, 1, {0, kWidth - 1}},
    {{3, kWidth - 1}, 2, {3, 0}},
};

TEST_F(HexGeometryTest, NeighbourHexByRowParity) {
    for (const NeighbourCase& c : kNeighbourCases) {
        SCOPED_TRACE("(" + std::to_string(c.from.row) + ", " + std::to_string(c.from.col) + ") direction " +
                     std::to_string(c.direction));
        EXPECT_EQ(NeighbourHex(c.direction, HexAt(c.from.row, c.from.col)), HexAt(c.to.row, c.to.col));
    }
}

TEST_F(HexGeometryTest, NeighbourOffTheMapIsMinusOne) {
    EXPECT_EQ(NeighbourHex(1, 0), -1);
    EXPECT_EQ(NeighbourHex(6, 0), -1);
    EXPECT_EQ(NeighbourHex(2, 0), -1);
    EXPECT_EQ(NeighbourHex(3, HexCount - 1), -1);
    EXPECT_EQ(NeighbourHex(4, HexCount - 1), -1);
    EXPECT_EQ(NeighbourHex(5, HexCount - 1), -1);
    EXPECT_EQ(NeighbourHex(6, HexCount - 1), HexCount - 2);
    EXPECT_EQ(NeighbourHex(3, NoHex), -1);
}

TEST_F(HexGeometryTest, ListNeighboursGivesNoHexOffTheMap) {
    const NeighbourList corner = ListNeighbours(0);
    EXPECT_EQ(corner, (NeighbourList{NoHex, NoHex, 1, kWidth, kWidth - 1, NoHex}));

    const int32_t h = HexAt(5, 5);
    const NeighbourList inner = ListNeighbours(h);
    for (int32_t d = 1; d <= 6; ++d) EXPECT_EQ(inner[d - 1], NeighbourHex(d, h)) << "direction " << d;
}

TEST_F(HexGeometryTest, NeighbourDirection) {
    const int32_t h = HexAt(5, 5);
    for (int32_t d = 1; d <= 6; ++d) EXPECT_EQ(NeighbourDirection(h, NeighbourHex(d, h)), d);
    EXPECT_EQ(NeighbourDirection(h, h), 0);
    EXPECT_EQ(NeighbourDirection(h, HexAt(5, 7)), 0);
    EXPECT_EQ(NeighbourDirection(h, NoHex), 0);
    EXPECT_EQ(NeighbourDirection(0, NoHex), 0);
}

TEST_F(HexGeometryTest, SameHexIsNoDistance) {
    const int32_t h = HexAt(6, 6);
    EXPECT_EQ(HexesBetween(h, h), 0);
    EXPECT_EQ(HexRange(h, h), 0);
    HexLine line;
    line.count = 7;
    EXPECT_EQ(TraceHexLine(h, h, line), 0);
    EXPECT_EQ(line.count, 0);
}

// The walk reaches two of the six neighbours in two steps: south-east of a hex in an odd row and
// north-west of a hex in an even row. HexRange makes every neighbour 1.
TEST_F(HexGeometryTest, NeighboursByRowParity) {
    struct Case {
        RowCol from;
        int32_t twoStepDirection;
    };
    const Case kCases[] = {{{5, 5}, 4}, {{6, 5}, 1}};
    for (const Case& c : kCases) {
        const int32_t a = HexAt(c.from.row, c.from.col);
        for (int32_t d = 1; d <= 6; ++d) {
            SCOPED_TRACE("row " + std::to_string(c.from.row) + " direction " + std::to_string(d));
            const int32_t b = NeighbourHex(d, a);
            EXPECT_EQ(HexesBetween(a, b), d == c.twoStepDirection ? 1 : 0);
            EXPECT_EQ(HexRange(a, b), 1);
            HexLine line;
            line.count = 3;
            EXPECT_EQ(TraceHexLine(a, b, line), 0);
            EXPECT_EQ(line.count, 0);
        }
    }
}

TEST_F(HexGeometryTest, TwoApartIsOne) {
    struct Case {
        RowCol from;
        RowCol to;
    };
    const Case kCases[] = {
        {{6, 5}, {6, 7}}, {{6, 7}, {6, 5}}, {{5, 5}, {5, 3}},  // two apart in a row
        {{6, 5}, {8, 5}}, {{8, 5}, {6, 5}}, {{5, 5}, {3, 5}},  // two rows apart in a column
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE("(" + std::to_string(c.from.row) + ", " + std::to_string(c.from.col) + ") to (" +
                     std::to_string(c.to.row) + ", " + std::to_string(c.to.col) + ")");
        const int32_t a = HexAt(c.from.row, c.from.col);
        const int32_t b = HexAt(c.to.row, c.to.col);
        EXPECT_EQ(HexesBetween(a, b), 1);
        EXPECT_EQ(HexRange(a, b), 1);
    }
}

TEST_F(HexGeometryTest, EndOffTheMapIsFar) {
    const int32_t h = HexAt(5, 5);
    const int32_t kOffMap[] = {NoHex, -1, HexCount, HexCount + kWidth};
    for (const int32_t off : kOffMap) {
        SCOPED_TRACE("off-map end " + std::to_string(off));
        EXPECT_EQ(HexesBetween(h, off), kFarDistance);
        EXPECT_EQ(HexesBetween(off, h), kFarDistance);
        EXPECT_EQ(HexRange(h, off), kFarDistance);
        EXPECT_EQ(HexRange(off, h), kFarDistance);
        EXPECT_EQ(HexRange(off, off), kFarDistance);
        HexLine line;
        line.count = 4;
        EXPECT_EQ(TraceHexLine(h, off, line), kFarDistance);
        EXPECT_EQ(line.count, 0);
        line.count = 4;
        EXPECT_EQ(TraceHexLine(off, h, line), kFarDistance);
        EXPECT_EQ(line.count, 0);
    }
}

// A map of one long row: the walk steps onto every hex of it, far more than any fire or sight line.
TEST_F(HexGeometryTest, HexLineHoldsAWalkAcrossTheLargestMap) {
    BuildFixtureMap(kHexCapacity, 1);
    // Hex 0 and the last hex are neighbours across the end of the row, so start at hex 1.
    HexLine line;
    EXPECT_EQ(TraceHexLine(1, kHexCapacity - 1, line), kHexCapacity - 3);
    ASSERT_EQ(line.count, kHexCapacity - 2);
    EXPECT_EQ(line.hexes[0], 2);
    EXPECT_EQ(line.hexes[line.count - 1], kHexCapacity - 1);
}

TEST_F(HexGeometryTest, UnitRange) {
    PlaceTestUnit(1, kSideCavalry, HexAt(6, 5));
    PlaceTestUnit(2, kSideWarriors, HexAt(6, 9));
    PlaceTestUnit(3, kSideWarriors, HexAt(5, 5));  // north-east of unit 1
    UnitRecord& destroyed = PlaceTestUnit(4, kSideWarriors, 0);
    destroyed.status = kStatusDestroyed;
    UnitRecord& absent = PlaceTestUnit(5, kSideWarriors, NoHex);
    absent.status = kStatusAbsent;
    UnitRecord& routed = PlaceTestUnit(6, kSideWarriors, HexAt(6, 7));
    routed.status = kStatusRouted;

    EXPECT_EQ(UnitRange(1, 2), 3);
    EXPECT_EQ(UnitRange(2, 1), HexesBetween(HexAt(6, 9), HexAt(6, 5)));
    EXPECT_EQ(UnitRange(1, 1), 0);
    EXPECT_EQ(UnitRange(1, 3), 0);  // HexesBetween, not HexRange
    EXPECT_EQ(UnitRange(1, 6), 1);
    // Hex 0 is a hex of the map, but a destroyed unit is no longer on it.
    EXPECT_EQ(UnitRange(1, 4), kFarDistance);
    EXPECT_EQ(UnitRange(5, 1), kFarDistance);
    EXPECT_EQ(UnitRange(1, 0), kFarDistance);
    EXPECT_EQ(UnitRange(1, UnitCount + 1), kFarDistance);
}

}  // namespace
