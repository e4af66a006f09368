#pragma once
// The warnings the main window shows at its creation when the display is poorer than the game was
// drawn for: fewer than 16 bits per pixel, or narrower than 800 pixels. Start-up goes on after them.

#include <string>
#include <vector>

#include "platform/display_info.h"

// The texts of the warnings due, the colour one first; empty when the display is good enough.
std::vector<std::string> DisplayWarnings(const DisplayInfo& display);
