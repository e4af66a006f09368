#pragma once
// Battalion orders: one order given to a whole command at once, to a cavalry leader and the units that
// answer to him, or (leader -1) to every active war band. Each order walks its units in command order
// (ListCommandedUnits) and gives each one single-unit action with the rules' own choice of target or
// destination. The player's commands and the computer opponent give the same orders.
//
// While an order runs BattalionOrderRunning is raised (the map draws no movement marks, a fire does not
// reselect its firer); Advance, the cavalry's To Leader and the cavalry's Rally All also clear
// MoveMarksOn meanwhile. Every flag an order raises or clears is put back on every return.
//
// When a person gives the order (ComputerMoving 0), Pursue, Advance, Retreat and the cavalry's To Leader
// and Rally All end by selecting the leader again (when it is a unit), Fire by selecting the leader
// again when it is 0 or more; Fire, Attack and Charge then show "No Targets Found." when no unit acted.

#include <cstdint>

// Each unit of the command that has an enemy on the map pursues its nearest one (ChoosePursuitHexAI).
void BattalionPursue(int32_t leader);

// The battalion of `unit` (its leader when it is one, else its commanding leader) steps one hex in the
// leader's facing, the foremost column first: each unit turns to the leader's facing and moves onto the
// neighbour ahead when that is in its range and free. A unit that cannot step stays; while the computer
// moves the order ends at it. A unit destroyed, or moved by anything, since the order began is not taken.
void BattalionAdvance(int32_t unit);

// Leader -1, the war bands' escape: each band mounts and makes for the flight hex 3097. A cavalry
// leader makes for high ground (preferring hexes far off) and his battalion follows (BattalionRegroup).
void BattalionRetreat(int32_t leader);

// To Leader. Cavalry: the units of the selected leader that are not next to him (UnitRange above 0)
// approach his hex. War bands: each active band approaches the nearest living, active leader.
void BattalionRegroup();

// The missile units of the command (the selected leader's, or every active war band and then every
// encamped one on side 1) fire at ChooseFireTargetAI's target, turning about for it and back after.
// A computer's war band firing at a dismounted target out of the valley may dismount first.
void BattalionFire();

// Each unit of the command (leader -1 on side 1) with combat strength that has not attacked: charges
// when it has charge targets (only these), else attacks an adjacent enemy or camp, else moves next to
// the best enemy, or to an empty camp, and attacks there. Leaders charge only late in the battle.
void BattalionAttack(int32_t unit);

// The computer's charge-only Attack: every unit of the command that has not attacked charges its best
// charge target, if any.
void BattalionCharge(int32_t unit);

// kMount or kDismount (rules/mounting.h) for every unit of the command that is not so already, through
// ChangeMountState, which refuses what the rules refuse. Raises no flag: the command's handler does.
void SetBattalionMounted(int32_t leader, int32_t mode);

// Rally All: every Disrupted or Routed active unit of the side to move (the whole side, not only the
// battalion) that has not tried to rally this segment tries once, in unit order, and may turn to face
// the enemy. On side 2 only when the selected unit is a leader with a command; on side 1 only when a war
// band is active, as a segment step.
void RallyAllUnits();
