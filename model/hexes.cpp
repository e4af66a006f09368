/*
 * Gives up the old records before making the new ones, so a failed allocation leaves the map array
 * empty, not the previous map.
 */
#include "model/hexes.h"

#include <new>

#include "model/game_ui.h"

bool AllocateHexArray(int32_t count) {
    Hexes.clear();
    Hexes.shrink_to_fit();
    NoteHexArrayChanged();
    try {
        Hexes.assign(count > 0 ? static_cast<size_t>(count) : 0, HexRecord{});
    } catch (const std::bad_alloc&) {
        Ui().ShowSystemMessage("Hex Array Mem Allocation Error.", MessageTitle::Warning);
        return false;
    }
    return true;
}
