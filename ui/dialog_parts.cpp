/*
 * Builds the widgets that dialog windows are put together from: each maker creates one child of
 * the given parent, names it, styles it, places it and hands back the pointer. SetFittedText works
 * instead on a label that already exists and stands in its place. Nothing is kept here between
 * calls. Pictures are looked up by name through UiPicture.
 */
#include "ui/dialog_parts.h"

#include <QLabel>
#include <QWidget>

#include "ui/graphic_button.h"
#include "ui/picture_panel.h"
#include "ui/ui_pictures.h"
#include "ui/ui_style.h"

namespace {

// Sets both colour groups because Qt draws the text of an inactive window from a group of its own;
// with Active alone the text would change colour when the window loses focus. The Disabled group
// keeps its colour.
void Colour(QWidget* widget, QColor colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, colour);
    p.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget->setPalette(p);
}

}  // namespace

TMy_Panel* MakeDialogFrame(QWidget* form) {
    auto* frame = new TMy_Panel(form);
    frame->setObjectName(QStringLiteral("My_Panel1"));
    // The form needs its final size before this call, as the rectangle is copied once.
    frame->setGeometry(form->rect());
    frame->SetColor(Qt::black);
    frame->SetBevelOuter(TBevelCut::bvRaised);
    frame->SetBevelWidth(2);
    frame->Set_Picture(UiPicture(QStringLiteral("texture")));
    return frame;
}

QLabel* MakeTitleLabel(const QString& text, const char* name, QWidget* parent, const QRect& place,
                       int pixels) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(CopperplateFont(pixels));
    Colour(label, kCaptionGold);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(place);
    return label;
}

TMy_Panel* MakeBannerStrip(const char* name, QWidget* parent, const QRect& place) {
    auto* strip = new TMy_Panel(parent);
    strip->setObjectName(QLatin1String(name));
    strip->setGeometry(place);
    strip->SetColor(Qt::black);
    strip->SetBevelOuter(TBevelCut::bvNone);
    strip->Set_Picture(UiPicture(QStringLiteral("banner_strip")));
    strip->SetPictureKind(TPictureKind::kStrech);
    return strip;
}

QLabel* MakeTextLabel(const QString& text, const char* name, QWidget* parent, int left, int top, int pixels) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(ArialFont(pixels));
    Colour(label, Qt::white);
    label->move(left, top);
    // Measured last, since the size depends on the font set above.
    label->adjustSize();
    return label;
}

// Steps the font down a pixel at a time until the text ends left of `right`; touching it counts as
// too wide. The label must already be placed, because its x is the start of the measure. With x
// 100, `right` 200 and a text 105 wide at 12 pixels and 96 at 11, the loop stops at 11. At 8 it
// stops even if the text is still too wide, and a starting size of 8 or less is used as given.
void SetFittedText(QLabel* label, const QString& text, int pixels, int right) {
    constexpr int kSmallest = 8;
    QFont font = ArialFont(pixels);
    while (pixels > kSmallest && label->x() + QFontMetrics(font).horizontalAdvance(text) >= right) {
        font = ArialFont(--pixels);
    }
    label->setFont(font);
    label->setText(text);
    label->adjustSize();
}

GraphicButton* MakeDialogButton(const QString& caption, const char* name, QWidget* parent,
                                const QRect& place) {
    auto* button = new GraphicButton(caption, kMaroon, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    return button;
}

TMy_Panel* MakePicturePanel(const QString& picture, const char* name, QWidget* parent, const QRect& place) {
    auto* panel = new TMy_Panel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(place);
    panel->SetColor(Qt::black);
    panel->SetBevelOuter(TBevelCut::bvNone);
    panel->SetPictureKind(TPictureKind::kCenter);
    panel->Set_Picture(UiPicture(picture));
    return panel;
}
