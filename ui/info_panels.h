#pragma once
// The information lines of the main window: the hex line in `TerPnl`, the unit and camp lines in
// `UntPnl`, the target line in `EneLbl` and the unit card in `UntInfPnl`, with fog of war hiding what
// the side to move has not seen. The map mouse and the selection call these.

#include <cstdint>

class QLabel;
class QWidget;
class TMy_Panel;
class UnitCardPanel;

// The panels the lines are written into; any may be null (that line is then not shown).
struct InfoPanelWidgets {
    TMy_Panel* terPnl = nullptr;
    TMy_Panel* untPnl = nullptr;
    QLabel* eneLbl = nullptr;
    UnitCardPanel* card = nullptr;
    QWidget* infoBar = nullptr;  // repainted with the unit panel
};

// Replaces the panels written into; the hex line's memory of its last text is forgotten.
void AttachInfoPanels(const InfoPanelWidgets& widgets);

void ShowHexInfo(int32_t hex);
void ShowUnitInfo(int32_t unit);
void ShowFeatureInfo(int32_t feature, int32_t hex);
void ShowTargetInfo(int32_t hex);
void ShowUnitCard(int32_t unit);
// Hides the target line, as the map mouse does when the pointer leaves every target.
void HideTargetInfo();
