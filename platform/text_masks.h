#pragma once
// Text as masks: a text rendered once, without smoothing, into a picture of its own with room around
// it for slanted and underlined glyphs, so that the 16-bit map buffer gets it through our own clipped
// raster operation. (Qt 6.4's raster engine misplaces the pixels of unsmoothed glyphs cut by the left
// edge of a 16-bit picture.)

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

struct TextMask {
    QImage mask;    // lighter than mid grey where the text is
    QPoint corner;  // where the text's top-left corner (the top of its line, its start) lies in the mask
    QRect lit;      // the part of the mask that holds the text's pixels (the rest is room around it)
};

TextMask RenderTextMask(const QFont& font, const QString& text);
