#pragma once
// The attack on an empty camp or horse herd next to the attacker: a destroyed camp or herd is worth
// victory points to the cavalry, and a scattered herd quickens the alert by one column per segment.

#include <cstdint>

// The attack of `unit` on the adjacent `hex`, which must hold a camp or herd and no unit (a herd only
// with 8 or more movement points left); otherwise nothing happens. The attacker spends all its points.
// A Disrupted or worse attacker first takes a morale check and may refuse ("Panic!"); then the morale
// check of the attack itself destroys the camp or scatters the herd, or fails. Ends with the alert
// line pulled to the hex and TargetHex 63000.
void AttackCamp(int32_t unit, int32_t hex);
