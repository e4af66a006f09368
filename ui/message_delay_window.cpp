/*
 * Shows MessageDelay in seconds and lets two arrows change it. UpDown1Click writes the shared
 * value directly and then refreshes the label through ShowDelay, which FormActivate also calls
 * when the window opens. There is nothing to confirm: the button merely closes the window, and
 * changes made before that stand.
 */
#include "ui/message_delay_window.h"

#include <QLabel>

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/sounds.h"
#include "ui/arrow_pair.h"
#include "ui/dialog_parts.h"
#include "ui/graphic_button.h"
#include "ui/picture_panel.h"

namespace {

// Serves both as the step of an arrow click and as the divisor that turns milliseconds into
// seconds.
constexpr int32_t kDelayStepMs = 1000;

}  // namespace

std::string MessageDelayText() {
    // Integer division: 3000 gives "3 Second(s)", and 2500 gives "2 Second(s)".
    return std::to_string(MessageDelay / kDelayStepMs) + " Second(s)";
}

TMesDelay::TMesDelay(QWidget* parent) : ModalForm(parent, 289, 65, Centre::Screen) {
    setObjectName(QStringLiteral("MesDelay"));
    My_Panel1 = MakeDialogFrame(this);
    oxLabel2 = MakeTitleLabel(QStringLiteral("Message Delay"), "oxLabel2", My_Panel1, QRect(10, 6, 140, 20));
    oxLabel2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    UpDown1 = new ArrowPair(My_Panel1, Qt::Vertical);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(16, 32, 24, 24);
    Label2 = MakeTextLabel(QString(), "Label2", My_Panel1, 48, 37);
    CanBtn = MakeDialogButton(QStringLiteral("Ok"), "CanBtn", My_Panel1, QRect(248, 39, 33, 18));
    connect(UpDown1, &ArrowPair::Clicked, this, &TMesDelay::UpDown1Click);
    connect(CanBtn, &GraphicButton::clicked, this, &TMesDelay::CanBtnClick);
}

void TMesDelay::FormActivate() {
    // The label is created empty and MessageDelay may have changed since the last showing, so the
    // text is read afresh.
    ShowDelay();
    Ui().PlaySoundEffect(kSoundWindowOpens, kSoundModeAsync);
}

void TMesDelay::ShowDelay() {
    Label2->setText(QString::fromStdString(MessageDelayText()));
    Label2->adjustSize();
}

void TMesDelay::UpDown1Click(bool up) {
    Ui().PlaySoundEffect(kSoundClick, kSoundModeAsync);
    // From 1000 a down click reaches 0; the next one still plays its sound but leaves the value at
    // 0.
    if (up) {
        MessageDelay += kDelayStepMs;
    } else if (MessageDelay > 0) {
        MessageDelay -= kDelayStepMs;
    }
    ShowDelay();
}

void TMesDelay::CanBtnClick() {
    Ui().PlaySoundEffect(kSoundClick, kSoundModeAsync);
    done(kModalOk);
}
