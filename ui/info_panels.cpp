/*
 * Writes lines about hexes, units, camps and herds into the widgets that AttachInfoPanels
 * registers. The functions fetch a widget when they need it and skip it when there is none. The
 * last hex line is remembered so that asking for the same text again costs no redraw, and whatever
 * else changes the terrain panel must clear that memory.
 */
#include "ui/info_panels.h"

#include <QLabel>
#include <QPointer>
#include <QString>
#include <optional>

#include "files/symbol_bitmaps.h"
#include "model/groups.h"
#include "model/hexes.h"
#include "model/unit_queries.h"
#include "model/units.h"
#include "platform/pictures.h"
#include "platform/qt_symbol_bitmaps.h"
#include "ui/info_texts.h"
#include "ui/picture_panel.h"
#include "ui/unit_card_panel.h"

namespace {

// The card's picture comes from the unit sheet of the largest zoom.
constexpr int32_t kCardPictureLevel = 2;
// The hex line is silver, the unit panel's lines white.
const QColor kHexLineColor(192, 192, 192);

// A QPointer turns null when its widget is deleted, so calls that come after the window is gone
// find no widget instead of a dangling pointer.
struct Panels {
    QPointer<TMy_Panel> terPnl;
    QPointer<TMy_Panel> untPnl;
    QPointer<QLabel> eneLbl;
    QPointer<UnitCardPanel> card;
    QPointer<QWidget> infoBar;
};

Panels& Attached() {
    static Panels panels;
    return panels;
}

// The hex line last written into TerPnl; none once anything else has been written there.
std::optional<std::string>& LastHexLine() {
    // "None" differs from an empty line: after a reset even an empty text is written.
    static std::optional<std::string> line;
    return line;
}

bool HoldsCampOrHerd(int32_t hex) {
    // The range test comes first, as it guards the index into Hexes.
    return IsMapHex(hex) && Hexes[hex].feature != 0;
}

void WriteUnitPanel(const std::string& text) {
    TMy_Panel* panel = Attached().untPnl;
    if (panel == nullptr) return;
    panel->SetCaption(QString::fromStdString(text));
    QWidget* bar = Attached().infoBar;
    if (bar != nullptr) {
        // repaint() draws at once rather than on the next turn of the event loop, so the line
        // shows even if the caller goes on working.
        bar->repaint();
    } else {
        panel->repaint();
    }
}

void ShowTargetLine(const std::string& text) {
    QLabel* label = Attached().eneLbl;
    if (label == nullptr) return;
    label->setText(QString::fromStdString(text));
    label->adjustSize();
    label->show();
    label->repaint();
}

QImage CardPicture(int32_t unit) {
    const auto* sheets = dynamic_cast<const QtSymbolBitmaps*>(&SymbolSheets());
    // Without Qt sheets the card gets a null picture, but its text lines are still filled.
    if (sheets == nullptr) return {};
    return UnitSymbolPicture(*sheets, GetLeaderPortrait(unit, true), kCardPictureLevel);
}

}  // namespace

void AttachInfoPanels(const InfoPanelWidgets& widgets) {
    Panels& p = Attached();
    p.terPnl = widgets.terPnl;
    p.untPnl = widgets.untPnl;
    p.eneLbl = widgets.eneLbl;
    p.card = widgets.card;
    p.infoBar = widgets.infoBar;
    if (p.terPnl != nullptr) p.terPnl->SetFontColor(kHexLineColor);
    // A newly attached panel does not hold the remembered line, and an equal text would otherwise
    // be skipped.
    ForgetHexLine();
}

void ShowHexInfo(int32_t hex) {
    const std::string text = HexLineText(hex);
    if (text == LastHexLine()) return;
    LastHexLine() = text;
    if (Attached().terPnl != nullptr) Attached().terPnl->SetCaption(QString::fromStdString(text));
}

void ShowUnitInfo(int32_t unit) {
    // A unit out of sight empties the line, while the card keeps what it showed last.
    if (!IsUnitInSight(unit)) {
        WriteUnitPanel("");
        return;
    }
    ShowUnitCard(unit);
    WriteUnitPanel(UnitLineText(unit));
}

void ShowFeatureInfo(int32_t feature, int32_t hex) {
    TMy_Panel* panel = Attached().untPnl;
    if (panel == nullptr) return;
    panel->SetFontColor(Qt::white);
    panel->SetCaption(QString::fromStdString(CampLineText(feature, hex)));
}

void ShowTargetInfo(int32_t hex) {
    if (!IsMapHex(hex)) {
        HideTargetInfo();
        return;
    }
    // A camp or herd takes precedence over a unit on the same hex. If it is out of sight the line
    // is hidden, without falling back to the unit.
    if (HoldsCampOrHerd(hex)) {
        const int32_t feature = Hexes[hex].feature;
        if (!IsFeatureInSight(feature)) {
            HideTargetInfo();
            return;
        }
        ShowTargetLine(CampLineText(feature, hex));
        return;
    }
    const int32_t unit = UnitInSightOn(hex);
    if (unit == 0) {
        HideTargetInfo();
        return;
    }
    ShowUnitCard(unit);
    ShowTargetLine(UnitLineText(unit));
}

void ShowUnitCard(int32_t unit) {
    // Returning here leaves the previous card standing. The sight test runs before `unit` is used
    // as an index.
    if (!IsUnitInSight(unit) || HoldsCampOrHerd(Units[unit].hex)) return;
    UnitCardPanel* card = Attached().card;
    if (card == nullptr) return;
    const UnitRecord& u = Units[unit];
    card->SetPicture(CardPicture(unit));
    card->SetNameLine(FieldText(u.name, sizeof u.name));
    // The group number is checked before Groups is read; a unit with group -1 gets an empty line.
    card->SetGroupLine(u.group >= 0 && u.group < kGroupCapacity
                           ? FieldText(Groups[static_cast<size_t>(u.group)].name, kGroupNameRoom)
                           : std::string());
    card->SetStrengthLine(CardStrengthText(unit));
    card->repaint();
}

void HideTargetInfo() {
    if (Attached().eneLbl != nullptr) Attached().eneLbl->hide();
}

void ShowUnitPanelLine(const std::string& text) {
    WriteUnitPanel(text);
}

void ForgetHexLine() {
    LastHexLine().reset();
}

void SetTerrainPanelLine(const std::string& text) {
    // Without this, ShowHexInfo for the hex shown before would find its text unchanged and leave
    // this line standing.
    ForgetHexLine();
    TMy_Panel* panel = Attached().terPnl;
    if (panel == nullptr) return;
    panel->SetCaption(QString::fromStdString(text));
    panel->repaint();
}
