// The banded picture against the raster operations done at once: random runs of fills, masked and
// ored symbols, text, copies within the picture in every direction (by more than a band), clips, lines
// and copies out leave the same pixels, in the picture and in the image copied to.

#include "platform/banded_picture.h"

#include <QTest>
#include <functional>
#include <vector>

#include "platform/raster_ops.h"
#include "platform/text_masks.h"

namespace {

constexpr int kWidth = 150;
constexpr int kHeight = 300;  // several bands

// A fixed seed gives the same drawings on each run, so the round number in a failure message is
// enough to repeat it. The draws follow one another, so an extra draw anywhere changes all that
// come after it.
struct Random {
    uint32_t seed;
    // The low eight bits are dropped because the low bits of such a generator repeat after a few
    // steps. n must be above zero, and the result lies in 0 to n - 1.
    int Below(int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    }
    // Both ends can come up: Between(-30, 160) is -30 + Below(191).
    int Between(int low, int high) { return low + Below(high - low + 1); }
    uint16_t Pixel() { return static_cast<uint16_t>(Below(0x10000)); }
};

// Calls `pixel` once for each place, row by row from the left, so a callback that draws random
// numbers gets them in a fixed order.
QImage Sixteen(int width, int height, const std::function<uint16_t(int, int)>& pixel) {
    QImage image(width, height, QImage::Format_RGB16);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) row[x] = pixel(x, y);
    }
    return image;
}

// The first differing pixel, or (-1, -1).
QPoint FirstDifference(const QImage& a, const QImage& b) {
    // Goes by the size of `a`, so `b` must be at least as large, and both must hold 16-bit pixels.
    // The topmost row with a difference is the one reported.
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const uint16_t*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const uint16_t*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (p[x] != q[x]) return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

// The same picture drawn at once, with a clip as a picture over the clip's pixels.
class DirectPicture {
  public:
    // clip_ is set from image_, which works because image_ is declared first. A new QImage has
    // undefined pixels, hence the fill; the comparisons expect the banded picture to start black
    // too.
    DirectPicture() : image_(kWidth, kHeight, QImage::Format_RGB16), clip_(image_.rect()) { image_.fill(0); }

    // Hands `op` an image laid over the clip's part of image_ and the offset that turns picture
    // coordinates into that image's. With the clip's corner at (10, 50) and 300 bytes to a row, it
    // starts at byte 50 * 300 + 10 * 2 = 15020, and picture point (12, 55) becomes (2, 5). What
    // the operation cuts at the image's edges is thus cut at the clip.
    template <typename Op>
    void Draw(Op op) {
        // Taken by reference: a copy would write into pixels of its own.
        QImage part =
            clip_.isEmpty()
                ? QImage()
                : QImage(image_.bits() + clip_.top() * image_.bytesPerLine() + clip_.left() * 2,
                         clip_.width(), clip_.height(), image_.bytesPerLine(), QImage::Format_RGB16);
        op(part, -clip_.topLeft());
    }

    QImage image_;
    // Must stay inside image_, because Draw works out an address from it without a check.
    QRect clip_;
};

}  // namespace

class BandedPictureTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each step goes to both pictures, to the banded one by its own call and to the direct one by
    // the plain raster operation through Draw.
    void drawingsInBandsLeaveWhatTheyLeaveAtOnce() {
        Random random{20260625u};
        const QImage sheet =
            Sixteen(40, 30, [&](int, int) { return random.Below(3) == 0 ? 0 : random.Pixel(); });
        // Transparent, copied and combined pixels (a black pixel copied, a lit one over what is there).
        const QImage mask = Sixteen(40, 30, [&](int x, int y) {
            // Only the 16-bit value 0 expands to full black here, so this test is exact.
            const bool black = sheet.pixel(x, y) == qRgb(0, 0, 0);
            return (black ? random.Below(4) != 0 : random.Below(5) == 0) ? uint16_t{0xFFFF} : uint16_t{0};
        });
        // The third rectangle runs to 45 by 35, past the 40 by 30 sheet, so reading beyond the
        // source's edge is tried as well.
        const QRect symbols[] = {QRect(0, 0, 20, 30), QRect(20, 5, 20, 25), QRect(30, 20, 15, 15)};
        std::vector<SymbolRuns> runs;
        // Built in the order of `symbols`, as one index picks both the runs and their rectangle
        // below.
        for (const QRect& r : symbols) runs.push_back(BuildSymbolRuns(mask, sheet, r));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        font.setStyleStrategy(QFont::NoAntialias);
        // Both pictures paint this one mask, so the font the system really supplies does not
        // affect the comparison.
        const TextMask text = RenderTextMask(font, QStringLiteral("Reno Hill"));

        for (int round = 0; round < 40; ++round) {
            BandedPicture banded(QSize(kWidth, kHeight));
            DirectPicture direct;
            QImage shownBanded(kWidth, kHeight, QImage::Format_RGB16);
            shownBanded.fill(0);
            QImage shownDirect = shownBanded.copy();
            // The steps so far, for the failure message.
            QStringList done;
            for (int step = 0; step < 60; ++step) {
                const QPoint at(random.Between(-30, kWidth + 10), random.Between(-40, kHeight + 10));
                // Out of 20: fill 3, masked 7, ored 2, text 2, move 3, and one each for clip, line
                // and copy out.
                const int pick = random.Below(20);
                if (pick < 3) {
                    const QRect r(at, QSize(random.Between(0, 120), random.Between(0, 200)));
                    const uint16_t pixel = random.Pixel();
                    banded.Fill(r, pixel);
                    direct.Draw([&](QImage& t, QPoint o) { FillPixels(t, r.translated(o), pixel); });
                    done << QStringLiteral("fill");
                } else if (pick < 10) {
                    const size_t k = static_cast<size_t>(random.Below(3));
                    banded.Masked(at, runs[k], mask, sheet, symbols[k]);
                    direct.Draw(
                        [&](QImage& t, QPoint o) { MaskedPixels(t, at + o, mask, sheet, symbols[k]); });
                    done << QStringLiteral("masked");
                } else if (pick < 12) {
                    const QRect& from = symbols[static_cast<size_t>(random.Below(3))];
                    banded.Ored(at, sheet, from);
                    direct.Draw([&](QImage& t, QPoint o) { OrPixels(t, at + o, sheet, from); });
                    done << QStringLiteral("ored");
                } else if (pick < 14) {
                    const uint16_t pixel = random.Pixel();
                    banded.Text(at, text, pixel);
                    // The mask's own corner is taken off here, while the banded call gets the bare
                    // point and has to do the same itself.
                    direct.Draw(
                        [&](QImage& t, QPoint o) { PaintMask(t, at + o - text.corner, text.mask, pixel); });
                    done << QStringLiteral("text");
                } else if (pick < 17) {
                    // Copies of most of the picture by up to a third of it, as the scrolls copy.
                    const QRect from(random.Between(-20, 40), random.Between(-20, 120),
                                     random.Between(60, 160), random.Between(100, 320));
                    // The shift goes either way on both axes, so source and target can overlap in
                    // any direction, and a copy in the wrong order would read pixels it had
                    // already overwritten.
                    const QPoint to =
                        from.topLeft() + QPoint(random.Between(-50, 50), random.Between(-110, 110));
                    banded.Move(from, to);
                    // The image passed in holds the clip's pixels alone, so the clip limits what
                    // is read as well as what is written.
                    direct.Draw([&](QImage& t, QPoint o) { MovePixels(t, from.translated(o), to + o); });
                    done << QStringLiteral("move %1,%2 %3x%4 to %5,%6")
                                .arg(from.x())
                                .arg(from.y())
                                .arg(from.width())
                                .arg(from.height())
                                .arg(to.x())
                                .arg(to.y());
                } else if (pick < 18) {
                    const QRect clip = random.Below(3) == 0
                                           ? QRect(0, 0, kWidth, kHeight)
                                           : QRect(at, QSize(random.Between(0, 100), random.Between(0, 150)));
                    banded.SetClip(clip);
                    // The banded picture gets the clip uncut, while here it is cut to the picture
                    // first to keep Draw's address valid. It may come out empty, and it holds
                    // until the next clip step.
                    direct.clip_ = clip.intersected(direct.image_.rect());
                    done << QStringLiteral("clip");
                } else if (pick < 19) {
                    const QPoint end(random.Between(-20, kWidth + 20), random.Between(-20, kHeight + 20));
                    banded.Line(at, end, 0x07E0, 3, 3);
                    direct.Draw(
                        [&](QImage& t, QPoint o) { DrawPatternLine(t, at + o, end + o, 0x07E0, 3, 3); });
                    done << QStringLiteral("line");
                } else {
                    const QRect from(at, QSize(random.Between(0, kWidth), random.Between(0, kHeight)));
                    banded.CopyTo(shownBanded, from);
                    // Reads image_ itself and not through Draw, since the clip does not limit
                    // copies out.
                    CopyPixels(shownDirect, QPoint(0, 0), direct.image_, from);
                    done << QStringLiteral("copy out %1,%2 %3x%4")
                                .arg(from.x())
                                .arg(from.y())
                                .arg(from.width())
                                .arg(from.height());
                    const QPoint shownDiffers = FirstDifference(shownBanded, shownDirect);
                    QVERIFY2(shownDiffers == QPoint(-1, -1),
                             qPrintable(QStringLiteral("round %1 at %2,%3 after %4")
                                            .arg(round)
                                            .arg(shownDiffers.x())
                                            .arg(shownDiffers.y())
                                            .arg(done.join(QStringLiteral(", ")))));
                }
            }
            const QPoint differs = FirstDifference(banded.Image(), direct.image_);
            QVERIFY2(differs == QPoint(-1, -1), qPrintable(QStringLiteral("round %1 at %2,%3 after %4")
                                                               .arg(round)
                                                               .arg(differs.x())
                                                               .arg(differs.y())
                                                               .arg(done.join(QStringLiteral(", ")))));
            // Compared once more, because drawings after the last copy out must not reach the
            // image copied to.
            QCOMPARE(FirstDifference(shownBanded, shownDirect), QPoint(-1, -1));
        }
    }
};

QTEST_MAIN(BandedPictureTest)
#include "banded_picture_test.moc"
