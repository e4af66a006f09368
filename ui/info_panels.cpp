#include "ui/info_panels.h"

// TODO: the hex, unit, camp and target lines and the unit card, with fog of war.
void AttachInfoPanels(const InfoPanelWidgets&) {}
void ShowHexInfo(int32_t) {}
void ShowUnitInfo(int32_t) {}
void ShowFeatureInfo(int32_t, int32_t) {}
void ShowTargetInfo(int32_t) {}
void ShowUnitCard(int32_t) {}
void HideTargetInfo() {}
