#pragma once
// Reaction fire against a unit that has just moved or charged: one enemy unit may fire at it at once.
// The move order then runs the counter-attacks (rules/counter_attack.h).

#include <cstdint>

#include "model/unit_queries.h"
#include "rules/counter_attack.h"

// Element 0 the count, then the units in number order.
inline UnitList ReactionFirerList{};

// Fills ReactionFirerList with the living units of `side` whose missile weapon may give reaction fire
// (class other than 1) and that have not given it in this segment; answers the count.
int32_t ListReactionFirers(int32_t side);

// The unit of the side not moving whose projected fire (die 4) would give the mover a morale hit: the
// first in unit order, unless a later one is strictly nearer. 0 when none.
int32_t ChooseReactionFirer(int32_t mover);

// Once per segment for each mover and each firer; answers the firer, 0 when none fired.
int32_t ResolveReactionFire(int32_t mover);
