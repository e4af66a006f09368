#pragma once
// The state of one map view: the size of its map image, the hex metrics of the three zoom levels,
// what fits the image, the extent and blit offsets of the off-screen buffer, and the scroll bars.
// The zoom level and the top-left hex are the battle's own (ZoomLevel, ViewTopLeftHex): they are
// stored in saved games, so every view reads and writes those globals.

#include <array>
#include <cstdint>

inline constexpr int32_t kViewZoomLevels = 3;

// The map image of the main window's layout when its client area fills a 1024 x 768 screen with
// scroll bars 16 pixels thick: the size the headless interface measures with.
inline constexpr int32_t kHeadlessViewWidth = 861;
inline constexpr int32_t kHeadlessViewHeight = 692;

struct ViewSize {
    int32_t width;
    int32_t height;
};

// The map image the main window's layout gives for its client area and the thickness of its two
// scroll bars.
constexpr ViewSize LayoutViewSize(int32_t clientWidth, int32_t clientHeight, int32_t vertBarWidth,
                                  int32_t horzBarHeight) {
    return {clientWidth - (vertBarWidth + 142) - 5, clientHeight - (horzBarHeight + 55) - 5};
}

struct ScrollBarState {
    int32_t position = 0;  // 0 .. maximum: a larger value is kept as the maximum
    int32_t maximum = 0;
    bool enabled = false;  // disabled until a battle's first update, never disabled again
};

struct ViewState {
    int32_t viewWidth = 0;  // the map image, pixels
    int32_t viewHeight = 0;
    std::array<int32_t, kViewZoomLevels> symbolSize{};  // width of a terrain symbol
    std::array<int32_t, kViewZoomLevels> hexPitchX{};   // column pitch
    std::array<int32_t, kViewZoomLevels> hexPitchY{};   // row pitch
    int32_t visibleCols = 0;  // whole columns and rows that fit the image at the current zoom
    int32_t visibleRows = 0;
    int32_t bufferWidth = 0;  // the part of the buffer a full redraw covers
    int32_t bufferHeight = 0;
    int32_t blitOffsetX = 0;  // the top-left hex's pixel in the buffer
    int32_t blitOffsetY = 0;
    int32_t scrollCol = 0;  // column and row of the top-left hex, as the bars show them
    int32_t scrollRow = 0;
    ScrollBarState horz;
    ScrollBarState vert;
};
