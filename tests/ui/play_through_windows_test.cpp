// A person playing through the real windows of a copy of the built program folder: every scenario
// set up through the set-up window with the computer playing the war bands, then in the cavalry's
// segment a unit selected, moved, firing and fighting by clicks on the map, a battalion order by its
// button, End Turn with the computer's segment on screen, Save Game As, Load Game and Exit with the
// save question. And every command that opens a window opens it and returns.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "files/paths.h"
#include "files/saved_game.h"
#include "files/scenario_file.h"
#include "mapview/map_image_widget.h"
#include "mapview/map_panel.h"
#include "mapview/view_geometry.h"
#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/units.h"
#include "rules/fire.h"
#include "rules/replay_log.h"
#include "rules/selection.h"
#include "ui/help_viewer.h"
#include "ui/main_commands.h"
#include "ui/map_mouse.h"
#include "ui/new_game_window.h"
#include "ui/play_battle_arrangement.h"
#include "window_support/main_form_fixture.h"

using namespace play_arrangement;

namespace {

namespace fs = std::filesystem;

const QString kGameDir = QStringLiteral(VARROWMARK_GAME_DIR);

struct UnitPlace {
    int32_t hex, status, men, menLost, ammo, shotsFired;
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
    for (int32_t u = 1; u <= UnitCount; ++u) {
        const UnitRecord& r = Units[u];
        mark.units.push_back({r.hex, r.status, r.men, r.menLost, r.ammo, r.shotsFired});
    }
    return mark;
}

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// A click that stops the test when the hex is not in view.
#define CLICK_HEX(...)                          \
    do {                                        \
        ClickHex(__VA_ARGS__);                  \
        if (QTest::currentTestFailed()) return; \
    } while (false)

class PlayThroughWindowsTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder_;
    fs::path game_;
    std::unique_ptr<MainFormFakes> fakes_;
    std::unique_ptr<TMainForm> form_;

    void Start() {
        form_.reset();
        fakes_ = std::make_unique<MainFormFakes>();
        form_ = std::make_unique<TMainForm>(fakes_->Seams(game_, DisplayInfo{32, 1280, 1024}));
        form_->resize(1200, 900);
        form_->show();
        if (!QTest::qWaitForWindowExposed(form_.get())) qWarning("the main window is not shown");
        QTRY_VERIFY_WITH_TIMEOUT(form_->FirstActivationDone(), 5000);
    }

    // A new battle through the set-up window: by default the computer plays the war bands, the person
    // the cavalry.
    void NewBattle(const char* disposition, const char* computer = "CmpSideA") {
        QTimer::singleShot(0, &form_->NewGameWindow(), [this, disposition, computer] {
            TNewGame& setUp = form_->NewGameWindow();
            for (const char* name : {computer, disposition, "StartBtn"}) {
                QWidget* control = setUp.findChild<QWidget*>(QString::fromLatin1(name));
                if (control == nullptr) qWarning("no control %s", name);
                QTest::mouseClick(control, Qt::LeftButton);
            }
        });
        form_->NewBattleClick();
    }

    MapImageWidget& Image() { return form_->Map().Image(); }
    ViewState& View() { return form_->Map().View(); }

    // The middle of the rectangle the hex owns in the map image; null outside the image.
    QPoint PointOf(int32_t hex) {
        const PixelPoint corner = HexToViewPixel(View(), hex);
        const QPoint at(corner.x + 2 + PitchX(View()) / 2, corner.y + 2 + PitchY(View()) / 2);
        if (!Image().rect().contains(at) || PixelToHex(View(), at.x(), at.y()) != hex) return {};
        return at;
    }
    bool InView(int32_t hex) { return !PointOf(hex).isNull(); }

