/*
 * Shows the end of the battle as a picture, a fixed battle title, a headline and a verdict. The
 * texts and the sound are stored first and reach the labels only in FormActivate, while the
 * picture is chosen there from the global BattleResult. That value must therefore be set before
 * the window is shown. Ok closes the window.
 */
#include "ui/victory_screen.h"

#include <QLabel>

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/sounds.h"
#include "ui/dialog_parts.h"
#include "ui/graphic_button.h"
#include "ui/picture_panel.h"
#include "ui/ui_pictures.h"
#include "ui/ui_style.h"

namespace {

// A line of the news panel: black, centred, over the white without a fill of its own, so that the
// lines that overlap do not cut each other's letters.
QLabel* MakeNewsLine(const char* name, QWidget* parent, const QRect& place, const QFont& font) {
    auto* line = new QLabel(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(place);
    line->setFont(font);
    line->setAlignment(Qt::AlignCenter);
    // Starting from the label's own palette changes just the text colour in the two enabled states
    // and leaves the other roles as they were.
    QPalette p = line->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    line->setPalette(p);
    return line;
}

}  // namespace

QString VictoryPictureFor(int32_t result) {
    if (result == kResultSide1) return QStringLiteral("victory_sioux");
    if (result == kResultSide2) return QStringLiteral("victory_cavalry");
    // Every value other than the two wins falls through to the draw, so there is no failing case.
    return QStringLiteral("victory_draw");
}

TVictoryScrn::TVictoryScrn(QWidget* parent) : ModalForm(parent, 482, 193, Centre::Screen) {
    setObjectName(QStringLiteral("VictoryScrn"));
    My_Panel1 = MakeDialogFrame(this);
    // The draw picture only fills the panel until FormActivate chooses the picture of the actual
    // result.
    Image2 = MakePicturePanel(VictoryPictureFor(kResultDraw), "Image2", My_Panel1, QRect(16, 8, 450, 65));

    NewsPnl = new TMy_Panel(My_Panel1);
    NewsPnl->setObjectName(QStringLiteral("NewsPnl"));
    NewsPnl->setGeometry(16, 72, 451, 89);
    NewsPnl->SetColor(Qt::white);
    NewsPnl->SetBevelOuter(TBevelCut::bvLowered);
    // The three lines overlap on purpose: this one ends at 33 while the next starts at 28, and
    // that one ends at 53 while the last starts at 46.
    SplPnl = MakeNewsLine("SplPnl", NewsPnl, QRect(8, 0, 425, 33), CopperplateFont(24));
    SplPnl->setText(QStringLiteral("Battle at the Little Bighorn"));
    Panel1 = MakeNewsLine("Panel1", NewsPnl, QRect(0, 28, 449, 25), ArialFont(16));
    // The bold font is derived from the label's own, so the family and size given above stay the
    // same.
    QFont bold = Panel1->font();
    bold.setBold(true);
    Panel1->setFont(bold);
    Panel2 = MakeNewsLine("Panel2", NewsPnl, QRect(2, 46, 447, 25), ArialFont(12));

    oxGraphicButton1 =
        MakeDialogButton(QStringLiteral("Ok"), "oxGraphicButton1", My_Panel1, QRect(424, 168, 41, 17));
    connect(oxGraphicButton1, &GraphicButton::clicked, this, &TVictoryScrn::OkClick);
}

void TVictoryScrn::SetResult(const std::string& headline, const std::string& text, int32_t sound) {
    // Only stored here: a call while the window is already open does not change what it shows
    // until the next activation.
    headline_ = QString::fromStdString(headline);
    text_ = QString::fromStdString(text);
    sound_ = sound;
}

int32_t TVictoryScrn::ShowResult(const std::string& headline, const std::string& text, int32_t sound) {
    SetResult(headline, text, sound);
    return ShowModal();
}

void TVictoryScrn::FormActivate() {
    // Read at each showing, so a window that is kept and reused follows the latest result.
    Image2->Set_Picture(UiPicture(VictoryPictureFor(BattleResult)));
    // Asynchronous, so the texts below are set without waiting for the sound to end.
    Ui().PlaySoundEffect(sound_, kSoundModeAsync);
    Panel1->setText(headline_);
    Panel2->setText(text_);
}
