/*
 * Builds one reusable box and fills it anew for each showing. ShowMsgBox stores the parameters and
 * opens the box modally; FormActivate then turns them into picture, buttons, time-out, text and
 * sound. The buttons and the timer all end in done, whose argument becomes the answer. Since the
 * widgets outlive a showing, each setting that depends on the parameters has to be made again in
 * FormActivate, or the previous box would show through.
 */
#include "ui/message_box.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include "model/game_ui.h"
#include "model/sounds.h"
#include "platform/pictures.h"
#include "ui/graphic_button.h"
#include "ui/picture_panel.h"
#include "ui/ui_pictures.h"
#include "ui/ui_style.h"

namespace {

constexpr int kPictureLevel = 2;  // the largest symbols

// The buttons differ in caption, name and left edge only. The lefts 324, 380 and 436 are 56 apart,
// which leaves 3 pixels between buttons 53 wide.
GraphicButton* MakeButton(const QString& caption, const char* name, int left, QWidget* parent) {
    auto* button = new GraphicButton(caption, kMaroon, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(CopperplateFont(9));
    button->setGeometry(left, 44, 53, 18);
    return button;
}

}  // namespace

TOLTMsgBox::TOLTMsgBox(QWidget* mainWindow) : ModalForm(mainWindow, 498, 65, Centre::MainWindow) {
    setObjectName(QStringLiteral("OLTMsgBox"));

    My_Panel1 = new TMy_Panel(this);
    My_Panel1->setObjectName(QStringLiteral("My_Panel1"));
    My_Panel1->setGeometry(0, 0, 497, 65);
    My_Panel1->SetColor(Qt::black);
    My_Panel1->SetBevelWidth(2);
    My_Panel1->Set_Picture(UiPicture(QStringLiteral("texture")));

    Panel2 = new TMy_Panel(My_Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(6, 6, 55, 55);
    Panel2->SetColor(kSilver);

    UntImg = new QLabel(Panel2);
    UntImg->setObjectName(QStringLiteral("UntImg"));
    UntImg->setGeometry(2, 2, 50, 50);
    UntImg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette black = UntImg->palette();
    black.setColor(QPalette::Window, Qt::black);
    UntImg->setPalette(black);
    // Without this the label would not paint its palette's Window colour, and the black behind an
    // empty or small picture would be missing.
    UntImg->setAutoFillBackground(true);

    Label1 = new QLabel(My_Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(CopperplateFont(13));
    QPalette white = Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(white);
    Label1->move(64, 28);

    CanBtn = MakeButton(QStringLiteral("Cancel"), "CanBtn", 324, My_Panel1);
    nobtn = MakeButton(QStringLiteral("No"), "nobtn", 380, My_Panel1);
    yesbtn = MakeButton(QStringLiteral("Yes"), "yesbtn", 436, My_Panel1);
    connect(yesbtn, &GraphicButton::clicked, this, &TOLTMsgBox::yesbtnClick);
    connect(nobtn, &GraphicButton::clicked, this, &TOLTMsgBox::nobtnClick);
    connect(CanBtn, &GraphicButton::clicked, this, &TOLTMsgBox::CanBtnClick);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One showing gets at most one time-out; FormActivate starts the timer again when the next box
    // needs it.
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TOLTMsgBox::Timer1Timer);
}

void TOLTMsgBox::SetMessage(const std::string& text, int32_t buttons, int32_t sound, int32_t timeoutMs,
                            int32_t picture) {
    text_ = QString::fromStdString(text);
    buttons_ = buttons;
    sound_ = sound;
    timeoutMs_ = timeoutMs;
    picture_ = picture;
}

int32_t TOLTMsgBox::ShowMsgBox(const std::string& text, int32_t buttons, int32_t sound, int32_t timeoutMs,
                               int32_t picture) {
    // Tested before SetMessage, so the fields of the box already open stay as they are. The caller
    // cannot tell this 1 from a pressed Ok.
    if (isVisible()) return 1;
    SetMessage(text, buttons, sound, timeoutMs, picture);
    return ShowModal();
}

void TOLTMsgBox::done(int result) {
    Timer1->stop();
    ModalForm::done(result);
}

void TOLTMsgBox::FormActivate() {
    // Without sheets, or when no picture results, the pixmap is cleared, which also removes the
    // picture of the box shown before.
    const QImage picture =
        sheets_ != nullptr ? UnitSymbolPicture(*sheets_, picture_, kPictureLevel) : QImage();
    UntImg->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));

    // With buttons 1 a single button reads Ok; with 2 Cancel is hidden and Yes and No remain; with
    // 3 all of them show. Both captions and both visibilities are set each time because an earlier
    // box may have changed them.
    yesbtn->setText(buttons_ == 1 ? QStringLiteral("Ok") : QStringLiteral("Yes"));
    nobtn->setVisible(buttons_ != 1);
    CanBtn->setVisible(buttons_ != 1 && buttons_ != 2);

    // With 0 or less the timer stays stopped and the box waits for a button.
    if (timeoutMs_ > 0) {
        Timer1->setInterval(timeoutMs_);
        Timer1->start();
    }

    Label1->setText(text_);
    // The label was only given a position, so its size has to follow the new text, or a longer
    // line would be cut off.
    Label1->adjustSize();

    Ui().PlaySoundEffect(sound_, kSoundModeAsync);
}
