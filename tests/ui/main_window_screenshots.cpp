// Pictures of the real main window on a real X screen (run under xvfb-run by CTest at two screen
// sizes), grabbed from the screen as a player would see it: the title screen, the set-up window
// over it, and a battle at each zoom level. Written into <build>/screenshots/ for a person to look at.

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "mapview/map_image_widget.h"
#include "mapview/map_panel.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "ui/new_game_window.h"
#include "window_support/main_form_fixture.h"
#include "window_support/screenshots.h"

namespace {

const QString kGameDir = QStringLiteral(VARROWMARK_GAME_DIR);

}  // namespace

class MainWindowScreenshots : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void theTitleTheSetUpWindowAndABattleAtEachZoom() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString game = folder.path() + QStringLiteral("/game");
        QVERIFY(CopyFolder(kGameDir, game));
        SetSeedClock([] { return int64_t{1'700'000'000}; });

        MainFormFakes fakes;
        TMainForm form(
            fakes.Seams(std::filesystem::path(QFile::encodeName(game).constData()), ReadDisplayInfo()));
        // No window manager maximises it here: it takes the whole screen itself.
        form.setGeometry(QGuiApplication::primaryScreen()->geometry());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(form.FirstActivationDone());
        // Shown without a window manager, the first placement leaves room for a frame there is none of.
        form.setGeometry(QGuiApplication::primaryScreen()->geometry());
        QTRY_COMPARE(form.geometry(), QGuiApplication::primaryScreen()->geometry());
        QVERIFY(GrabScreen(QStringLiteral("1-title")));

        bool setUpShot = false;
        QTimer::singleShot(300, &form.NewGameWindow(), [&] {
            TNewGame& setUp = form.NewGameWindow();
            setUpShot = GrabScreen(QStringLiteral("2-set-up"));
            for (const char* name : {"CmpSideA", "StartBtn"}) {
                QTest::mouseClick(setUp.findChild<QWidget*>(QString::fromLatin1(name)), Qt::LeftButton);
            }
        });
        form.NewBattleClick();
        QVERIFY(setUpShot);
        QVERIFY(MapActive && BattleRunning);
        // The panels the battle's menus show, as they will look when the commands show them.
        for (const char* panel : {"UntPnl", "ScrPnl", "TrnPnl"}) {
            form.findChild<QWidget*>(QString::fromLatin1(panel))->show();
        }
        for (int32_t zoom = 2; zoom >= 0; --zoom) {
            Ui().SetZoomLevel(zoom);
            QVERIFY(GrabScreen(QStringLiteral("3-battle-zoom%1").arg(zoom)));
        }
        SetSeedClock({});
    }
};

QTEST_MAIN(MainWindowScreenshots)
#include "main_window_screenshots.moc"
