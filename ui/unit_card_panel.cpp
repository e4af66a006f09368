/*
 * Builds a small black panel with a framed picture above three centred text lines, and lets
 * callers replace each part separately. The picture is kept as an image of fixed size and copied
 * to its label after each change, while the texts live only in their labels.
 */
#include "ui/unit_card_panel.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "ui/ui_style.h"

namespace {

// The vertical layout has to fit the panel's height of 98: the frame covers 2 to 57, and the
// 12-pixel lines start at 60, 72 and 85, so the last ends at 97.
constexpr int kFrameSize = 55;
constexpr int kFrameTop = 2;
constexpr int kLineHeight = 12;
constexpr int kStrengthTop = 60;
constexpr int kNameTop = 72;
constexpr int kGroupTop = 85;

QLabel* MakeLine(QWidget* parent, const char* name, int top, const QFont& font) {
    auto* line = new QLabel(parent);
    line->setObjectName(name);
    line->setGeometry(2, top, UnitCardPanel::kWidth - 4, kLineHeight);
    line->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    line->setFont(font);
    line->setStyleSheet("color: white; background: transparent;");
    return line;
}

}  // namespace

UnitCardPanel::UnitCardPanel(QWidget* parent)
    : TMy_Panel(parent), picture_(kPictureSize, kPictureSize, QImage::Format_RGB32) {
    setObjectName("UntInfPnl");
    resize(kWidth, kHeight);
    SetColor(Qt::black);
    SetBevelOuter(TBevelCut::bvLowered);
    picture_.fill(Qt::black);

    auto* frame = new TMy_Panel(this);
    frame->setObjectName("Panel2");
    frame->SetColor(Qt::black);
    frame->SetBevelOuter(TBevelCut::bvLowered);
    // Integer division centres the frame to the pixel below: (116 - 55) / 2 gives 30.
    frame->setGeometry((kWidth - kFrameSize) / 2, kFrameTop, kFrameSize, kFrameSize);

    image_ = new QLabel(frame);
    image_->setObjectName("UntImg");
    // The picture sits (55 - 50) / 2 = 2 pixels inside the frame, which leaves the bevel visible.
    const int inset = (kFrameSize - kPictureSize) / 2;
    image_->setGeometry(inset, inset, kPictureSize, kPictureSize);
    image_->setPixmap(QPixmap::fromImage(picture_));

    strength_ = MakeLine(this, "CFMLbl", kStrengthTop, ArialFont(kLineHeight - 1));
    name_ = MakeLine(this, "UNam", kNameTop, CopperplateFont(kLineHeight - 1));
    group_ = MakeLine(this, "GNam", kGroupTop, CopperplateFont(kLineHeight - 1));
}

void UnitCardPanel::SetPicture(const QImage& picture) {
    // Clearing first keeps the previous picture from showing around a smaller one or through
    // transparent parts. A null picture therefore leaves plain black.
    picture_.fill(Qt::black);
    if (!picture.isNull()) {
        // The painter lives only in this block, so it has finished with the image before the
        // pixmap is made from it.
        QPainter painter(&picture_);
        painter.drawImage(0, 0, picture);
    }
    image_->setPixmap(QPixmap::fromImage(picture_));
    // Paints at once instead of waiting for the event loop, so the new picture shows even if the
    // caller stays busy.
    image_->repaint();
}

void UnitCardPanel::SetStrengthLine(const std::string& text) { strength_->setText(QString::fromStdString(text)); }
void UnitCardPanel::SetNameLine(const std::string& text) { name_->setText(QString::fromStdString(text)); }
void UnitCardPanel::SetGroupLine(const std::string& text) { group_->setText(QString::fromStdString(text)); }
QString UnitCardPanel::StrengthLine() const { return strength_->text(); }
QString UnitCardPanel::NameLine() const { return name_->text(); }
QString UnitCardPanel::GroupLine() const { return group_->text(); }
