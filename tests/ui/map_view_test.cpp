// The map panel on one of the program folder's battles: shift scrolls leave the picture a full
// redraw gives, the image widget shows the map image pixel for pixel, held scroll buttons step from a
// timer until their release or the map's edge, the bars scroll, and the title picture is centred.

#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "mapview/map_image_widget.h"
#include "mapview/map_panel.h"
#include "mapview/map_view_ui.h"
#include "mapview/view_geometry.h"
#include "model/battle_state.h"
#include "model/hexes.h"
#include "platform/qt_symbol_bitmaps.h"
#include "ui/map_test_battle.h"

namespace {

const QString kGameDir = QStringLiteral(VARROWMARK_GAME_DIR);
const QSize kBuffer(1024 + 256, 768 + 256);

}  // namespace

class MapViewTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QVERIFY(CopyScenarios(kGameDir, folder_.path()));
        ProgramDir = PathOf(kGameDir);
        SetStartupState();
        InstallSymbolBitmaps(&bitmaps_);
        panel_ = std::make_unique<MapPanel>(bitmaps_, kBuffer);
        ui_ = std::make_unique<MapViewUi>(*panel_);
        InstallGameUi(ui_.get());
        QVERIFY(panel_->Surface().LoadPalette(kGameDir + QStringLiteral("/sysbmps/zelpal.bmp")));
        panel_->SetViewSize(kHeadlessViewWidth, kHeadlessViewHeight);
    }

    void cleanupTestCase() {
        InstallGameUi(nullptr);
        InstallSymbolBitmaps(nullptr);
        ui_.reset();
        panel_.reset();
    }

    // Before any battle the image holds the title picture, unscaled and centred on black.
    void theTitlePictureIsCentredOnBlack() {
        QImage title(kGameDir + QStringLiteral("/sysbmps/mgame.bmp"));
        QVERIFY(!title.isNull());
        const QImage shown =
            Visible(panel_->Surface().ViewImage(), QSize(kHeadlessViewWidth, kHeadlessViewHeight));
        const QPoint corner((kHeadlessViewWidth - title.width()) / 2,
                            (kHeadlessViewHeight - title.height()) / 2);
        QCOMPARE(shown.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(shown.pixel(kHeadlessViewWidth - 1, kHeadlessViewHeight - 1), qRgb(0, 0, 0));
        const QImage sixteen =
            title.convertToFormat(QImage::Format_RGB16).convertToFormat(QImage::Format_RGB32);
        for (const QPoint p : {QPoint(0, 0), QPoint(title.width() / 2, title.height() / 2),
                               QPoint(title.width() - 1, title.height() - 1)}) {
            QCOMPARE(shown.pixel(corner + p), sixteen.pixel(p));
        }
    }

    void aBattleIsShownFittedToTheMap() {
        QVERIFY(LoadTestBattle(folder_.path(), QStringLiteral("ZAR000.k7s")));
        QVERIFY(MapActive);
        QCOMPARE(ZoomLevel, 2);
        QCOMPARE(ViewTopLeftHex % 2, 0);
        QCOMPARE((ViewTopLeftHex / MapWidth) % 2, 0);
        QVERIFY(panel_->HorzBar().isEnabled());
        QCOMPARE(panel_->HorzBar().maximum(), panel_->View().horz.maximum);
        QCOMPARE(panel_->HorzBar().value(), ViewTopLeftHex % MapWidth);
    }

    // Each shift copies the kept picture and draws only the strip it uncovers, plus the text and units;
    // what the image then shows is what a full redraw shows.
    void shiftScrollsShowWhatAFullRedrawShows() {
        ElevationDisplayOn = false;
        MapTextOn = true;
        MapDisplay& display = panel_->Display();
        struct Run {
            int32_t row, col;
            const char* moves;  // r(ight), l(eft), u(p), d(own), two columns or rows each
        };
        // Through the middle of the map, then into and out of its top row and left column, where the
        // buffer's margins come and go.
        const Run kRuns[] = {{20, 30, "rdluullurdrd"}, {2, 4, "ullrddluurrd"}};
        for (const Run& run : kRuns) {
            ViewTopLeftHex = HexAt(run.row, run.col);
            display.RefreshMap();
            for (const char* m = run.moves; *m != '\0'; ++m) {
                const ScrollMove move = *m == 'r'   ? ScrollMove::Right
                                        : *m == 'l' ? ScrollMove::Left
                                        : *m == 'u' ? ScrollMove::Up
                                                    : ScrollMove::Down;
                display.ScrollMap(move, 1);
                display.BlitMapView();
                const QImage shifted = Shown();
                display.RefreshMap();
                QPoint first;
                const int differences = CountDifferences(shifted, Shown(), first);
                QVERIFY2(differences == 0,
                         qPrintable(QStringLiteral("%1 pixels differ after a shift '%2' to %3,%4, "
                                                   "the first at %5,%6")
                                        .arg(differences)
                                        .arg(QLatin1Char(*m))
                                        .arg(ViewTopLeftHex / MapWidth)
                                        .arg(ViewTopLeftHex % MapWidth)
                                        .arg(first.x())
                                        .arg(first.y())));
            }
        }
        ElevationDisplayOn = true;
    }

    // Held buttons step straight and diagonally (two shifts before one copy to the image), at every
    // zoom and in a larger view: each step shows what a full redraw shows. A hex redrawn alone
    // between the steps, as a move does, reaches the image too.
    void scrollStepsAtEveryZoomShowWhatAFullRedrawShows() {
        ElevationDisplayOn = false;
        MapTextOn = true;
        MapDisplay& display = panel_->Display();
        const QSize size(1024, 768);
        const int32_t kDirections[] = {2, 2, 8, 4, 6, 5, 7, 1, 3, 3, 8, 8, 2, 5, 5, 1, 7, 6};
        QString failure;
        for (int32_t zoom = 0; zoom <= 2 && failure.isEmpty(); ++zoom) {
            ZoomLevel = zoom;
            panel_->SetViewSize(size.width(), size.height());
            ViewTopLeftHex = HexAt(6, 6);
            display.RefreshMap();
            display.UpdateScrollBars();
            int step = 0;
            for (const int32_t direction : kDirections) {
                ++step;
                if (display.ScrollMapStep(direction) == 0) continue;
                const QImage stepped = Visible(panel_->Surface().ViewImage(), size);
                display.RedrawHex(ViewTopLeftHex + 3 * MapWidth + 3);
                display.BlitMapView();
                const ViewState& v = panel_->View();
                const QImage buffer = panel_->Surface().Buffer().copy(v.blitOffsetX, v.blitOffsetY,
                                                                      size.width(), size.height());
                QPoint first;
                int differences =
                    CountDifferences(Visible(panel_->Surface().ViewImage(), size), buffer, first);
                if (differences != 0) {
                    failure = QStringLiteral(
                                  "zoom %1, step %2: the image differs from the buffer in %3 pixels "
                                  "after a hex was redrawn, the first at %4,%5")
                                  .arg(zoom)
                                  .arg(step)
                                  .arg(differences)
                                  .arg(first.x())
                                  .arg(first.y());
                    break;
                }
                display.RefreshMap();
                differences = CountDifferences(stepped, Visible(panel_->Surface().ViewImage(), size), first);
                if (differences != 0) {
                    failure = QStringLiteral(
                                  "zoom %1, step %2 (direction %3): %4 pixels differ, the first at "
                                  "%5,%6")
                                  .arg(zoom)
                                  .arg(step)
                                  .arg(direction)
                                  .arg(differences)
                                  .arg(first.x())
                                  .arg(first.y());
                    break;
                }
            }
        }
        ZoomLevel = 2;
        panel_->SetViewSize(kHeadlessViewWidth, kHeadlessViewHeight);
        ElevationDisplayOn = true;
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void theImageWidgetShowsTheMapImagePixelForPixel() {
        panel_->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
        ViewTopLeftHex = HexAt(10, 20);
        panel_->Display().RefreshMap();
        const QImage grabbed = panel_->Image().grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(grabbed.size(), QSize(kHeadlessViewWidth, kHeadlessViewHeight));
        QPoint first;
        QCOMPARE(CountDifferences(grabbed, Shown(), first), 0);
    }

    // The press starts a timer: the step runs from the event loop, never inside the press.
    void aHeldButtonStepsUntilReleasedOrAtTheMapsEdge() {
        panel_->SetScrollButtonsEnabled(true);
        MapDisplay& display = panel_->Display();
        ViewTopLeftHex = HexAt(10, 20);
        display.UpdateScrollBars();
        QToolButton& right = panel_->ScrollButton(2);
        QTest::mousePress(&right, Qt::LeftButton);
        QVERIFY(panel_->ScrollButtonHeld());
        QCOMPARE(ViewTopLeftHex, HexAt(10, 20));
        QCoreApplication::processEvents();
        QVERIFY(ViewTopLeftHex > HexAt(10, 20));
        QTest::mouseRelease(&right, Qt::LeftButton);
        QVERIFY(!panel_->ScrollButtonHeld());
        const int32_t released = ViewTopLeftHex;
        QCoreApplication::processEvents();
        QCOMPARE(ViewTopLeftHex, released);

        // Held on: the steps end by themselves at the map's edge.
        QToolButton& down = panel_->ScrollButton(8);
        QTest::mousePress(&down, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!panel_->ScrollButtonHeld(), 5000);
        QTest::mouseRelease(&down, Qt::LeftButton);
        const ViewState& v = panel_->View();
        // The first even column and row at or past the bars' maxima.
        QCOMPARE(v.scrollCol, v.horz.maximum + v.horz.maximum % 2);
        QVERIFY(v.scrollRow >= v.vert.maximum && v.scrollRow <= v.vert.maximum + 1);
        QVERIFY(ViewTopLeftHex < HexCount);
        QCOMPARE(panel_->HorzBar().value(), v.horz.maximum);
        QCOMPARE(panel_->VertBar().value(), v.vert.maximum);
    }

    void draggingTheBarsScrollsTheMap() {
        ViewTopLeftHex = HexAt(10, 20);
        panel_->Display().UpdateScrollBars();
        panel_->HorzBar().setValue(21);  // one position: two columns
        QCOMPARE(ViewTopLeftHex, HexAt(10, 22));
        QCOMPARE(panel_->HorzBar().value(), 22);
        panel_->VertBar().setValue(5);  // five rows up, raised to six
        QCOMPARE(ViewTopLeftHex, HexAt(4, 22));
        QCOMPARE(panel_->VertBar().value(), 4);
        // The program's own updates move no map.
        ViewTopLeftHex = HexAt(2, 2);
        panel_->Display().UpdateScrollBars();
        QCOMPARE(ViewTopLeftHex, HexAt(2, 2));
        QCOMPARE(panel_->HorzBar().value(), 2);
    }

  private:
    QImage Shown() const {
        return Visible(panel_->Surface().ViewImage(), QSize(kHeadlessViewWidth, kHeadlessViewHeight));
    }

    static int32_t HexAt(int32_t row, int32_t col) { return row * MapWidth + col; }

    QTemporaryDir folder_;
    QtSymbolBitmaps bitmaps_;
    std::unique_ptr<MapPanel> panel_;
    std::unique_ptr<MapViewUi> ui_;
};

QTEST_MAIN(MapViewTest)
#include "map_view_test.moc"
