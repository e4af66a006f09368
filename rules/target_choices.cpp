#include "rules/target_choices.h"

// TODO(choices): turn about when the nearest enemy (within 30) stands in a column behind the facing.
bool ShouldTurnToFaceEnemy(int32_t) { return false; }
