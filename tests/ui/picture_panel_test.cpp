// The picture panel: a plain panel without a picture, the three ways of painting one, the frames
// and the caption over the picture.

#include "ui/picture_panel.h"

#include <QPainter>
#include <QTest>

#include "platform/pictures.h"
#include "ui/ui_pictures.h"

namespace {

// Stands in for a panel whose repaints must be counted, so a test can tell whether a setter
// painted at once, later or not at all.
class CountingPanel : public TMy_Panel {
  public:
    int paints = 0;

  protected:
    // The count goes up before the event is handed on, and the base class still does the painting,
    // so the panel behaves as it would without the counter.
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        TMy_Panel::paintEvent(event);
    }
};

// A picture whose every pixel tells where it is: red = x * 10, green = y * 10.
QImage Gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // qRgb keeps the low eight bits of each channel, so column 26 gives 260 - 256 = 4. Values
        // repeat only after 128 columns or rows, which keeps the pixels of the small test pictures
        // distinct.
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 10, y * 10, 77));
    }
    return image;
}

// Renders the panel through grab, which needs no visible window, and converts to RGB32 so that
// pixels compare directly with opaque qRgb values.
QImage Drawn(TMy_Panel& panel) {
    return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Without a bevel the whole rectangle belongs to the picture or the colour. The blue of 200
// differs from the 77 in Gradient, so background can't pass for a picture pixel.
void Plain(TMy_Panel& panel, int width, int height) {
    panel.resize(width, height);
    panel.SetBevelOuter(TBevelCut::bvNone);
    panel.SetColor(QColor(0, 0, 200));
}

}  // namespace

