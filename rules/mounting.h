#pragma once
// Mounting and dismounting: cavalry and supply units change once per segment for one movement point.
// Symbols come in mounted and dismounted pairs, the even symbol facing east; the change keeps the facing.

#include <cstdint>

inline constexpr int32_t kMount = 1;
inline constexpr int32_t kDismount = 2;

// The partner symbol of the pair; a symbol outside the table is answered unchanged.
int32_t MountedSymbolOf(int32_t dismountedSymbol);
int32_t DismountedSymbolOf(int32_t mountedSymbol);

// mode kMount or kDismount: 1 done, 0 refused (changed already this segment, infantry, in last stand,
// the Gatling gun or no movement point left; nothing changes). The callers ask to mount only dismounted
// units and to dismount only mounted ones.
int32_t ChangeMountState(int32_t unit, int32_t mode);

// Whether the Mount/DisMount command is open: not disordered beyond Disrupted, not changed this
// segment, a point left, not the Gatling gun, on ground without defence and outside the enemy's zone.
int32_t CanChangeMountState(int32_t unit);
