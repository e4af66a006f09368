#pragma once
// The steps that open a segment after the per-unit reset: new leaders for the cavalry's leaderless
// battalions, the rally step, the cavalry's resupply (and out-of-command) step and the war bands'
// uncontrolled step. Each step but the first runs with SegmentStepsRunning raised.

#include <cstdint>

// Side 2's segment: every living cavalry unit in unit order whose battalion has no living leader
// gets one for it (a later unit of the battalion then finds him).
void PromoteLeadersOfLeaderlessBattalions();

// "Rallying Units...": every active, disordered unit of SideToMove in unit order (a Broken war band
// only when it is a leader) is centred on and rallied; one left Ready or Disrupted then turns to face
// the nearest enemy behind it.
void RallyStep();

// "Checking for ReSupply...": every living cavalry unit short of ammunition within 3 hexes of a supply
// unit is refilled ("ReSupplied!"); then, when the computer plays the cavalry or their standing order
// keeps command range, the out-of-command step.
void ResupplyStep();

// "Searching for UnControlled WarBands...": every active war band that is no leader and either failed
// its self-control test or is disordered goes out of control. It runs to a random hex of its range, or,
// when the bands escape or it is Routed or Broken, mounts when it can and runs toward the escape hex
// 3097; either way it has no points left.
void UncontrolledBandsStep();

// The hex the war bands run to when they escape or panic.
inline constexpr int32_t kWarBandsFleeHex = 3097;
