#pragma once
// Detection: which enemy units and camps each side has seen, and so what the player is shown.

// Recomputes the detected and shown flags of every unit and feature.
void UpdateVisibility();
