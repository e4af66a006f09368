#pragma once
// One sheet bitmap: symbol pictures laid out in rows, left to right in the order they are added, with
// a gutter between them in a colour that is never black, so that on the whole sheet only the
// transparent pixels of masked symbols are black.

#include <QImage>
#include <QRect>
#include <vector>

class SheetBuilder {
public:
    // Rows are no wider than `rowWidth` pixels (a wider picture gets a row of its own).
    explicit SheetBuilder(int rowWidth) : rowWidth_(rowWidth) {}

    // Where the picture will lie on the sheet.
    QRect Add(const QImage& picture);

    // The sheet, 32 bits per pixel.
    QImage Build() const;

private:
    struct Placed {
        QImage picture;
        QPoint at;
    };

    int rowWidth_;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
    int width_ = 0;
    std::vector<Placed> placed_;
};