// Qt Test runs each private slot as a test of its own. The slots build their own panels and share
// no members, so none depends on what another left behind.
class PicturePanelTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The windows' artwork is built into the program, each picture at its size.
    void theWindowsPicturesAreThere() {
        struct Case {
            const char* name;
            QSize size;
        };
        const Case kCases[] = {{"texture", {96, 96}},         {"banner_strip", {489, 28}},
                               {"setup_picture", {201, 100}}, {"report_banner", {450, 65}},
                               {"about_picture", {153, 345}}, {"victory_draw", {450, 65}}};
        for (const Case& c : kCases) QCOMPARE(UiPicture(QLatin1String(c.name)).size(), c.size);
        QCOMPARE(LoadPictureFile(std::filesystem::path(VARROWMARK_GAME_DIR) / "sysbmps" / "mgame.bmp").size(),
                 QSize(600, 420));
    }

    // A picture that cannot be had leaves the panel plain, and a black panel then draws black.
    void aMissingPictureDrawsBlack() {
        // All three loaders report failure by a null image: an unknown name, an absent file and an
        // absent resource.
        const QImage missing = UiPicture(QStringLiteral("no_such_picture"));
        QVERIFY(missing.isNull());
        QVERIFY(
            LoadPictureFile(std::filesystem::path(VARROWMARK_GAME_DIR) / "sysbmps" / "none.bmp").isNull());
        QVERIFY(LoadSvgPicture(QStringLiteral(":/ui/none.svg")).isNull());
        TMy_Panel panel;
        panel.resize(30, 20);
        panel.SetColor(Qt::black);
        panel.SetBevelOuter(TBevelCut::bvNone);
        // The null image is passed on deliberately: setting it must act like having no picture,
        // leaving only the panel's colour.
        panel.Set_Picture(missing);
        const QImage drawn = Drawn(panel);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 30; ++x) QCOMPARE(drawn.pixel(x, y), qRgb(0, 0, 0));
        }
    }

    void startsAsAnEmptyTilingPanel() {
        TMy_Panel panel;
        QVERIFY(panel.Picture().isNull());
        QCOMPARE(panel.Picture_Draw(), TPictureKind::kTile);
    }

    void withoutAPictureItIsAPlainPanel() {
        TMy_Panel panel;
        panel.resize(40, 20);
        panel.SetCaption(QStringLiteral("Hi"));
        const QImage tiled = Drawn(panel);
        // The first drawing used the starting kind, tiling. The other two kinds must give the same
        // image, caption included, since the kind matters only when there is a picture.
        for (TPictureKind kind : {TPictureKind::kStrech, TPictureKind::kCenter}) {
            panel.SetPictureKind(kind);
            QCOMPARE(Drawn(panel), tiled);
        }
        QCOMPARE(tiled.pixel(20, 1), QColor(192, 192, 192).rgb());  // the panel's own colour inside
        QCOMPARE(tiled.pixel(0, 0), qRgb(255, 255, 255));           // a raised bevel
        // The last pixel of the 40 by 20 panel, where the raised bevel shows its shadow.
        QCOMPARE(tiled.pixel(39, 19), qRgb(128, 128, 128));
    }

    void tilesFromTheTopLeftCutAtTheEdges() {
        struct Case {
            int pictureWidth, pictureHeight, panelWidth, panelHeight;
        };
        const Case kCases[] = {{3, 4, 10, 9}, {1, 1, 5, 5}, {12, 15, 7, 6} /* larger: drawn once */};
        for (const Case& c : kCases) {
            TMy_Panel panel;
            Plain(panel, c.panelWidth, c.panelHeight);
            const QImage picture = Gradient(c.pictureWidth, c.pictureHeight);
            panel.Set_Picture(picture);
            const QImage drawn = Drawn(panel);
            for (int y = 0; y < c.panelHeight; ++y) {
                for (int x = 0; x < c.panelWidth; ++x) {
                    // The remainder gives the expected tile pixel: with a 3 by 4 picture, panel
                    // pixel (7, 5) must equal picture pixel (1, 1). For the 12 by 15 picture in a
                    // 7 by 6 panel the remainder never wraps, so only its top left part is
                    // expected.
                    QCOMPARE(drawn.pixel(x, y), picture.pixel(x % c.pictureWidth, y % c.pictureHeight));
                }
            }
        }
    }

    void stretchesOverThePanel() {
        QImage picture(2, 1, QImage::Format_RGB32);
        picture.setPixel(0, 0, qRgb(255, 0, 0));
        picture.setPixel(1, 0, qRgb(0, 255, 0));
        TMy_Panel panel;
        Plain(panel, 40, 12);
        panel.Set_Picture(picture);
        panel.SetPictureKind(TPictureKind::kStrech);
        const QImage drawn = Drawn(panel);
        // Each source pixel covers 20 of the 40 columns. The samples lie near the outer edges,
        // away from the seam at column 20 where scaling could blend the colours, and rows 1 and 10
        // show that the height is filled too.
        QCOMPARE(drawn.pixel(2, 1), qRgb(255, 0, 0));
        QCOMPARE(drawn.pixel(2, 10), qRgb(255, 0, 0));
        QCOMPARE(drawn.pixel(37, 6), qRgb(0, 255, 0));
    }

    void centresOnTheColour() {
        struct Case {
            int pictureWidth, pictureHeight, panelWidth, panelHeight, left, top;
        };
        // Halves truncated toward zero: a larger picture is drawn with a negative offset.
        const Case kCases[] = {{4, 4, 10, 10, 3, 3}, {5, 3, 10, 10, 2, 3}, {20, 17, 10, 10, -5, -3}};
        for (const Case& c : kCases) {
            TMy_Panel panel;
            Plain(panel, c.panelWidth, c.panelHeight);
            const QImage picture = Gradient(c.pictureWidth, c.pictureHeight);
            panel.Set_Picture(picture);
            panel.SetPictureKind(TPictureKind::kCenter);
            const QImage drawn = Drawn(panel);
            for (int y = 0; y < c.panelHeight; ++y) {
                for (int x = 0; x < c.panelWidth; ++x) {
                    // Turns a panel pixel into picture coordinates. For the 20 by 17 picture, (10
                    // - 17) / 2 truncates to -3, so panel pixel (0, 0) shows picture pixel (5, 3);
                    // where the point falls outside the picture, the panel's colour is expected.
                    const QPoint at(x - c.left, y - c.top);
                    const QRgb want = picture.rect().contains(at) ? picture.pixel(at) : qRgb(0, 0, 200);
                    QCOMPARE(drawn.pixel(x, y), want);
                }
            }
        }
    }

    void settingTheSameKindDoesNotRepaint() {
        CountingPanel panel;
        panel.resize(20, 20);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Paints still pending from the showing must be handled before the count is taken, or they
        // would be mistaken for repaints caused by the setter.
        QCoreApplication::processEvents();
        const int before = panel.paints;
        // Tiling is already the starting kind, so this call changes nothing.
        panel.SetPictureKind(TPictureKind::kTile);
        QCOMPARE(panel.paints, before);
        panel.SetPictureKind(TPictureKind::kCenter);  // repainted at once, without the event loop
        QCOMPARE(panel.paints, before + 1);
        QCOMPARE(panel.Picture_Draw(), TPictureKind::kCenter);
    }

    // Outer bevel, border in the panel's colour, inner bevel, each shrinking the rectangle inward.
    void framesAreDrawnInward() {
        TMy_Panel panel;
        panel.resize(30, 30);
        panel.SetColor(QColor(10, 20, 30));
        panel.Set_Picture(Gradient(30, 30));
        panel.SetBevelOuter(TBevelCut::bvLowered);
        panel.SetBevelWidth(2);
        panel.SetBorderWidth(1);
        panel.SetBevelInner(TBevelCut::bvRaised);
        const QImage drawn = Drawn(panel);
        const QRgb shadow = qRgb(128, 128, 128);
        const QRgb highlight = qRgb(255, 255, 255);
        // The outer bevel is two pixels wide, so rings 0 and 1 are checked on all four sides.
        // Position 10 along each side keeps clear of the corners, where light and dark edges meet.
        for (int ring : {0, 1}) {
            QCOMPARE(drawn.pixel(10, ring), shadow);  // lowered: shadow at the top
            QCOMPARE(drawn.pixel(ring, 10), shadow);
            QCOMPARE(drawn.pixel(10, 29 - ring), highlight);  // highlight at the bottom
            QCOMPARE(drawn.pixel(29 - ring, 10), highlight);
        }
        QCOMPARE(drawn.pixel(10, 2), qRgb(10, 20, 30));  // the border
        QCOMPARE(drawn.pixel(27, 10), qRgb(10, 20, 30));
        QCOMPARE(drawn.pixel(10, 3), highlight);  // raised inner bevel
        QCOMPARE(drawn.pixel(10, 26), shadow);
        QCOMPARE(drawn.pixel(15, 15), Gradient(30, 30).pixel(15, 15));  // the picture inside
        // The frames take 2 + 1 + 2 = 5 pixels on each side, which leaves 30 - 10 = 20 in each
        // direction.
        QCOMPARE(panel.CaptionArea(), QRect(5, 5, 20, 20));
    }

    // The caption lies over the picture with no background, centred in the area inside the frames,
    // and placed by its alignment.
    void captionIsDrawnOverThePicture() {
        QImage picture(8, 8, QImage::Format_RGB32);
        // Black under a white caption: inside the bevel, any pixel that isn't black must come from
        // the letters.
        picture.fill(qRgb(0, 0, 0));
        TMy_Panel panel;
        panel.resize(200, 40);
        panel.Set_Picture(picture);
        panel.SetBevelOuter(TBevelCut::bvRaised);
        panel.SetBevelWidth(4);
        panel.SetFontColor(Qt::white);
        QFont font;
        // A size in pixels keeps the text height independent of the screen's resolution setting.
        font.setPixelSize(12);
        panel.setFont(font);
        panel.SetCaption(QStringLiteral("WWWW"));

        int lefts[3] = {0, 0, 0};
        int index = 0;
        for (Qt::Alignment alignment : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}) {
            panel.SetAlignment(alignment);
            const QImage drawn = Drawn(panel);
            // The limits start beyond the 200 by 40 panel, so the first letter pixel replaces them
            // all. If no letter is drawn, they stay crossed, the counting loops below don't run
            // and the check on between fails.
            int top = 99, bottom = -1, left = 999, right = -1;
            for (int y = 0; y < 40; ++y) {
                for (int x = 0; x < 200; ++x) {
                    // Skips the four pixel bevel, whose light and dark edges would otherwise count
                    // as letters, and the bare picture.
                    if (x < 4 || y < 4 || x >= 196 || y >= 36 || drawn.pixel(x, y) == qRgb(0, 0, 0)) continue;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            // No background behind the letters: the picture shows between their strokes.
            int between = 0;
            for (int y = top; y <= bottom; ++y) {
                for (int x = left; x <= right; ++x) between += drawn.pixel(x, y) == qRgb(0, 0, 0);
            }
            QVERIFY(between > 0);
            QVERIFY(bottom >= top);
            QVERIFY(std::abs((top + bottom) / 2 - 20) <= 3);  // vertically in the middle
            lefts[index++] = left;
            // The area inside the bevel spans columns 4 to 195. Two pixels of slack at either end
            // allow for the space a font leaves beside its letters.
            if (alignment == Qt::AlignLeft) QVERIFY(left <= 6);
            if (alignment == Qt::AlignRight) QVERIFY(right >= 193);
        }
        // The loop filled the array in the order left, centre, right, so the left edges must
        // strictly increase.
        QVERIFY(lefts[0] < lefts[1] && lefts[1] < lefts[2]);
    }
};

// Creates the application object that widgets need before any test runs.
QTEST_MAIN(PicturePanelTest)
#include "picture_panel_test.moc"
