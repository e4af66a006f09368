#pragma once
// Whom a unit charges, which adjacent hex it attacks and what a hex is worth to attack from, when the
// rules choose for it (the battalion Attack and Charge orders). The choices look ahead with the
// close-combat projection, which draws from the generator as the real combat does.

#include <array>
#include <cstdint>

// The targets next to the unit ListAdjacentEnemyHexes last looked at: element d - 1 for direction d,
// NoHex where there is none. ChooseCloseCombatTargetHex reads it for the same unit.
inline std::array<int32_t, 6> AdjacentTargetHexes{};

// A signed target (+t ahead, -t after turning about, 0 none) for a Ready unit with all its points
// that is not the Gatling gun: the charge target with the highest projected odds column at or above
// the attack threshold (taken once, for both facings); the first in unit order and the present facing
// win ties. The look-ahead turn is undone.
int32_t ChooseChargeTargetAI(int32_t unit);

// Fills AdjacentTargetHexes with the neighbours holding an enemy unit and, for a side-2 unit, those
// holding only a camp or herd, and answers their number. 0 with the list untouched for a unit that
// has attacked, is Routed or Broken, a supply unit or in last stand, the Gatling gun or without combat
// strength; 0 with the list cleared for a unit standing on a camp or herd.
int32_t ListAdjacentEnemyHexes(int32_t unit);

// The hex of AdjacentTargetHexes to attack, 0 none (always 0 for a unit not fit to attack). A defender
// at or above the threshold T scores T x 10 (+10 when it has a rated leader); below it, T x 10 + 500
// when the unit's side has more than four times as many units within 3 hexes, else 0; an attack from
// behind adds 15; an empty camp or herd scores 1000 for a side-2 unit. The projection is made with
// the unit turned toward the hex. The first in direction order wins a tie.
int32_t ChooseCloseCombatTargetHex(int32_t unit);

// The projected odds column of the unit attacking, from `hex`, the first enemy next to that hex;
// -1 when none is next to it, 0 when the column is below the threshold or, at exactly the threshold,
// the unit would do better to fire, is not Ready (unless AIStyle is Aggressive) or is a leader before
// the late battle. The hex table is not touched.
int32_t AttackValueAI(int32_t unit, int32_t hex);
