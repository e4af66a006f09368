#pragma once
// The cavalry battalion's modes when the computer plays it, each played through the leader once per
// segment: attack, defend (make for high ground) and hold (keep the high ground, dismount, make last
// stands). A mode sets the battalion's state (BattalionAIState of the leader's group) as it starts; the
// state only ever moves on: script, attack, defend, hold.
//
// A mode acts only for a living leader and only on living units; a leader who falls during his mode
// ends it there.

#include <cstdint>

// Charge, fire, attack, pursue and attack again; then, when the battalion's losses have reached the
// limit of the computer's style, defend mode at once.
void AIBattalionAttackMode(int32_t leader);

// Fire, mount, the leader makes for high ground and the battalion follows him; hold mode from the next
// segment when the leader stands on the goal or on elevation 4.
void AIBattalionDefendMode(int32_t leader);

// The battalion keeps to where the leader stands: far riders come back, near ones dismount on high
// ground, dismounted units that have lost too many make last stands, and everyone fires twice.
void AIBattalionHoldMode(int32_t leader);
