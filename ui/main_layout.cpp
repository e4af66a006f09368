/*
 * Works out the size of the map image first, as what the client area leaves after fixed margins
 * and the scroll bars, then sets the controls around it by fixed offsets.
 */
#include "ui/main_layout.h"

MainLayout ComputeMainLayout(int clientWidth, int clientHeight, int scrollVertWidth, int scrollHorzHeight) {
    MainLayout l;
    // A client area 1000 wide with a vertical bar of 16 gives 1000 - 158 - 5 = 837.
    const int vw = clientWidth - (scrollVertWidth + 142) - 5;
    const int vh = clientHeight - (scrollHorzHeight + 55) - 5;
    l.viewWidth = vw;
    l.viewHeight = vh;
    l.scrollVertLeft = vw + 20;
    l.scrollVertTop = vh - 95;
    l.scrollHorzTop = vh + 22;
    l.scrollHorzLeft = vw - 105;
    l.mapPanelWidth = clientWidth;
    l.mapPanelHeight = vh + 38;
    l.infoBarWidth = clientWidth - 4;
    l.linePanelWidth = clientWidth - 8;
    l.linePanelLeft = 4;
    l.untInfPnlTop = vh - 65;
    l.urScrollLeft = vw + 20;
    l.tmScrollLeft = (vw + 16) / 2;
    l.llScrollTop = vh + 18;
    l.lrScrollTop = vh + 18;
    l.lrScrollLeft = vw + 18;
    l.mlScrollTop = (vh + 16) / 2;
    l.mrScrollTop = (vh + 16) / 2;
    l.mrScrollLeft = vw + 18;
    l.bmScrollTop = vh + 18;
    l.bmScrollLeft = (vw + 16) / 2;
    // Reads urScrollLeft, and the next line reads scrPnlLeft, so the order matters: with vw 837
    // they are 857, 789 and 619.
    l.scrPnlLeft = l.urScrollLeft - 68;
    l.trnPnlLeft = l.scrPnlLeft - 170;
    l.eneLblTop = vh + 18;
    l.sbPnlLeft = l.scrollVertLeft + 18;
    l.sbPnlHeight = vh + 34;
    l.sbEndTrnTop = kSidePanelTop + 230;
    l.pBarTop = l.untInfPnlTop - 25;
    return l;
}
