#pragma once
// Fire: one unit's missile weapon at one enemy unit. The strength, the roll on the fire table with its
// modifiers, misfires, the order itself, and the marks of the units the selected unit may fire at.
// The result passes through CombatResult (rules/close_combat.h): slot 1 the target's loss, slot 2 the
// morale-hit flag.

#include <cstdint>

// 0 without a missile weapon or ammunition; 9 for the Gatling gun; else men present x the weapon's fire
// power / 100, rounded up from a remainder of 51, and at least 1.
int32_t FirePower(int32_t unit);

// Marks (fireMark) every living enemy the unit may fire at now and answers their number (an adjacent
// enemy ahead is counted but left unmarked: it is fought in close combat); 0 for a unit
// without fire power or movement points, Routed or Broken, its shots spent, or with the Gatling gun or
// a weapon that misfires while not Ready.
int32_t MarkFireTargets(int32_t unit);

// fireMark of every unit and of every camp and herd to 0.
void ClearFireMarks();

// Where a shot falls on the fire table: the column 1 .. 7 (the fire strength and its modifiers) and the
// die row 0 .. 9 (the roll and its modifiers).
struct FireOdds {
    int32_t column;
    int32_t die;
};
FireOdds ComputeFireOdds(int32_t firer, int32_t target, int32_t roll);

// The fire table's result of `firer` at `target` into CombatResult; answers the misfire flag (1). With
// apply 0 (a projection) the die is 4, the loss is not varied and nothing changes but the misfire roll
// of a weapon that may misfire; with apply 1 the die is rolled and the result applied, and the firer
// spends a shot and a movement point (the Gatling gun all its points).
int32_t ComputeFireResult(int32_t apply, int32_t firer, int32_t target);

// A loss of 3 or less stays; a larger one becomes the firer's FirePower.
int32_t CapFireLoss(int32_t firer, int32_t loss);

// Two draws: 0 or 1 men (b), then below 100: under 50 the loss less b, else the loss plus b; never
// below 3.
int32_t VaryLoss(int32_t loss);

// The fire order: refused (nothing changes) when CheckFireLine answers 0. The firer's command check,
// its ammunition, the shot and its animation, the replay event, the target's retreat, its destruction,
// the result text and the caltrops of a retreat; then, unless a reaction fire or a battalion order
// runs, the firer is selected again and the fire mode resumes while it still has targets.
void ResolveFire(int32_t firer, int32_t target);
