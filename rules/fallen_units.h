#pragma once
// What follows the destruction of a unit by fire or close combat.

#include <cstdint>

// Logs the destruction on the hex the unit stood on; a leader with a portrait is announced as fallen,
// any other unit plays sound 8 without waiting.
void ReportUnitDestroyed(int32_t unit, int32_t hexBefore);
