// The main window in a copy of the built program folder laid deep in a long folder path: every
// scenario set up through the set-up window and started, the computer's segments played on screen,
// the battle saved through the save dialog and loaded back through the open dialog.

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/paths.h"
#include "files/saved_game.h"
#include "files/scenario_file.h"
#include "mapview/map_image_widget.h"
#include "mapview/map_panel.h"
#include "mapview/qt_map_surface.h"
#include "model/battle_state.h"
#include "model/random.h"
#include "model/sounds.h"
#include "model/units.h"
#include "rules/battle_commands.h"
#include "ui/new_game_window.h"
#include "window_support/main_form_fixture.h"

namespace {

namespace fs = std::filesystem;

const QString kGameDir = QStringLiteral(VARROWMARK_GAME_DIR);

struct UnitPlace {
    int32_t hex, status, men;
    bool operator==(const UnitPlace&) const = default;
};

// What of the battle a save and a load must give back.
struct BattleMark {
    int32_t turn = 0, side = 0, hour = 0, minute = 0;
    std::vector<UnitPlace> units;
    bool operator==(const BattleMark&) const = default;
};

BattleMark MarkBattle() {
    BattleMark mark{Turn, SideToMove, ClockHour(), ClockMinute(), {}};
    for (int32_t u = 1; u <= UnitCount; ++u)
        mark.units.push_back({Units[u].hex, Units[u].status, Units[u].men});
    return mark;
}

int LitPixels(const QImage& image, QSize size) {
    const QImage shown = image.copy(QRect(QPoint(0, 0), size)).convertToFormat(QImage::Format_RGB32);
    int lit = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) lit += (shown.pixel(x, y) & 0xFFFFFF) != 0;
    return lit;
}

}  // namespace

class MainWindowBattlesTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder_;
    fs::path game_;

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        // A program folder far past 255 characters.
        fs::path deep = fs::path(QFile::encodeName(folder_.path()).constData());
        for (const char c : {'a', 'b', 'c'}) deep /= std::string(90, c);
        game_ = deep / "Varrowmark game folder";
        QVERIFY(game_.string().size() > 300);
        fs::create_directories(deep);
        QVERIFY(CopyFolder(kGameDir, QFile::decodeName(game_.string().c_str())));
        SetSeedClock([] { return int64_t{1'700'000'000}; });
    }

    void cleanupTestCase() { SetSeedClock({}); }

    void everyScenarioIsSetUpPlayedSavedAndLoadedBack() {
        struct Case {
            const char* disposition;  // the set-up window's choice of the cavalry's disposition
            const char* scenario;
        };
        const Case kCases[] = {{"CavDiv", "ZAR000.k7s"}, {"CavUnt", "ZAR001.k7s"}, {"Add2Cav", "ZAR002.k7s"}};
        MainFormFakes fakes;
        TMainForm form(fakes.Seams(game_, DisplayInfo{32, 1280, 1024}));
        form.resize(1200, 900);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(form.FirstActivationDone());
        QCOMPARE(ProgramDir, game_);

        for (const Case& c : kCases) {
            const QString trace = QString::fromLatin1(c.scenario);
            // The computer plays the war bands; the player the cavalry.
            QTimer::singleShot(0, &form.NewGameWindow(), [&form, &c] {
                TNewGame& setUp = form.NewGameWindow();
                for (const char* name : {"CmpSideA", c.disposition, "StartBtn"}) {
                    QTest::mouseClick(setUp.findChild<QWidget*>(QString::fromLatin1(name)), Qt::LeftButton);
                }
            });
            // A battle already on show is given up without saving.
            fakes.dialogs.answers = {2};
            const size_t soundsBefore = fakes.sound.played.size();
            form.NewBattleClick();
            QVERIFY2(MapActive && BattleRunning, qPrintable(trace));
            QCOMPARE(QString::fromStdString(ScenarioPath.filename().string()), trace);
            QCOMPARE(form.windowTitle(), QString::fromStdString("Varrowmark: " + BattleTitle));
            QCOMPARE(ComputerSide, kComputerSide1);

            // The player's segments end at once; the computer plays the war bands' in between.
            for (int i = 0; i < 2; ++i) {
                QCOMPARE(SideToMove, kSideCavalry);
                EndTurn();
                QVERIFY2(BattleRunning, qPrintable(trace));
            }
            int warBandSegments = 0;
            for (size_t i = soundsBefore; i < fakes.sound.played.size(); ++i) {
                warBandSegments += fakes.sound.played[i].file.filename() == SoundFileName(kSoundSide1Panel);
            }
            QVERIFY2(warBandSegments >= 2, qPrintable(trace));
            QVERIFY2(!fakes.waiter.waits.empty(), "the computer's segments are paced");
            MapPanel& map = form.Map();
            QVERIFY2(LitPixels(map.Surface().ViewImage(), map.Image().size()) > 10000, "the map is drawn");

            const fs::path saved = game_ / "saved games" / (std::string(c.scenario, 6) + ".gme");
            fakes.files.answers = {saved.string()};
            form.SaveGameAsClick();
            QVERIFY2(fs::exists(saved), qPrintable(trace));
            QCOMPARE(SaveGamePath, saved);
            const BattleMark atSave = MarkBattle();

            EndTurn();
            QVERIFY(MarkBattle() != atSave);
            fakes.dialogs.answers = {2};
            fakes.files.answers = {saved.string()};
            form.LoadSvdGameClick();
            QVERIFY2(MarkBattle() == atSave, qPrintable(trace));
            QVERIFY(MapActive && BattleRunning);
            QCOMPARE(NeedsSaveAs, 0);
        }
        QVERIFY(fakes.dialogs.systemMessages.empty());
    }
};

QTEST_MAIN(MainWindowBattlesTest)
#include "main_window_battles_test.moc"
