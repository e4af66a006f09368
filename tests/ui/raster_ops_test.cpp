// The 16-bit raster operations the map is drawn with: OR, AND, both halves of a masked symbol, plain
// copies and moves, each clipped at every edge of both pictures.

#include "platform/raster_ops.h"

#include <QImage>
#include <QTest>
#include <functional>
#include <vector>

#include "platform/qt_symbol_bitmaps.h"
#include "platform/text_masks.h"

namespace {

using Pixels = std::vector<uint16_t>;

// Pixels are given row by row from the top, so pixel (x, y) is entry y * width + x and the list
// must hold at least width * height of them; nothing checks this. Each row is written through
// scanLine because QImage pads rows to four bytes: a row of 3 pixels takes 6 bytes but occupies 8,
// so one flat copy would drift from the second row on.
QImage Sixteen(int width, int height, const Pixels& pixels) {
    QImage image(width, height, QImage::Format_RGB16);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) row[x] = pixels[static_cast<size_t>(y * width + x)];
    }
    return image;
}

// Reads back in the order Sixteen takes. Only width() pixels are taken from each row, which keeps
// the padding bytes, whose content means nothing, out of the comparisons.
Pixels PixelsOf(const QImage& image) {
    Pixels out;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint16_t*>(image.constScanLine(y));
        out.insert(out.end(), row, row + image.width());
    }
    return out;
}

// Four hex digits a pixel, zero padded, so a failure message lines up with the expected lists
// below: 0x0601 prints as 0601.
QString Text(const Pixels& pixels) {
    QStringList words;
    for (const uint16_t p : pixels) words << QStringLiteral("%1").arg(p, 4, 16, QLatin1Char('0'));
    return words.join(QLatin1Char(' '));
}

// The target, 4 x 3; a sheet 3 x 2 and its AND mask (all bits: transparent, keep the target).
const Pixels kTarget = {0x0100, 0x0200, 0x0300, 0x0400, 0x0500, 0x0600,
                        0x0700, 0x0800, 0x0900, 0x0A00, 0x0B00, 0x0C00};
// The sheet uses only the low byte and the target only the high byte, so a result shows where each
// part came from: 0x0203 is target 0x0200 joined with sheet 0x0003.
const Pixels kSheet = {0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006};
// The sheet is not zero under the transparent entries, so a masked blit leaves a mix there: 0x0600
// & 0xFFFF | 0x0001 = 0x0601. Under 0x0000 the target is lost: 0x0700 & 0 | 0x0002 = 0x0002.
const Pixels kMask = {0xFFFF, 0x0000, 0xFFFF, 0x0000, 0xFFFF, 0x0000};

}  // namespace

