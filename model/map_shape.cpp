#include "model/map_shape.h"

namespace map_shape_detail {

void Rebuild() {
    width = MapWidth;
    height = MapHeight;
    count = HexCount;
    const int32_t n = count > 0 ? count : 0;
    places.assign(static_cast<size_t>(n), HexPlace{0, 0});
    borders.assign(static_cast<size_t>(n), 0);
    // The same unsigned division as the hex numbering; a map without width has every hex in row 0.
    const auto w = static_cast<uint32_t>(width);
    for (int32_t hex = 0; hex < n; ++hex) {
        HexPlace& p = places[static_cast<size_t>(hex)];
        if (width > 0) {
            p.row = static_cast<int32_t>(static_cast<uint32_t>(hex) / w);
            p.col = static_cast<int32_t>(static_cast<uint32_t>(hex) % w);
        }
        borders[static_cast<size_t>(hex)] =
            p.row == 0 || p.col == 0 || p.row == height - 1 || p.col == width - 1 ? 1 : 0;
    }
}

}  // namespace map_shape_detail
