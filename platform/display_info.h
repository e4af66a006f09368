#pragma once
// What the windows need to know of the display: its colour depth and screen size.

#include <cstdint>

struct DisplayInfo {
    int32_t bitsPerPixel = 32;
    int32_t screenWidth = 1024;
    int32_t screenHeight = 768;
};

// The primary screen's; the defaults above when there is none.
DisplayInfo ReadDisplayInfo();
