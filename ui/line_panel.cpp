/*
 * Makes the two text lines of the information bar, both styled by one routine so that they look
 * alike.
 */
#include "ui/line_panel.h"

#include "ui/picture_panel.h"
#include "ui/ui_pictures.h"
#include "ui/ui_style.h"

void StyleLinePanel(TMy_Panel& panel, int left, int top) {
    panel.setGeometry(left, top, 615, 17);
    panel.SetColor(Qt::black);
    panel.SetBevelOuter(TBevelCut::bvNone);
    panel.Set_Picture(UiPicture(QStringLiteral("texture")));
    panel.setFont(ArialFont(11));
    panel.SetFontColor(Qt::white);
}

TMy_Panel* MakeUnitPanel(QWidget* infoBar) {
    auto* panel = new TMy_Panel(infoBar);
    panel->setObjectName(QStringLiteral("UntPnl"));
    StyleLinePanel(*panel, 4, 2);
    return panel;
}

TMy_Panel* MakeTerrainPanel(QWidget* infoBar) {
    auto* panel = new TMy_Panel(infoBar);
    panel->setObjectName(QStringLiteral("TerPnl"));
    // The unit panel covers rows 2 to 18, so the two overlap by three rows; the one made later
    // lies on top.
    StyleLinePanel(*panel, 4, 16);
    return panel;
}
