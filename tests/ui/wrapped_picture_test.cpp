// The wrapped picture: a roll moves every pixel round its edges, and drawings and copies across the
// seams where it wraps in memory leave what they leave in a plain picture, under a clip too.

#include "platform/wrapped_picture.h"

#include <QTest>
#include <functional>

#include "platform/raster_ops.h"

namespace {

// Odd and unequal sizes: a swapped width and height shows, and a row of 37 16-bit pixels takes 74
// bytes, which QImage pads to 76, so rows cannot be treated as one unbroken run.
constexpr int kWidth = 37;
constexpr int kHeight = 23;

// Every pixel different from its neighbours.
QImage Pattern(int width, int height, int seed) {
    // One step right adds 131 and one step down 7919, modulo 65536, so a picture shifted by a
    // single pixel no longer matches. The seed moves the values without changing these steps.
    // RGB16 holds 16 bits a pixel, hence the uint16_t rows.
    QImage image(width, height, QImage::Format_RGB16);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) row[x] = static_cast<uint16_t>((x * 131 + y * 7919 + seed) & 0xFFFF);
    }
    return image;
}

// Fills the picture through its own Draw. The corner is the picture pixel at the part's (0, 0), so
// the image's origin belongs at -corner in that part; each call offers the whole image and the
// part takes its share.
void Put(WrappedPicture& picture, const QImage& image) {
    picture.Draw(picture.Rect(),
                 [&](QImage& part, QPoint corner) { CopyPixels(part, -corner, image, image.rect()); });
}

// Walks a's size, so b must be at least as large. pixel() gives colours rather than raw memory, so
// row padding does not count.
int Differences(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return n;
}

// A drawing into a picture at picture pixels, given as into(part, corner).
using Drawing = std::function<void(QImage& part, QPoint corner)>;

}  // namespace

class WrappedPictureTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void aRollMovesEveryPixelRoundTheEdges() {
        struct Case {
            int dx, dy;
        };
        // The last case is larger than the picture: 40 and -47 must act like 3 and -1, since 40 -
        // 37 = 3 and -47 + 46 = -1.
        const Case kCases[] = {{0, 0}, {5, 0}, {0, -7}, {-12, 9}, {kWidth + 3, -2 * kHeight - 1}};
        const QImage start = Pattern(kWidth, kHeight, 1);
        for (const Case& c : kCases) {
            WrappedPicture picture(QSize(kWidth, kHeight));
            Put(picture, start);
            // Rolled in two steps, so that the second one starts from a moved origin.
            picture.Roll(c.dx, 0);
            picture.Roll(0, c.dy);
            const QImage rolled = picture.Image();
            int wrong = 0;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    // In C++ the remainder of a negative number is negative, so the width is added
                    // and the remainder taken again. For dx = 5 and x = 0: -5 % 37 = -5, then 32,
                    // the column that went round the right edge.
                    const int fromX = ((x - c.dx) % kWidth + kWidth) % kWidth;
                    const int fromY = ((y - c.dy) % kHeight + kHeight) % kHeight;
                    wrong += rolled.pixel(x, y) != start.pixel(fromX, fromY) ? 1 : 0;
                }
            }
            QVERIFY2(wrong == 0,
                     qPrintable(QStringLiteral("roll %1,%2: %3 pixels").arg(c.dx).arg(c.dy).arg(wrong)));
        }
    }

    // Runs the same drawing twice, into the wrapped picture and into a plain copy of its pixels,
    // and compares the whole pictures, so a stray pixel outside the drawing counts as well.
    void drawingsAcrossTheSeamsLeaveWhatAPlainPictureGets() {
        const QImage sheet = Pattern(12, 10, 3);
        // White on each third diagonal: row 0 has it at columns 0, 3, 6 and 9, and the next row
        // one column to the left. The short runs start at different columns from row to row, so a
        // run cut at the wrong place shows.
        QImage maskPicture(12, 10, QImage::Format_RGB32);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 12; ++x)
                maskPicture.setPixel(x, y, (x + y) % 3 == 0 ? qRgb(255, 255, 255) : 0);
        }
        const QImage andMask = AndMaskOf(maskPicture);
        const SymbolRuns runs = BuildSymbolRuns(andMask, sheet, sheet.rect());
        QImage text(9, 6, QImage::Format_Grayscale8);
        // A new QImage is not cleared, so without this the pixels between the dots would be
        // random. The dots lie at (0,0), (2,2), (4,4), (6,0) and (8,2).
        text.fill(0);
        for (int x = 0; x < 9; x += 2) text.setPixel(x, x % 6, 255);
        struct Case {
            const char* name;
            QRect bounds;  // the pixels it may change
            Drawing draw;
        };
        // The seams lie at column 15 and row 9 once the picture is rolled below.
        const Case kCases[] = {
            {"fill", QRect(10, 4, 12, 12),
             [](QImage& p, QPoint c) { FillPixels(p, QRect(10, 4, 12, 12).translated(-c), 0x1234); }},
            {"or", QRect(9, 5, 12, 10),
             [&](QImage& p, QPoint c) { OrPixels(p, QPoint(9, 5) - c, sheet, sheet.rect()); }},
            {"masked", QRect(11, 3, 12, 10),
             [&](QImage& p, QPoint c) {
                 MaskedPixels(p, QPoint(11, 3) - c, runs, andMask, sheet, sheet.rect());
             }},
            {"masked past the left edge", QRect(-4, 6, 12, 10),
             [&](QImage& p, QPoint c) {
                 // Columns -4 to -1 lie off the picture and must be dropped, not come back at
                 // columns 33 to 36.
                 MaskedPixels(p, QPoint(-4, 6) - c, runs, andMask, sheet, sheet.rect());
             }},
            {"text", QRect(12, 7, 9, 6),
             [&](QImage& p, QPoint c) { PaintMask(p, QPoint(12, 7) - c, text, text.rect(), 0xFFFF); }},
            {"line", QRect(QPoint(2, 20), QPoint(33, 1)).normalized(),
             [](QImage& p, QPoint c) {
                 // Both ends move by the same corner, so each part draws its piece of one line,
                 // even with the ends outside it.
                 DrawPatternLine(p, QPoint(2, 20) - c, QPoint(33, 1) - c, 0xF800, 3, 3);
             }},
        };
        const QRect kClips[] = {QRect(0, 0, kWidth, kHeight), QRect(13, 2, 6, 14)};
        for (const Case& c : kCases) {
            for (const QRect& clip : kClips) {
                WrappedPicture picture(QSize(kWidth, kHeight));
                Put(picture, Pattern(kWidth, kHeight, 5));
                // Rolled after the fill, by 22 and 14, so the drawing starts from a moved origin;
                // the plain copy must be taken after this and before the drawing.
                picture.Roll(kWidth - 15, kHeight - 9);
                QImage plain = picture.Image();
                QImage plainClip = plain.copy(clip);
                // The cut-out's own edges act as the clip. With the clip at (13, 2) the fill
                // starts at (-3, 2) in the cut-out and covers its columns 0 to 5, rows 2 to 13.
                // Copied back, it leaves the rest of the plain picture as it was.
                c.draw(plainClip, clip.topLeft());
                CopyPixels(plain, clip.topLeft(), plainClip, plainClip.rect());
                picture.SetClip(clip);
                picture.Draw(c.bounds, c.draw);
                picture.ClearClip();
                const int wrong = Differences(picture.Image(), plain);
                QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 in %2 x %3: %4 pixels")
                                                    .arg(QLatin1String(c.name))
                                                    .arg(clip.width())
                                                    .arg(clip.height())
                                                    .arg(wrong)));
            }
        }
    }

    void aCopyOutAcrossTheSeamsTakesThePixelsInTheirPlaces() {
        WrappedPicture picture(QSize(kWidth, kHeight));
        Put(picture, Pattern(kWidth, kHeight, 9));
        picture.Roll(-20, 6);
        // The reference for the copies below; the roll test checks Image() itself against computed
        // positions.
        const QImage plain = picture.Image();
        // Past the picture's edges nothing is copied: the target keeps its pixels there.
        const QRect kFroms[] = {QRect(3, 2, 30, 18), QRect(-5, -3, 20, 12), QRect(30, 15, 12, 12)};
        for (const QRect& from : kFroms) {
            QImage target(from.size(), QImage::Format_RGB16);
            // A known value marks pixels nobody wrote. From (-5, -3) the first 5 columns and 3
            // rows must keep it; from (30, 15) the last 5 columns and 4 rows.
            target.fill(0x0821);
            QImage expected = target;
            CopyPixels(expected, QPoint(0, 0), plain, from);
            picture.CopyTo(target, QPoint(0, 0), from);
            QCOMPARE(Differences(target, expected), 0);
        }
    }
};

QTEST_MAIN(WrappedPictureTest)
#include "wrapped_picture_test.moc"
