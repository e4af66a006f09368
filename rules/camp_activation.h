#pragma once
// The war bands that take the field: at the start of each side-1 segment, right after the alert, every
// band that has reached readiness 100 in a camp at the alert line or east of it leaves the camp.

#include <cstdint>

// The camp activation: each such camp, in feature order, empties (off the map, state emptied) and its
// band takes the field; "Warriors Ready!" when any did; then the herds left far from every occupied
// camp leave the map.
void ActivateVillageCamps();

// The band leaves its camp, Ready, facing east: mounted with 8 movement points when it is a leader or a
// herd lies within 5, else on foot with 8. Its movePointsLeft is not changed. It is shown unless the
// computer plays only side 1, in which case only its own detection may show it.
void ActivateCampUnit(int32_t unit);