// Qt Test calls each private slot as a test of its own. The slots share no members; each builds
// its own pictures, so their order does not matter.
class RasterOpsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void eachOperationCombinesAndClipsAsItsRowSays() {
        const QImage sheet = Sixteen(3, 2, kSheet);
        const QImage mask = Sixteen(3, 2, kMask);
        const QRect whole(0, 0, 3, 2);
        struct Case {
            const char* what;
            std::function<void(QImage&)> op;
            Pixels expected;
        };
        // The returned closure runs later, in the loop at the end. The point and rectangle are
        // therefore captured by value, as they are gone once this call returns, while the two
        // pictures live as long as the test and can be held by reference.
        const auto masked = [&](QPoint to, QRect from) {
            return [&sheet, &mask, to, from](QImage& t) { MaskedPixels(t, to, mask, sheet, from); };
        };
        // Clipping the source must shift the landing place too. From QRect(-1, 0, 2, 1) to (0, 0),
        // source column -1 would land on x = 0 and has no pixel, so column 0 lands on x = 1 and
        // gives 0x0201, not 0x0101 at x = 0.
        const auto ored = [&](QPoint to, QRect from) {
            return [&sheet, to, from](QImage& t) { OrPixels(t, to, sheet, from); };
        };
        // Expected lists hold three rows of four. With the sheet at (1, 1), its first pixel meets
        // entry 1 * 4 + 1 = 5, so 0x0600 becomes 0x0601.
        const std::vector<Case> cases = {
            {"or",
             ored({1, 1}, whole),
             {0x0100, 0x0200, 0x0300, 0x0400, 0x0500, 0x0601, 0x0702, 0x0803, 0x0900, 0x0A04, 0x0B05,
              0x0C06}},
            {"masked",
             masked({1, 1}, whole),
             {0x0100, 0x0200, 0x0300, 0x0400, 0x0500, 0x0601, 0x0002, 0x0803, 0x0900, 0x0004, 0x0B05,
              0x0006}},
            {"masked twice",
             [&](QImage& t) {
                 MaskedPixels(t, {1, 1}, mask, sheet, whole);
                 // The second pass must change nothing: the AND clears the same bits again and the
                 // OR sets the same ones.
                 MaskedPixels(t, {1, 1}, mask, sheet, whole);
             },
             {0x0100, 0x0200, 0x0300, 0x0400, 0x0500, 0x0601, 0x0002, 0x0803, 0x0900, 0x0004, 0x0B05,
              0x0006}},
            {"and then or as two halves",
             [&](QImage& t) {
                 // The AND has to come first. After the OR, it would wipe the sheet's own pixels
                 // wherever the mask is 0.
                 AndPixels(t, {1, 1}, mask, whole);
                 OrPixels(t, {1, 1}, sheet, whole);
             },
             {0x0100, 0x0200, 0x0300, 0x0400, 0x0500, 0x0601, 0x0002, 0x0803, 0x0900, 0x0004, 0x0B05,
              0x0006}},
            {"and",
             [&](QImage& t) {
                 AndPixels(t, {0, 0}, mask, whole);
             },
             {0x0100, 0x0000, 0x0300, 0x0400, 0x0000, 0x0600, 0x0000, 0x0800, 0x0900, 0x0A00, 0x0B00,
              0x0C00}},
            {"clipped at the left edge",
             masked({-1, 0}, whole),
             {0x0002, 0x0203, 0x0300, 0x0400, 0x0505, 0x0006, 0x0700, 0x0800, 0x0900, 0x0A00, 0x0B00,
              0x0C00}},
            {"clipped at the top edge",
             masked({0, -1}, whole),
             {0x0004, 0x0205, 0x0006, 0x0400, 0x0500, 0x0600, 0x0700, 0x0800, 0x0900, 0x0A00, 0x0B00,
              0x0C00}},
            {"clipped at the right edge",
             ored({2, 0}, whole),
             {0x0100, 0x0200, 0x0301, 0x0402, 0x0500, 0x0600, 0x0704, 0x0805, 0x0900, 0x0A00, 0x0B00,
              0x0C00}},
            {"clipped at the bottom edge",
             ored({0, 2}, whole),
             {0x0100, 0x0200, 0x0300, 0x0400, 0x0500, 0x0600, 0x0700, 0x0800, 0x0901, 0x0A02, 0x0B03,
              0x0C00}},
            {"a rectangle past the sheet's edge",
             ored({0, 0}, QRect(1, 1, 5, 5)),
             {0x0105, 0x0206, 0x0300, 0x0400, 0x0500, 0x0600, 0x0700, 0x0800, 0x0900, 0x0A00, 0x0B00,
              0x0C00}},
            {"a rectangle left of the sheet",
             ored({0, 0}, QRect(-1, 0, 2, 1)),
             {0x0100, 0x0201, 0x0300, 0x0400, 0x0500, 0x0600, 0x0700, 0x0800, 0x0900, 0x0A00, 0x0B00,
              0x0C00}},
            {"wholly outside", ored({4, 0}, whole), kTarget},
            {"a copy",
             [&](QImage& t) {
                 CopyPixels(t, {1, 0}, sheet, QRect(0, 0, 3, 1));
             },
             {0x0100, 0x0001, 0x0002, 0x0003, 0x0500, 0x0600, 0x0700, 0x0800, 0x0900, 0x0A00, 0x0B00,
              0x0C00}},
            {"moved right over itself",
             [](QImage& t) {
                 // Source and destination overlap. Copying left to right in place would read
                 // pixels already overwritten and smear 0x0100 along the first row; the expected
                 // row is 0100 0100 0200 0300.
                 MovePixels(t, QRect(0, 0, 3, 3), {1, 0});
             },
             {0x0100, 0x0100, 0x0200, 0x0300, 0x0500, 0x0500, 0x0600, 0x0700, 0x0900, 0x0900, 0x0A00,
              0x0B00}},
            {"moved down over itself",
             [](QImage& t) {
                 // The same hazard between rows: copying from the top down would overwrite row 1
                 // before it is read, and row 2 would receive row 0 instead of 0x0500 onwards.
                 MovePixels(t, QRect(0, 0, 4, 2), {0, 1});
             },
             {0x0100, 0x0200, 0x0300, 0x0400, 0x0100, 0x0200, 0x0300, 0x0400, 0x0500, 0x0600, 0x0700,
              0x0800}},
            {"moved up past the top",
             [](QImage& t) {
                 // Row 0 falls off the top, rows 1 and 2 move up, and row 2 also keeps its old
                 // pixels, since a move does not clear what it leaves.
                 MovePixels(t, QRect(0, 0, 4, 3), {0, -1});
             },
             {0x0500, 0x0600, 0x0700, 0x0800, 0x0900, 0x0A00, 0x0B00, 0x0C00, 0x0900, 0x0A00, 0x0B00,
              0x0C00}},
            {"moved from beyond the right",
             [](QImage& t) {
                 // The last argument is where the rectangle's corner lands, not a distance:
                 // columns 2 and 3 arrive at x = 0 and 1 of row 2. Columns 4 and 5 do not exist in
                 // the target and leave their places untouched.
                 MovePixels(t, QRect(2, 0, 4, 1), {0, 2});
             },
             {0x0100, 0x0200, 0x0300, 0x0400, 0x0500, 0x0600, 0x0700, 0x0800, 0x0300, 0x0400, 0x0B00,
              0x0C00}},
            {"filled, clipped",
             [](QImage& t) { FillPixels(t, QRect(-1, 2, 3, 5), 0xFFFF); },
             {0x0100, 0x0200, 0x0300, 0x0400, 0x0500, 0x0600, 0x0700, 0x0800, 0xFFFF, 0xFFFF, 0x0B00,
              0x0C00}},
            {"a target of another format is left alone",
             [&](QImage& t) {
                 // Going to 32 bits and back keeps 16-bit pixels exact, so a difference from
                 // kTarget can only come from the two calls. The fill with 0 would blacken the
                 // whole picture if it took effect.
                 QImage other = t.convertToFormat(QImage::Format_RGB32);
                 OrPixels(other, {0, 0}, sheet, whole);
                 FillPixels(other, other.rect(), 0);
                 t = other.convertToFormat(QImage::Format_RGB16);
             },
             kTarget},
        };
        for (const Case& c : cases) {
            // A fresh target for every case, so no case sees another's pixels.
            QImage target = Sixteen(4, 3, kTarget);
            c.op(target);
            const Pixels got = PixelsOf(target);
            QVERIFY2(got == c.expected, qPrintable(QString::fromLatin1(c.what) + ": " + Text(got)));
        }
    }

    // The blit through a symbol's runs is the masked blit, wherever it lands and whatever the mask holds.
    void runsGiveWhatTheMaskedBlitGives() {
        QImage sheet(12, 9, QImage::Format_RGB16);
        QImage mask(12, 9, QImage::Format_RGB16);
        uint32_t seed = 7;
        // A fixed seed gives the same pictures on every run. The unsigned product wraps by design,
        // and the shift drops the lowest bits, which repeat quickly in a generator of this kind.
        const auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return static_cast<uint16_t>(seed >> 12);
        };
        for (int y = 0; y < 9; ++y) {
            auto* s = reinterpret_cast<uint16_t*>(sheet.scanLine(y));
            auto* m = reinterpret_cast<uint16_t*>(mask.scanLine(y));
            for (int x = 0; x < 12; ++x) {
                const int pick = next() % 4;  // transparent, opaque, opaque, anything
                s[x] = pick == 0 ? 0 : next();
                // Pick 3 gives a mask with only some bits set, where a pixel can be neither
                // skipped nor simply copied and the full AND and OR are needed.
                m[x] = pick == 0 ? 0xFFFF : pick == 3 ? next() : 0;
            }
        }
        const QRect symbol(2, 1, 8, 7);
        const SymbolRuns runs = BuildSymbolRuns(mask, sheet, symbol);
        // Covers columns 6 to 14 and rows 4 to 12 of a 12 x 9 sheet, so only 6 x 5 pixels of it
        // exist.
        const QRect pastTheSheet(6, 4, 9, 9);
        const SymbolRuns cut = BuildSymbolRuns(mask, sheet, pastTheSheet);
        // In turn: wholly inside the 14 x 12 picture, then over the left, top, right and bottom
        // edges, and finally far outside, where nothing may change.
        for (const QPoint to :
             {QPoint(3, 2), QPoint(-4, 0), QPoint(0, -5), QPoint(10, 3), QPoint(2, 9), QPoint(-20, 0)}) {
            // Runs are paired with the rectangle they were built from; the blit below is given
            // both, and they must agree.
            for (const auto& [rect, r] : {std::pair{symbol, &runs}, std::pair{pastTheSheet, &cut}}) {
                QImage plain(14, 12, QImage::Format_RGB16);
                for (int y = 0; y < plain.height(); ++y) {
                    auto* row = reinterpret_cast<uint16_t*>(plain.scanLine(y));
                    for (int x = 0; x < plain.width(); ++x) row[x] = next();
                }
                // Copied before either blit, so both start from the same noise, against which a
                // pixel wrongly painted or missed stands out.
                QImage through = plain.copy();
                MaskedPixels(plain, to, mask, sheet, rect);
                MaskedPixels(through, to, *r, mask, sheet, rect);
                QVERIFY2(PixelsOf(plain) == PixelsOf(through),
                         qPrintable(QStringLiteral("at %1,%2 from %3,%4")
                                        .arg(to.x())
                                        .arg(to.y())
                                        .arg(rect.x())
                                        .arg(rect.y())));
            }
        }
    }

    void masksAndLinesSetOnlyTheirPixelsWithinThePicture() {
        // Here a set pixel means paint and 0 means keep, the opposite sense to the AND mask with
        // the same values.
        const QImage mask = Sixteen(3, 2, {0xFFFF, 0x0000, 0xFFFF, 0x0000, 0xFFFF, 0x0000});
        struct Case {
            const char* what;
            std::function<void(QImage&)> op;
            Pixels expected;
        };
        const std::vector<Case> cases = {
            {"a mask",
             [&](QImage& t) {
                 PaintMask(t, {1, 1}, mask, 0x0007);
             },
             {0x0100, 0x0200, 0x0300, 0x0400, 0x0500, 0x0007, 0x0700, 0x0007, 0x0900, 0x0A00, 0x0007,
              0x0C00}},
            {"a mask past the left and top edges",
             [&](QImage& t) {
                 // Only the mask's pixels (1, 1) and (2, 1) fall inside, and just the first is
                 // set, so a single pixel changes.
                 PaintMask(t, {-1, -1}, mask, 0x0007);
             },
             {0x0007, 0x0200, 0x0300, 0x0400, 0x0500, 0x0600, 0x0700, 0x0800, 0x0900, 0x0A00, 0x0B00,
              0x0C00}},
            {"a solid line",
             [](QImage& t) {
                 // Both end points are painted. The last two arguments are the lengths painted and
                 // skipped: 1 and 0 give a solid line, 1 and 1 every second pixel.
                 DrawPatternLine(t, {0, 0}, {3, 0}, 0x0007, 1, 0);
             },
             {0x0007, 0x0007, 0x0007, 0x0007, 0x0500, 0x0600, 0x0700, 0x0800, 0x0900, 0x0A00, 0x0B00,
              0x0C00}},
            {"a dotted line",
             [](QImage& t) {
                 DrawPatternLine(t, {0, 1}, {3, 1}, 0x0007, 1, 1);
             },
             {0x0100, 0x0200, 0x0300, 0x0400, 0x0007, 0x0600, 0x0007, 0x0800, 0x0900, 0x0A00, 0x0B00,
              0x0C00}},
            {"a line through the picture from outside it",
             [](QImage& t) {
                 // The clipped line must keep its course: it crosses the picture at (0, 0), (1, 1)
                 // and (2, 2), entries 0, 5 and 10.
                 DrawPatternLine(t, {-2, -2}, {5, 5}, 0x0007, 1, 0);
             },
             {0x0007, 0x0200, 0x0300, 0x0400, 0x0500, 0x0007, 0x0700, 0x0800, 0x0900, 0x0A00, 0x0007,
              0x0C00}},
        };
        for (const Case& c : cases) {
            QImage target = Sixteen(4, 3, kTarget);
            c.op(target);
            const Pixels got = PixelsOf(target);
            QVERIFY2(got == c.expected, qPrintable(QString::fromLatin1(c.what) + ": " + Text(got)));
        }
    }

    // Unsmoothed text cut by the left edge of a 16-bit picture stays within the text's own extent.
    void textCutByTheLeftEdgeStaysInItsPlace() {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        font.setBold(true);
        font.setStyleStrategy(QFont::NoAntialias);
        const TextMask text = RenderTextMask(font, QStringLiteral("Central Ford"));
        QImage target(400, 40, QImage::Format_RGB16);
        target.fill(0);
        PaintMask(target, QPoint(-30, 10) - text.corner, text.mask, 0xFFFF);
        QRect touched;
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                // Grows the bounding box of the painted pixels. Uniting with the initial null
                // rectangle yields the other one, so the box starts at the first hit.
                if (PixelsOf(target.copy(x, y, 1, 1)).front() != 0) touched |= QRect(x, y, 1, 1);
            }
        }
        // Without this the next check could pass on nothing, as a null rectangle has right() ==
        // -1.
        QVERIFY(!touched.isEmpty());
        // With corner.x() at 0 the mask starts at x = -30, so its last column is width - 31.
        // Pixels further right would mean the cut text was shifted or wrapped.
        QVERIFY2(touched.right() < text.mask.width() - 30, qPrintable(QString::number(touched.right())));
        QVERIFY(touched.top() >= 10 - text.corner.y());
    }

    // A text painted through the part of its mask that holds its pixels is the text painted through
    // the whole mask, slanted, underlined or cut by an edge.
    void textThroughItsLitPartIsTheWholeText() {
        for (const bool italic : {false, true}) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(11);
            font.setItalic(italic);
            // Slant and underline go together, so the two passes are plain text and text with
            // both.
            font.setUnderline(italic);
            font.setStyleStrategy(QFont::NoAntialias);
            const TextMask text = RenderTextMask(font, QStringLiteral("Medicine Tail Coulee"));
            // A blank mask would leave both pictures at their background and make the comparison
            // pass without testing anything.
            QVERIFY(!text.lit.isEmpty());
            for (const QPoint to : {QPoint(5, 5), QPoint(-40, -6), QPoint(90, 12)}) {
                QImage whole(160, 30, QImage::Format_RGB16);
                whole.fill(0x1234);
                QImage part = whole.copy();
                PaintMask(whole, to, text.mask, 0xFFFF);
                // The point still says where the whole mask's origin goes; the lit rectangle only
                // selects the part to paint and must not move it.
                PaintMask(part, to, text.mask, text.lit, 0xFFFF);
                QVERIFY2(PixelsOf(whole) == PixelsOf(part),
                         qPrintable(QStringLiteral("at %1,%2").arg(to.x()).arg(to.y())));
            }
        }
    }

    void masksBecomeAndMasksAndColoursSixteenBits() {
        const QImage sheet = Sixteen(3, 1, {0x0000, 0x1234, 0x0000});
        // Black sheet pixels become all bits and coloured ones 0. The parentheses keep the macro
        // from splitting the braced list at its commas.
        QCOMPARE(PixelsOf(AndMaskOf(BuildSymbolMask(sheet))), (Pixels{0xFFFF, 0x0000, 0xFFFF}));
        for (const QColor colour : {QColor(255, 154, 53), QColor(128, 0, 0), QColor(192, 192, 192)}) {
            QImage one(1, 1, QImage::Format_RGB16);
            one.fill(colour);
            // Rgb16 has to match Qt's own reduction to 5, 6 and 5 bits: (255, 154, 53) gives 31,
            // 38 and 6, which is 0xFCC6.
            QCOMPARE(PixelsOf(one).front(), Rgb16(colour.red(), colour.green(), colour.blue()));
        }
    }
};

// The main made here also creates the application object that the font tests need. The moc output
// is included after it because the Q_OBJECT class is defined in this source file and must be seen
// first.
QTEST_MAIN(RasterOpsTest)
#include "raster_ops_test.moc"
