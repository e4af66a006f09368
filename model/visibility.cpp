#include "model/visibility.h"

// TODO(detection): lines of sight within the visibility range decide what each side has seen.
void UpdateVisibility() {}
