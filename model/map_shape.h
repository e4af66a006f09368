#pragma once
// What the size of the map alone decides for each hex: its row and column, the parity of its row and
// whether it lies on the border. Kept in flat tables so that the geometry and the move range need no
// division. The tables follow MapWidth, MapHeight and HexCount: the first use after any of them
// changes rebuilds them, so they cannot go stale.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/hexes.h"

struct HexPlace {
    int32_t row;
    int32_t col;
};

namespace map_shape_detail {

inline int32_t width = -1;
inline int32_t height = -1;
inline int32_t count = -1;
inline std::vector<HexPlace> places;
inline std::vector<uint8_t> borders;  // 1 on the first or last row or column

void Rebuild();

inline void Follow() {
    if (width != MapWidth || height != MapHeight || count != HexCount) Rebuild();
}

}  // namespace map_shape_detail

// Row and column of a hex of the map (0 .. HexCount - 1), as hex / MapWidth and hex % MapWidth.
inline HexPlace PlaceOfHex(int32_t hex) {
    map_shape_detail::Follow();
    return map_shape_detail::places[static_cast<size_t>(hex)];
}

// True for a hex of the map in the first or last row or column.
inline bool IsOnMapBorder(int32_t hex) {
    map_shape_detail::Follow();
    return map_shape_detail::borders[static_cast<size_t>(hex)] != 0;
}

// The row table of the current map, indexed by hex number; valid until the map size changes.
inline const HexPlace* MapPlaces() {
    map_shape_detail::Follow();
    return map_shape_detail::places.data();
}
