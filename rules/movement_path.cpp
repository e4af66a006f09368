#include "rules/movement_path.h"

#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "rules/movement_range.h"

namespace {

// The start direction a mark stands for, with or without the attack mark.
int32_t StartDirection(int32_t moveMark) {
    return moveMark > kAttackMark ? moveMark - kAttackMark : moveMark;
}

}  // namespace

int32_t BuildMovePath(int32_t, int32_t fromHex, int32_t toHex, MovePathList& path) {
    path.count = 0;
    if (!IsMapHex(fromHex) || !IsMapHex(toHex)) return -2;
    const int32_t mark = StartDirection(Hexes[toHex].moveMark);
    int32_t current = toHex;
    int32_t cost = Hexes[toHex].pathCost;
    int32_t stored = 0;
    path.entries[stored++] = {toHex, cost};
    for (;;) {
        int32_t next = -1;
        bool reachedMover = false;
        for (const int32_t n : ListNeighbours(current)) {
            if (!IsMapHex(n)) continue;
            if (Hexes[n].pathCost < cost && StartDirection(Hexes[n].moveMark) == mark) {
                next = n;
                break;
            }
            if (n == fromHex) {
                next = n;
                reachedMover = true;
                break;
            }
        }
        if (next < 0) return -2;
        // The room is tested before the entry is stored: a path that needs a fifteenth entry is too long
        // even when that entry would be the mover's hex.
        if (stored == kMovePathRoom) return -1;
        path.entries[stored++] = {next, Hexes[next].pathCost};
        if (reachedMover) {
            path.count = stored;
            return stored;
        }
        current = next;
        cost = Hexes[next].pathCost;
    }
}
