/*
 * Lays out the turn report window once and refills it from the battle state whenever it is
 * activated, so one window can serve many showings. Both buttons and the timer end in Close, which
 * plays the click and hands the result to done. The time-out runs only while the computer plays
 * both sides.
 */
#include "ui/turn_report_window.h"

#include <QLabel>
#include <QTimer>

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/sounds.h"
#include "ui/dialog_parts.h"
#include "ui/graphic_button.h"
#include "ui/picture_panel.h"
#include "ui/report_grid.h"
#include "ui/turn_report_rows.h"

TTrnRpt::TTrnRpt(QWidget* parent) : ModalForm(parent, 321, 281, Centre::Screen) {
    setObjectName(QStringLiteral("TrnRpt"));
    My_Panel1 = MakeDialogFrame(this);
    // This title only holds the place until FormActivate sets the real one.
    Label1 = MakeTitleLabel(QStringLiteral("Battle Report For Turn 1"), "Label1", My_Panel1,
                            QRect(10, 8, 295, 20));
    My_Panel2 = MakeBannerStrip("My_Panel2", My_Panel1, QRect(8, 30, 297, 17));
    RptGrd = MakeReportGrid("RptGrd", My_Panel1, QRect(8, 55, 298, 162), true);
    VicSts = MakeTextLabel(QString(), "VicSts", My_Panel1, 10, 225, 11);
    XAIGame = MakeDialogButton(QStringLiteral("Cancel Game"), "XAIGame", My_Panel1, QRect(172, 248, 86, 25));
    ExitBtn = MakeDialogButton(QStringLiteral("Ok"), "ExitBtn", My_Panel1, QRect(264, 248, 49, 25));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTurnReportTimeoutMs);

    connect(ExitBtn, &GraphicButton::clicked, this, &TTrnRpt::ExitBtnClick);
    connect(XAIGame, &GraphicButton::clicked, this, &TTrnRpt::XAIGameClick);
    connect(Timer1, &QTimer::timeout, this, &TTrnRpt::Timer1Timer);
}

int32_t TTrnRpt::ShowReport(int32_t dialogParam) {
    // Set before the window opens, because the title and rows read DialogParam while FormActivate
    // fills them.
    DialogParam = dialogParam;
    return ShowModal();
}

void TTrnRpt::FormActivate() {
    Label1->setText(QString::fromStdString(TurnReportTitle()));
    FillReportGrid(*RptGrd, TurnReportRows());
    FitReportColumns(*RptGrd);

    const bool bothComputer = ComputerSide == kComputerBoth;
    XAIGame->setEnabled(bothComputer);
    XAIGame->setVisible(bothComputer);
    // With a human player the timer is not started, so the report waits for Ok.
    if (bothComputer) Timer1->start(kTurnReportTimeoutMs);

    SetFittedText(VicSts, QString::fromStdString(TurnReportStatus()), 11, width() - 6);
    Ui().PlaySoundEffect(kSoundWindowOpens, kSoundModeAsync);
}

// The time-out comes through here as well, so a report that closes by itself also clicks.
void TTrnRpt::Close(int32_t result) {
    Ui().PlaySoundEffect(kSoundClick, kSoundModeAsync);
    done(result);
}

void TTrnRpt::done(int result) {
    // The timer repeats until stopped, so it is stopped before the base class ends the showing.
    Timer1->stop();
    ModalForm::done(result);
}
