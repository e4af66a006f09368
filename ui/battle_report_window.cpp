/*
 * Lays out the battle report dialog and fills it on activation. The constructor makes the frame,
 * places the grids, status label and button inside it and connects the button; the texts are
 * fetched only in FormActivate, so they show the battle as it is then.
 */
#include "ui/battle_report_window.h"

#include <QLabel>

#include "model/game_ui.h"
#include "model/sounds.h"
#include "ui/battle_report_rows.h"
#include "ui/dialog_parts.h"
#include "ui/graphic_button.h"
#include "ui/picture_panel.h"
#include "ui/report_grid.h"

TBattleReport::TBattleReport(QWidget* parent) : ModalForm(parent, 482, 354, Centre::Screen) {
    setObjectName(QStringLiteral("BattleReport"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    My_Panel1 = MakeDialogFrame(this);
    Image1 = MakePicturePanel(QStringLiteral("report_banner"), "Image1", My_Panel1, QRect(16, 8, 450, 65));
    RptGrd = MakeReportGrid("RptGrd", My_Panel1, QRect(16, 76, 287, 245), true);
    CavGrd = MakeReportGrid("CavGrd", My_Panel1, QRect(306, 76, 159, 99), true);
    VicSts = MakeTextLabel(QString(), "VicSts", My_Panel1, 16, 326, 11);
    ExitBtn = MakeDialogButton(QStringLiteral("Ok"), "ExitBtn", My_Panel1, QRect(440, 324, 33, 18));
    connect(ExitBtn, &GraphicButton::clicked, this, &TBattleReport::ExitBtnClick);
}

void TBattleReport::FormActivate() {
    // The side report is built first, so the victory points are recomputed before the verdict text
    // is requested.
    FillReportGrid(*RptGrd, BattleReportRows());
    FitReportColumns(*RptGrd);
    FillReportGrid(*CavGrd, BattalionLossRows());
    FitReportColumns(*CavGrd);
    // With the button at x = 440 the limit passed is 436, which stops short of the button.
    SetFittedText(VicSts, QString::fromStdString(BattleReportStatus()), 11, ExitBtn->x() - 4);
    Ui().PlaySoundEffect(kSoundWindowOpens, kSoundModeAsync);
}

void TBattleReport::ExitBtnClick() {
    Ui().PlaySoundEffect(kSoundClick, kSoundModeAsync);
    done(kModalOk);
}
