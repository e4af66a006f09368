#pragma once
// The computer's way of giving a battalion one order: the leader is selected first, since Fire reads its
// leader from the selection and a move moves the selected unit.

#include <cstdint>

// `rounds` times: the battalion advances one hex, then fires. With rounds below 1 only the selection.
void AIBattalionAdvanceFire(int32_t leader, int32_t rounds);
void AIBattalionFire(int32_t leader);
void AIBattalionAttack(int32_t leader);
void AIBattalionPursue(int32_t leader);

// Men lost by the leader and the Ready or Disrupted units in his command; the losses of routed, broken
// and destroyed units do not count.
int32_t SumBattalionLosses(int32_t leader);
