#pragma once
// The per-unit reset when a side's segment begins: the generator reseeded from the clock, fatigue and
// morale recovered, the commanding leader found, the movement points and per-segment marks restored,
// the war bands' test of self-control and the cavalry's penalty out of command; then every camp shows
// its band's readiness again.

#include <cstdint>

// Called only when the segment of `side` begins. Every unit loses its uncontrolled and defender marks
// and every feature its attack mark. Each living unit of `side`, in unit order: its start hex; fatigue
// down by 2 (war bands) or 1 (cavalry), 1 more when it was not attacked and 1 more when it did not
// move, never below 0; its commanding leader; morale up by 5, 5 more without losses and 5 more when it
// did not move under a leader, or by two draws below 5 (for no losses, for not moving) without one,
// then capped by class (Poor 70, Avg 80, Crack 99, Hero none); its points and marks restored; the
// enemy's zone on its hex. An active war band that fails its morale check goes out of control with
// half its points; a cavalry unit out of command loses 2 points (down to 0 at the least).
void ResetUnitsForSegment(int32_t side);

// The highest morale a unit of the class recovers to; -1 for a class without a cap (Hero).
int32_t MoraleRecoveryCap(int32_t unitClass);
