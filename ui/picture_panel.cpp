/*
 * Paints a panel in layers: picture or plain colour at the back, then outer bevel, border, inner
 * bevel and caption. Most setters store a value and call update(), so several changes in a row are
 * joined into one later paint. The painting steps share one rectangle that each frame shrinks, so
 * their order decides where the next layer lands.
 */
#include "ui/picture_panel.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The 3-D frame colours of the classic button face.
const QColor kButtonShadow(128, 128, 128);
const QColor kButtonHighlight(255, 255, 255);

// A frame of `width` pixels drawn inward on `r` (inclusive edges), which shrinks by it: the top and
// left edges in `topLeft`, the right and bottom edges in `bottomRight`.
void Frame3D(QPainter& painter, QRect& r, QColor topLeft, QColor bottomRight, int width) {
    // Lines stop one pixel short at the top right and bottom left, so those two corners take the
    // bottomRight colour. The loop ends early when the rectangle is used up, which keeps a frame
    // wider than the panel from drawing inside out.
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
        painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
        painter.setPen(bottomRight);
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

// With bvNone the rectangle isn't shrunk, so the next layer starts at the same edge. bvSpace is
// drawn like bvRaised.
void Bevel(QPainter& painter, QRect& r, TBevelCut kind, int width) {
    if (kind == TBevelCut::bvNone) return;
    if (kind == TBevelCut::bvLowered) {
        Frame3D(painter, r, kButtonShadow, kButtonHighlight, width);
    } else {
        Frame3D(painter, r, kButtonHighlight, kButtonShadow, width);
    }
}

}  // namespace

TMy_Panel::TMy_Panel(QWidget* parent) : QWidget(parent) {}

void TMy_Panel::Set_Picture(const QImage& picture) {
    picture_ = picture;
    update();
}

void TMy_Panel::SetPictureKind(TPictureKind kind) {
    if (kind == pictureDraw_) return;
    pictureDraw_ = kind;
    // Unlike the other setters this paints before it returns.
    repaint();
}

void TMy_Panel::SetColor(QColor color) {
    color_ = color;
    update();
}

void TMy_Panel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TMy_Panel::SetFontColor(QColor color) {
    fontColor_ = color;
    update();
}

void TMy_Panel::SetAlignment(Qt::Alignment alignment) {
    // Vertical bits are dropped because paintEvent adds its own vertical centring.
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void TMy_Panel::SetBevelOuter(TBevelCut bevel) {
    bevelOuter_ = bevel;
    update();
}

void TMy_Panel::SetBevelInner(TBevelCut bevel) {
    bevelInner_ = bevel;
    update();
}

void TMy_Panel::SetBevelWidth(int width) {
    bevelWidth_ = width;
    update();
}

void TMy_Panel::SetBorderWidth(int width) {
    borderWidth_ = width;
    update();
}

// Must add up the same insets that paintEvent takes off. With both bevels on, bevel width 2 and
// border 3, each side loses 2 + 3 + 2 = 7 pixels.
QRect TMy_Panel::CaptionArea() const {
    int inset = borderWidth_;
    if (bevelOuter_ != TBevelCut::bvNone) inset += bevelWidth_;
    if (bevelInner_ != TBevelCut::bvNone) inset += bevelWidth_;
    return rect().adjusted(inset, inset, -inset, -inset);
}

// Needs a picture that isn't null: with a width or height of 0 the tile loops would not advance.
// paintEvent checks this first.
void TMy_Panel::PaintPicture(QPainter& painter) const {
    const int pw = picture_.width();
    const int ph = picture_.height();
    switch (pictureDraw_) {
        case TPictureKind::kTile:
            for (int x = 0; x < width(); x += pw) {
                for (int y = 0; y < height(); y += ph) painter.drawImage(x, y, picture_);
            }
            break;
        case TPictureKind::kStrech:
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(rect(), picture_);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            break;
        case TPictureKind::kCenter:
            painter.fillRect(rect(), color_);
            // A picture larger than the panel gets a negative offset and is cut equally on both
            // sides: 140 pixels in a panel of 100 start at -20.
            painter.drawImage((width() - pw) / 2, (height() - ph) / 2, picture_);
            break;
    }
}

void TMy_Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(rect(), color_);
    } else {
        PaintPicture(painter);
    }

    QRect r = rect();
    Bevel(painter, r, bevelOuter_, bevelWidth_);
    // The border is a frame of the panel's own colour, on both sides.
    Frame3D(painter, r, color_, color_, borderWidth_);
    Bevel(painter, r, bevelInner_, bevelWidth_);

    if (caption_.isEmpty()) return;
    painter.setFont(font());
    painter.setPen(fontColor_);
    const int h = QFontMetrics(font()).height();
    QRect line = r;
    // Centres one line of text in what the frames left: for rows 1 to 15 and a height of 12, the
    // top is (1 + 15 + 1 - 12) / 2 = 2. setTop keeps the bottom edge, so the height has to be set
    // after it.
    line.setTop((r.top() + r.bottom() + 1 - h) / 2);
    line.setHeight(h);
    painter.drawText(line, static_cast<int>(alignment_ | Qt::AlignVCenter | Qt::TextExpandTabs), caption_);
}
