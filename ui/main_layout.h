#pragma once
// The main window's placement table: from the client size, the size of the map image and where the
// scroll bars, scroll buttons, information bar, score and turn panels and side panel go. Every
// resize lays the window out again with it.

struct MainLayout {
    int viewWidth = 0;  // the map image, VW x VH
    int viewHeight = 0;
    int scrollVertLeft = 0, scrollVertTop = 0;
    int scrollHorzLeft = 0, scrollHorzTop = 0;
    int mapPanelWidth = 0, mapPanelHeight = 0;
    int infoBarWidth = 0;
    int linePanelLeft = 0, linePanelWidth = 0;  // TerPnl and UntPnl
    int untInfPnlTop = 0;
    int urScrollLeft = 0;
    int tmScrollLeft = 0;
    int llScrollTop = 0;
    int lrScrollLeft = 0, lrScrollTop = 0;
    int mlScrollTop = 0;
    int mrScrollLeft = 0, mrScrollTop = 0;
    int bmScrollLeft = 0, bmScrollTop = 0;
    int scrPnlLeft = 0;
    int trnPnlLeft = 0;
    int eneLblTop = 0;
    int sbPnlLeft = 0, sbPnlHeight = 0;
    int sbEndTrnTop = 0;  // in the side panel
    int pBarTop = 0;      // in the side panel
};

// The side panel's top edge in the client area, as the window's design places it.
inline constexpr int kSidePanelTop = 2;
// The smallest window the resize handler keeps.
inline constexpr int kMinimumWindowWidth = 450;
inline constexpr int kMinimumWindowHeight = 470;

// The table for a client area of clientWidth x clientHeight, with the vertical bar's width and the
// horizontal bar's height.
MainLayout ComputeMainLayout(int clientWidth, int clientHeight, int scrollVertWidth, int scrollHorzHeight);
