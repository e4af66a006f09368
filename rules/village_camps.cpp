#include "rules/village_camps.h"

// TODO(village): the camp symbol follows the readiness of the band in it (124, 33, 24, 68, 8).
void UpdateCampSymbol(int32_t) {}
