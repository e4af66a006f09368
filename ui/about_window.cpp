/*
 * Builds the about window at fixed pixel positions: a picture on the left, and beside it a column
 * with the title, the version and the credits between two strips. The constructor lays out
 * everything once, making each text line through one helper and the credits from a table. After
 * that the window only reacts to two events, playing a sound when it is activated, and a click
 * before it closes with the OK result.
 */
#include "ui/about_window.h"

#include <QLabel>

#include "model/game_ui.h"
#include "model/sounds.h"
#include "ui/dialog_parts.h"
#include "ui/graphic_button.h"
#include "ui/picture_panel.h"
#include "ui/ui_style.h"

namespace {

struct Credit {
    const char* heading;
    const char* name;
};

constexpr Credit kCredits[] = {
    {"Game Design, Programming, Art, Sound, and Scenario Design:", "Edric Vanholt"},
    {"Historical Essays:", "Sela Marrowind"},
    {"Additional Development:", "Corwin Ashdale"},
};

// The text column beside the picture (which ends at 161), and the strips across it.
constexpr int kColumnLeft = 167;
constexpr int kColumnWidth = 425;

// A line of the text column, centred over the strips.
QLabel* MakeLine(const QString& text, const char* name, QWidget* parent, int top, int height,
                 const QFont& font, QColor colour) {
    auto* line = new QLabel(text, parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(kColumnLeft, top, kColumnWidth, height);
    line->setFont(font);
    line->setAlignment(Qt::AlignCenter);
    QPalette p = line->palette();
    // Both groups get the colour, so the text looks the same when the window loses the focus.
    p.setColor(QPalette::Active, QPalette::WindowText, colour);
    p.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    line->setPalette(p);
    return line;
}

}  // namespace

TAboutMBld::TAboutMBld(QWidget* parent) : ModalForm(parent, 601, 362, Centre::Screen) {
    setObjectName(QStringLiteral("AboutMBld"));
    My_Panel1 = MakeDialogFrame(this);
    Image1 = MakePicturePanel(QStringLiteral("about_picture"), "Image1", My_Panel1, QRect(8, 8, 153, 345));

    MakeLine(QStringLiteral("Varrowmark"), "TitleLbl", My_Panel1, 12, 42, CopperplateFont(36), kCaptionGold);
    MakeLine(QStringLiteral("The Battle of the Little Bighorn"), "SubtitleLbl", My_Panel1, 56, 24,
             CopperplateFont(18), Qt::white);
    MakeLine(QStringLiteral(" Version 2.00 Bld :06"), "VersionLbl", My_Panel1, 84, 20, ArialFont(12),
             Qt::white);
    MakeBannerStrip("My_Panel2", My_Panel1, QRect(kColumnLeft, 112, kColumnWidth, 17));

    // Each credit takes 31 pixels, so the three start at 136, 167 and 198, and the last name ends
    // at 198 + 14 + 16 = 228, just above the strip at 232. A fourth would start at 229 and run
    // into that strip, so adding one means moving what lies below.
    int top = 136;
    int index = 0;
    for (const Credit& credit : kCredits) {
        // The index goes up here and is used again for the name, so both labels of a credit share
        // a number, counted from 1.
        const QByteArray heading = "CreditHeading" + QByteArray::number(++index);
        const QByteArray name = "CreditName" + QByteArray::number(index);
        MakeLine(QLatin1String(credit.heading), heading.constData(), My_Panel1, top, 15, ArialFont(11),
                 kCaptionGold);
        MakeLine(QLatin1String(credit.name), name.constData(), My_Panel1, top + 14, 16, CopperplateFont(14),
                 Qt::white);
        top += 31;
    }

    MakeBannerStrip("My_Panel3", My_Panel1, QRect(kColumnLeft, 232, kColumnWidth, 17));
    ExitBtn = MakeDialogButton(QStringLiteral("Ok"), "ExitBtn", My_Panel1, QRect(360, 336, 33, 18));
    connect(ExitBtn, &GraphicButton::clicked, this, &TAboutMBld::ExitBtnClick);
}

void TAboutMBld::FormActivate() {
    Ui().PlaySoundEffect(kSoundWindowOpens, kSoundModeAsync);
}

void TAboutMBld::ExitBtnClick() {
    Ui().PlaySoundEffect(kSoundClick, kSoundModeAsync);
    done(kModalOk);
}