    // The pointer moved onto the hex, then the left button clicked there.
    // With a cursor given, the pointer must show it over the hex before the click.
    void ClickHex(int32_t hex, std::optional<Qt::CursorShape> cursor = {}) {
        const QPoint at = PointOf(hex);
        QVERIFY2(!at.isNull(), qPrintable(QStringLiteral("hex %1 is not in view").arg(hex)));
        QTest::mouseMove(&Image(), at);
        QCOMPARE(PixelToHex(View(), MapMouseX, MapMouseY), hex);
        if (cursor) QCOMPARE(Image().cursor().shape(), *cursor);
        QTest::mouseClick(&Image(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // The nearest hex in view of the selected unit's range, away from the war bands.
    int32_t NearestRangeHex(int32_t unit) {
        int32_t best = NoHex;
        for (int32_t hex = 0; hex < HexCount; ++hex) {
            if (!IsFreeHex(hex) || Hexes[hex].moveMark == 0 || !InView(hex) ||
                !IsQuietHex(hex, kSideWarriors))
                continue;
            if (best == NoHex || HexRange(hex, Units[unit].hex) < HexRange(best, Units[unit].hex)) best = hex;
        }
        return best;
    }

    QAbstractButton* Button(const char* name) {
        QAbstractButton* button = form_->Commands().Button(name);
        if (button == nullptr) qWarning("no button %s", name);
        return button;
    }
    QAction* Action(const char* name) {
        QAction* action = form_->Commands().Action(name);
        if (action == nullptr) qWarning("no menu item %s", name);
        return action;
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QVERIFY(CopyFolder(kGameDir, folder_.path() + QStringLiteral("/game")));
        game_ = fs::path(QFile::encodeName(folder_.path()).constData()) / "game";
        SetSeedClock([] { return int64_t{1'700'000'000}; });
    }

    void cleanup() {
        form_.reset();
        fakes_.reset();
    }

    void cleanupTestCase() { SetSeedClock({}); }

    void aPersonPlaysEveryScenarioThroughTheWindows() {
        struct Case {
            const char* disposition;  // the set-up window's choice of the cavalry's disposition
            const char* scenario;
            bool fireByMenu;  // the fire mode entered by the Command menu's item, else the tool button
            bool exitSaves;   // Exit's question answered Yes, else No
        };
        const Case kCases[] = {{"CavDiv", "ZAR000.k7s", false, false},
                               {"CavUnt", "ZAR001.k7s", true, false},
                               {"Add2Cav", "ZAR002.k7s", false, true}};
        // Every scenario of the program folder is played.
        std::set<std::string> scenarios;
        for (const fs::directory_entry& e : fs::directory_iterator(game_ / "scenarios"))
            if (e.path().extension() == ".k7s") scenarios.insert(e.path().filename().string());
        QCOMPARE(scenarios.size(), std::size(kCases));

        for (const Case& c : kCases) {
            const QString trace = QString::fromLatin1(c.scenario);
            qInfo("%s", c.scenario);
            Start();
            if (QTest::currentTestFailed()) return;
            TMainForm& form = *form_;
            MainFormFakes& fakes = *fakes_;

            // The set-up window starts the battle; the computer's segment, if first, has played.
            NewBattle(c.disposition);
            QVERIFY2(MapActive && BattleRunning, qPrintable(trace));
            QCOMPARE(QString::fromStdString(ScenarioPath.filename().string()), trace);
            QCOMPARE(ComputerSide, kComputerSide1);
            QCOMPARE(SideToMove, kSideCavalry);
            QCOMPARE(ComputerMoving, 0);
            scenarios.erase(c.scenario);

            // Arranged in the state before the first click: a war band (encamped still) set down in
            // sight of a cavalry unit, in the line of fire it will have from a hex next to it, and
            // another band next to a second cavalry unit for the close combat.
            std::vector<int32_t> bands;
            for (int32_t u = 1; u <= UnitCount; ++u) {
                const UnitRecord& r = Units[u];
                if (r.side == kSideWarriors && IsUnitOnMap(u) && IsLiving(r)) bands.push_back(u);
            }
            QVERIFY2(bands.size() >= 2, qPrintable(trace));
            const int32_t target = bands[0], defender = bands[1];
            const FireSetUp fire = ArrangeFire(target);
            const int32_t firer = fire.firer, to = fire.moveTo;
            QVERIFY2(firer != 0, qPrintable(trace));
            int32_t fighter = 0;
            for (int32_t u = 1; u <= UnitCount && fighter == 0; ++u) {
                if (u != firer && IsCavalryMover(u) && CombatStrength(u) != 0 &&
                    IsQuietHex(Units[u].hex, kSideWarriors) && HexRange(Units[u].hex, Units[firer].hex) > 6 &&
                    HexRange(Units[u].hex, Units[target].hex) > 3 && HasFreeNeighbour(Units[u].hex))
                    fighter = u;
            }
            QVERIFY2(fighter != 0, qPrintable(trace));
            for (int32_t d = 1; d <= 6; ++d) {
                const int32_t n = NeighbourHex(d, Units[fighter].hex);
                if (IsFreeHex(n) && HexRange(n, Units[firer].hex) > 2) {
                    PlaceUnit(defender, n);
                    break;
                }
            }
            QCOMPARE(HexRange(Units[defender].hex, Units[fighter].hex), 1);
            ClearFireMarks();

            // Select: a click on the unit's hex, brought into view.
            CenterOnUnit(firer, false);
            SelectUnit(0, 0);  // the segment's first unit may be the firer: the click must select it
            CLICK_HEX(Units[firer].hex);
            QCOMPARE(SelectedUnit, firer);

            // Move: a click on a hex of its range.
            QVERIFY(Hexes[to].moveMark != 0);
            const int32_t pointsBefore = Units[firer].movePointsLeft;
            CLICK_HEX(to);
            QCOMPARE(Units[firer].hex, to);
            QVERIFY(Units[firer].movePointsLeft < pointsBefore);
            QCOMPARE(SelectedUnit, firer);

            // The firer selected again by clicks marks the band as its fire target.
            CenterOnUnit(fighter, false);
            CLICK_HEX(Units[fighter].hex);
            QCOMPARE(SelectedUnit, fighter);
            CenterOnUnit(firer, false);
            CLICK_HEX(Units[firer].hex);
            QCOMPARE(SelectedUnit, firer);
            QVERIFY(Units[target].fireMark != 0);
            QVERIFY(Button("SB_Missle")->isEnabled());

            // Fire: the Fire button or menu item, then a click on the marked band.
            if (c.fireByMenu) {
                QVERIFY(Action("MissleCom")->isEnabled());
                Action("MissleCom")->trigger();
            } else {
                QTest::mouseClick(Button("SB_Missle"), Qt::LeftButton);
            }
            QCOMPARE(TargetingMode, kTargetingFire);
            const int32_t shots = Units[firer].shotsFired;
            CLICK_HEX(Units[target].hex, Qt::CrossCursor);
            QCOMPARE(Units[firer].shotsFired, shots + 1);
            QVERIFY(ReplayLogCount > 0);
            const ReplayLogEntry& shot = ReplayLog[static_cast<size_t>(ReplayLogCount)];
            QCOMPARE(shot.unit, firer);
            QCOMPARE(shot.kind, int32_t{kReplayFire});
            QCOMPARE(shot.p2, target);
            QCOMPARE(shot.p3, Units[target].menLost);
            // The shot spent, the marks and the fire mode are gone, the firer still selected.
            QCOMPARE(Units[target].fireMark, 0);
            QCOMPARE(TargetingMode, kTargetingNone);
            QVERIFY(!Button("SB_Missle")->isEnabled());
            QCOMPARE(SelectedUnit, firer);
            QCOMPARE(TargetHex, NoHex);

            // Close combat: the second unit selected, then a click on the band next to it.
            CenterOnUnit(fighter, false);
            CLICK_HEX(Units[fighter].hex);
            QCOMPARE(SelectedUnit, fighter);
            const int32_t seenBefore = Units[defender].closeCombatSeen + Units[fighter].combatCount;
            const int32_t attackedBefore = Units[fighter].attacked;
            const int32_t lostBefore = Units[defender].menLost + Units[fighter].menLost;
            CLICK_HEX(Units[defender].hex, Qt::SplitVCursor);
            QVERIFY2(Units[defender].menLost + Units[fighter].menLost > lostBefore, qPrintable(trace));
            QCOMPARE(ReplayLog[static_cast<size_t>(ReplayLogCount)].kind, int32_t{kReplayCloseCombat});
            QVERIFY2(Units[fighter].attacked > attackedBefore, qPrintable(trace));
            QVERIFY(Units[defender].closeCombatSeen + Units[fighter].combatCount > seenBefore);

            // A battalion order by its button: the leader of the firer's battalion selected by a click,
            // its battalion fires at what it can reach.
            int32_t leader = Units[firer].commandingLeader;
            if (!IsUnitNumber(leader) || !IsCavalryMover(leader) || Units[leader].isLeader == 0) leader = 0;
            for (int32_t u = 1; u <= UnitCount && leader == 0; ++u)
                if (IsCavalryMover(u) && Units[u].isLeader != 0) leader = u;
            QVERIFY2(leader != 0, qPrintable(trace));
            CenterOnUnit(leader, false);
            CLICK_HEX(Units[leader].hex);
            QCOMPARE(SelectedUnit, leader);
            int32_t shotsBefore = 0;
            for (int32_t u = 1; u <= UnitCount; ++u) shotsBefore += Units[u].shotsFired;
            QAbstractButton* battalionFire = Button("SB_WngFir");
            QVERIFY(battalionFire->isEnabled());
            QTest::mouseClick(battalionFire, Qt::LeftButton);
            int32_t shotsAfter = 0;
            for (int32_t u = 1; u <= UnitCount; ++u) shotsAfter += Units[u].shotsFired;
            QVERIFY2(shotsAfter > shotsBefore, qPrintable(trace));
            QVERIFY(!Button("SB_Missle")->isEnabled());
            QVERIFY(BattleRunning);

            // End Turn: the computer plays the war bands' segment on screen, then the cavalry's turn.
            const int32_t turn = Turn;
            const size_t waitsBefore = fakes.waiter.waits.size();
            QTest::mouseClick(Button("SB_EndTrn"), Qt::LeftButton);
            QCOMPARE(Turn, turn + 1);
            QCOMPARE(SideToMove, kSideCavalry);
            QCOMPARE(ComputerMoving, 0);
            QVERIFY2(BattleRunning, qPrintable(trace));
            QVERIFY2(fakes.waiter.waits.size() > waitsBefore, "the computer's segment is paced");
            // The person's controls are back for the new segment.
            QVERIFY(form.findChild<QWidget*>(QStringLiteral("SB_Pnl"))->isEnabled());
            QVERIFY(Button("SB_EndTrn")->isEnabled());
            // The person plays on: a unit selected and moved by clicks in the new segment.
            int32_t mover = 0;
            for (int32_t u = 1; u <= UnitCount && mover == 0; ++u)
                if (IsCavalryMover(u) && IsQuietHex(Units[u].hex, kSideWarriors)) mover = u;
            QVERIFY2(mover != 0, qPrintable(trace));
            CenterOnUnit(mover, false);
            SelectUnit(0, 0);
            CLICK_HEX(Units[mover].hex);
            QCOMPARE(SelectedUnit, mover);
            const int32_t next = NearestRangeHex(mover);
            QVERIFY2(next != NoHex, qPrintable(trace));
            CLICK_HEX(next);
            QCOMPARE(Units[mover].hex, next);

            // Save Game As, then a turn more, then Load Game brings the save back.
            const fs::path saved = game_ / "saved games" / (std::string(c.scenario, 6) + "-play.gme");
            fakes.files.answers = {saved.string()};
            QVERIFY(Action("SaveGameAs")->isEnabled());
            Action("SaveGameAs")->trigger();
            QVERIFY2(fs::exists(saved), qPrintable(trace));
            QCOMPARE(SaveGamePath, saved);
            QCOMPARE(NeedsSaveAs, 0);
            const BattleMark atSave = MarkBattle();
            QTest::mouseClick(Button("SB_EndTrn"), Qt::LeftButton);
            QVERIFY(MarkBattle() != atSave);
            fakes.dialogs.answers = {2};
            fakes.files.answers = {saved.string()};
            Action("LoadSvdGame")->trigger();
            QVERIFY2(MarkBattle() == atSave, qPrintable(trace));
            QVERIFY(MapActive && BattleRunning);
            QCOMPARE(form.windowTitle(), QString::fromStdString("Varrowmark: " + BattleTitle));
            QVERIFY(Button("SB_EndTrn")->isEnabled());
            // Saved again, the loaded battle gives the same file.
            const fs::path again = game_ / "saved games" / (std::string(c.scenario, 6) + "-again.gme");
            fakes.files.answers = {again.string()};
            Action("SaveGameAs")->trigger();
            QVERIFY2(FileText(again) == FileText(saved), qPrintable(trace));

            // The loaded battle plays on: End Turn, the computer's segment, the cavalry's next turn.
            const size_t waitsAtLoad = fakes.waiter.waits.size();
            QTest::mouseClick(Button("SB_EndTrn"), Qt::LeftButton);
            QCOMPARE(Turn, atSave.turn + 1);
            QCOMPARE(SideToMove, kSideCavalry);
            QVERIFY2(fakes.waiter.waits.size() > waitsAtLoad, "the computer's segment is paced");
            QCOMPARE(NeedsSaveAs, 0);

            // Exit: Cancel keeps the window; No closes it without a save, Yes after saving the battle
            // to the file it was last saved as.
            const size_t boxes = fakes.dialogs.msgBoxes.size();
            fakes.dialogs.answers = {3};
            Action("Exit1")->trigger();
            QVERIFY(form.isVisible());
            QVERIFY(!form.Closing());
            fs::remove(again);
            fakes.dialogs.answers = {c.exitSaves ? 1 : 2};
            Action("Exit1")->trigger();
            QCOMPARE(fs::exists(again), c.exitSaves);
            // The file Exit wrote holds the later turn.
            if (c.exitSaves) QVERIFY(FileText(again) != FileText(saved));
            QVERIFY(fakes.files.answers.empty());
            QCOMPARE(fakes.dialogs.msgBoxes.size(), boxes + 2);
            QCOMPARE(fakes.dialogs.msgBoxes.back(), std::string("Save Battle In Progress?|3 13 0 116"));
            QVERIFY(form.Closing());
            QVERIFY(!form.isVisible());
            QVERIFY(fakes.dialogs.systemMessages.empty());
        }
        QVERIFY(scenarios.empty());
    }

    // The other way round: the person plays the war bands, still in their camps, and the computer the
    // cavalry. A click on an encamped band selects nothing; the camps' fire (the one order a side with
    // no unit to select has) stays on; End Turn plays the cavalry's segment.
    void thePersonMayPlayTheWarBands() {
        Start();
        NewBattle("CavDiv", "CmpSideB");
        QVERIFY(MapActive && BattleRunning);
        QCOMPARE(ComputerSide, kComputerSide2);
        QCOMPARE(SideToMove, kSideWarriors);
        int32_t band = 0;
        for (int32_t u = 1; u <= UnitCount && band == 0; ++u)
            if (Units[u].side == kSideWarriors && IsUnitOnMap(u) && Units[u].readiness < kReadinessActive)
                band = u;
        QVERIFY(band != 0);
        CenterOnUnit(band, false);
        CLICK_HEX(Units[band].hex);
        QCOMPARE(SelectedUnit, 0);
        // The click refuses the band: nothing is selected that would turn the order off.
        QAbstractButton* campFire = Button("SB_WngFir");
        QVERIFY(campFire->isEnabled());
        QTest::mouseClick(campFire, Qt::LeftButton);
        QVERIFY(BattleRunning);
        const int32_t turn = Turn;
        const size_t waits = fakes_->waiter.waits.size();
        QVERIFY(Button("SB_EndTrn")->isEnabled());
        QTest::mouseClick(Button("SB_EndTrn"), Qt::LeftButton);
        QVERIFY2(fakes_->waiter.waits.size() > waits, "the computer's segment is paced");
        QCOMPARE(SideToMove, kSideWarriors);
        QCOMPARE(Turn, turn + 1);
        QVERIFY(BattleRunning);
        QVERIFY(fakes_->dialogs.systemMessages.empty());
    }

    // Each command that opens a window opens it over the main window and returns when it is closed.
    void everyCommandThatOpensAWindowOpensIt() {
        struct Case {
            const char* command;
            bool button;         // a tool button, else a menu item
            const char* window;  // the object name of the window opened; "" the turn report's seam
            const char* type;    // its class
            int helpTab = 0;     // the help's tab shown: 0 the contents, 1 the keyword search
        };
        const Case kCases[] = {
            {"BtlRpt", false, "BattleReport", "TBattleReport"},
            {"SB_Report", true, "BattleReport", "TBattleReport"},
            {"TurnReport", false, "", ""},
            {"StandOrd", false, "StandingOrders", "TStandingOrders"},
            {"WestOB", false, "FactionOB", "TFactionOB"},
            {"EastOB", false, "FactionOB", "TFactionOB"},
            {"SetMessageDelay1", false, "MesDelay", "TMesDelay"},
            {"AboutOLTIIMapBuilder1", false, "AboutMBld", "TAboutMBld"},
            {"HelpIndex", false, "HelpViewer", "THelpViewer"},
            {"KeyWord1", false, "HelpViewer", "THelpViewer", 1},
        };
        Start();
        NewBattle("CavDiv");
        QVERIFY(MapActive && BattleRunning);
        const BattleMark before = MarkBattle();

        for (const Case& c : kCases) {
            const QString trace = QString::fromLatin1(c.command);
            QString seenName, seenType;
            QTimer watch;
            watch.setInterval(10);
            connect(&watch, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal == nullptr || modal == form_.get()) return;
                seenName = modal->objectName();
                seenType = QString::fromLatin1(modal->metaObject()->className());
                // The game's forms close only with a result, as their buttons give it.
                if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    dialog->done(1);
                } else {
                    modal->close();
                }
            });
            watch.start();
            const size_t turnReports = fakes_->reports.turnReports.size();
            if (c.button) {
                QAbstractButton* button = Button(c.command);
                QVERIFY2(button != nullptr && button->isEnabled(), qPrintable(trace));
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                QAction* action = Action(c.command);
                QVERIFY2(action != nullptr && action->isEnabled(), qPrintable(trace));
                action->trigger();
            }
            watch.stop();
            if (c.window[0] == 0) {
                QCOMPARE(fakes_->reports.turnReports.size(), turnReports + 1);
            } else if (std::string(c.type) == "THelpViewer") {
                // The help stays open beside the game.
                auto* help = form_->findChild<THelpViewer*>(QString::fromLatin1(c.window));
                QVERIFY2(help != nullptr && help->isVisible(), qPrintable(trace));
                QVERIFY(!help->isModal());
                QVERIFY(help->Document().read);
                QCOMPARE(help->findChild<QTabWidget*>(QStringLiteral("Tabs"))->currentIndex(), c.helpTab);
                help->close();
            } else {
                QCOMPARE(seenName, QString::fromLatin1(c.window));
                QCOMPARE(seenType, QString::fromLatin1(c.type));
            }
            QVERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable(trace));
            QVERIFY(!form_->CommandRunning());
            QVERIFY2(MapActive && BattleRunning, qPrintable(trace));
        }
        QVERIFY(MarkBattle() == before);
    }
};

QTEST_MAIN(PlayThroughWindowsTest)
#include "play_through_windows_test.moc"
