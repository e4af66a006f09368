#pragma once
// War bands that leave the battle by the escape hexes when their segment ends; each is worth a victory
// point to side 1.

#include <cstdint>

// At the end of side 1's segment (nothing at the end of side 2's): every living war band on an escape
// hex escapes, in unit order, and the count is announced once after all have left.
void ProcessEscapes();

// Takes the band off the map as escaped: shown and centred on, all its men present counted as escaped
// (its menLost unchanged), one more escaped unit in the statistics, status escaped, hex 0.
void EscapeUnit(int32_t unit);
