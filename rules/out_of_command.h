#pragma once
// The out-of-command step of side 2's segment start: every cavalry unit that has lost touch with its
// leader fires at its best target and rides toward the leader, or toward high ground when its
// battalion has no leader left.

#include <cstdint>

// Fills UnitValueList with the living units of `side` out of command (commandingLeader 0), Routed
// and Broken ones included, last stands left out, each with its CombatStrength, strongest first, and
// answers their number.
int32_t ListOutOfCommandUnits(int32_t side);

// The step for SideToMove, run with SegmentStepsRunning raised. Each listed unit, strongest first,
// shows "Searching for Out of Command Units...", fires at ChooseFireTargetAI's target (turning about
// for it, logged, and staying turned), and moves by ChooseApproachHexAI toward its battalion leader's
// hex or HighGroundHex.
void AIRejoinOutOfCommand();
