/*
 * Places pictures row by row with a cursor and the current row's height, and paints them all onto
 * one gutter-coloured image when the sheet is built.
 */
#include "symbol_sheet.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr int kGutter = 2;
constexpr QRgb kGutterColour = qRgb(112, 108, 100);

}  // namespace

QRect SheetBuilder::Add(const QImage& picture) {
    // A picture wider than the row stays put when the row is still empty; without the first test
    // it would open another row for nothing.
    if (x_ > kGutter && x_ + picture.width() > rowWidth_) {
        y_ += rowHeight_ + kGutter;
        x_ = 0;
        rowHeight_ = 0;
    }
    if (x_ == 0) x_ = kGutter;
    if (y_ == 0) y_ = kGutter;
    const QRect where(QPoint(x_, y_), picture.size());
    placed_.push_back({picture, where.topLeft()});
    x_ += picture.width() + kGutter;
    width_ = std::max(width_, x_);
    rowHeight_ = std::max(rowHeight_, picture.height());
    return where;
}

QImage SheetBuilder::Build() const {
    QImage sheet(std::max(width_, 1), std::max(y_ + rowHeight_ + kGutter, 1), QImage::Format_RGB32);
    sheet.fill(kGutterColour);
    QPainter painter(&sheet);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Placed& p : placed_) painter.drawImage(p.at, p.picture);
    return sheet;
}
