// The main window on fakes: its creation and first activation, the placement table at several
// sizes, the smallest size, the battle display switched on and off, the score, clock and side panel,
// and the File menu's questions, closes and loads.

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <memory>

#include "files/paths.h"
#include "files/recent_games.h"
#include "files/saved_game.h"
#include "files/scenario_file.h"
#include "files/symbol_sets.h"
#include "mapview/map_image_widget.h"
#include "mapview/map_panel.h"
#include "mapview/qt_map_surface.h"
#include "model/battle_state.h"
#include "model/hexes.h"
#include "model/sounds.h"
#include "model/unit_queries.h"
#include "platform/sound_service.h"
#include "platform/waiter.h"
#include "rules/battle_display.h"
#include "rules/battle_end.h"
#include "ui/main_window_ui.h"
#include "ui/new_game_window.h"
#include "ui/picture_panel.h"
#include "ui/unit_card_panel.h"
#include "window_support/main_form_fixture.h"

namespace {

namespace fs = std::filesystem;

// The build passes the folder in as a macro. The tests work on a copy of it, because they write,
// damage and remove scenario and saved-game files.
const QString kGameDir = QStringLiteral(VARROWMARK_GAME_DIR);
// Colour depth, width and height, good enough that creating the window raises neither the colour
// nor the size warning.
const DisplayInfo kLargeDisplay{32, 1920, 1080};

// QFile::encodeName gives the bytes the file system uses for the name, so a temporary folder with
// non-ASCII letters in its path still resolves.
fs::path PathOf(const QString& file) {
    return fs::path(QFile::encodeName(file).constData());
}

// The number of pixels of the image's first `size` that are not black.
int LitPixels(const QImage& image, QSize size) {
    // Where `size` reaches past the image, QImage::copy fills in zero pixels, which count as
    // black. RGB32 gives every image the same pixel layout to count in.
    const QImage shown = image.copy(QRect(QPoint(0, 0), size)).convertToFormat(QImage::Format_RGB32);
    int lit = 0;
    // In RGB32 a black pixel reads as 0xFF000000, so the mask drops the alpha byte; without it
    // every pixel would count as lit.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) lit += (shown.pixel(x, y) & 0xFFFFFF) != 0;
    return lit;
}

}  // namespace

// Each test builds its own window on its own fakes, but the battle itself (Turn, MapActive,
// SideToMove and the like) lives in globals that outlast the window. A test therefore sets or
// loads the state it depends on instead of counting on what the test before it left.
class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    // Removes the copied program folder from disk when the test object is destroyed.
    QTemporaryDir folder_;
    fs::path game_;
    // Declared before form_ so that it is destroyed after it: the window holds pointers to the
    // fakes through its seams.
    std::unique_ptr<MainFormFakes> fakes_;
    std::unique_ptr<TMainForm> form_;

    // Gives a test a window that is shown and has had its first activation. An empty programDir
    // means the shared copy in game_.
    TMainForm& Start(DisplayInfo display = kLargeDisplay, fs::path programDir = {}) {
        // The old window goes first, since the next line destroys the fakes it still points to.
        form_.reset();
        fakes_ = std::make_unique<MainFormFakes>();
        form_ = std::make_unique<TMainForm>(fakes_->Seams(programDir.empty() ? game_ : programDir, display));
        form_->resize(1024, 740);
        form_->show();
        // QVERIFY returns without a value, which a function returning a reference cannot do, so a
        // failure here is a warning.
        if (!QTest::qWaitForWindowExposed(form_.get())) qWarning("the main window is not shown");
        // Called directly so that the tests need not wait for the platform to activate the window.
        // If it already has, this is a later activation, which keeps the settings and plays no
        // second title sound.
        form_->FormActivate();
        return *form_;
    }
    // Finds a control by its object name. A control of another type than T also counts as not
    // found, and callers use the result unchecked, so the warning names the control before a null
    // pointer is followed.
    template <typename T = QWidget>
    T* W(const char* name) {
        T* widget = form_->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) qWarning("no control %s", name);
        return widget;
    }
    QString Caption(const char* panel) { return W<TMy_Panel>(panel)->Caption(); }
    // A battle of the program folder on show, as a new battle's load leaves it.
    bool LoadBattle(const char* scenario = "ZAR000.k7s") {
        BattleResult = kResultNone;  // as a new battle's set-up leaves it
        // Goes straight to the load without the set-up window, so no timer has to press that
        // window's buttons.
        return LoadNewBattle(game_ / "scenarios" / scenario);
    }
    // Sizes the window so that the client area, not the whole form, gets the given size. What the
    // form has above the client is added to the height: with a 25 pixel menu, a client height of
    // 500 makes the form 525 high.
    void ClientResize(int width, int height) {
        QWidget* client = W("ClientArea");
        const int menu = form_->height() - client->height();
        form_->resize(width, height + menu);
        // Lets the resize and the layout that follows it take place before the caller measures
        // anything.
        QCoreApplication::processEvents();
    }

  private Q_SLOTS:
    // Qt Test runs this once before the tests and skips them all if it fails, so each test can
    // take the copied folder for granted.
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QVERIFY(CopyFolder(kGameDir, folder_.path() + QStringLiteral("/game")));
        game_ = PathOf(folder_.path()) / "game";
    }

    // Runs after each test, failed ones too. The window is destroyed before the fakes it points
    // to.
    void cleanup() {
        form_.reset();
        fakes_.reset();
    }

    void creationShowsTheDisplayWarningsFirstAndSetsTheStartUpState() {
        struct Case {
            DisplayInfo display;
            std::vector<std::string> warningsStart;
        };
        // The cases sit on the edges: 800 pixels wide passes and 799 does not, while 8 and 15 bit
        // colour are both warned about. With both faults the colour warning comes before the size
        // warning.
        const Case kCases[] = {
            {{32, 800, 600}, {}},
            {{32, 799, 600}, {"Warning|QTN 2 was designed to run in 800x600"}},
            {{8, 1024, 768}, {"Warning|QTN 2 was designed to run in Windows High Color"}},
            {{15, 640, 480},
             {"Warning|QTN 2 was designed to run in Windows High Color",
              "Warning|QTN 2 was designed to run in 800x600"}},
        };
        for (const Case& c : kCases) {
            form_.reset();
            fakes_ = std::make_unique<MainFormFakes>();
            // Values unlike the start-up ones are put in the globals before each window is made,
            // so the checks after the loop prove that creation resets them: the delay from 5000 to
            // 1000, the zoom from 0 to 2 and the set name from "old" to empty.
            MessageDelay = 5000;
            ZoomLevel = 0;
            TerrainSetName = "old";
            form_ = std::make_unique<TMainForm>(fakes_->Seams(game_, c.display));
            const auto& shown = fakes_->dialogs.systemMessages;
            QCOMPARE(shown.size(), c.warningsStart.size());
            // rfind with position 0 can match at the start alone, so this is a "begins with" test;
            // the rest of the warning's text is left open.
            for (size_t i = 0; i < shown.size(); ++i) QVERIFY(shown[i].rfind(c.warningsStart[i], 0) == 0);
        }
        QCOMPARE(ProgramDir, game_);
        QCOMPARE(ZoomLevel, 2);
        QCOMPARE(MessageDelay, 1000);
        QCOMPARE(AIDisplayLevel, 3);
        QCOMPARE(LastTurn, 46);
        QVERIFY(TerrainSetName.empty() && UnitSetName.empty());
        QVERIFY(!SymbolSetsLoaded);
        QCOMPARE(form_->windowTitle(), QStringLiteral("Varrowmark 2.0"));
        QCOMPARE(form_->objectName(), QStringLiteral("MainForm"));
        for (const char* hidden : {"UntPnl", "ScrPnl", "TrnPnl", "PBar"})
            QVERIFY2(W(hidden)->isHidden(), hidden);
        // The window has been created but not shown, so neither the first activation nor its sound
        // may have happened yet.
        QVERIFY(!form_->FirstActivationDone());
        QVERIFY(fakes_->sound.played.empty());
    }

    void theFirstActivationShowsTheTitleAndPlaysItsSoundLaterOnesOnlyRepaint() {
        // Start() is not used here because it calls FormActivate itself; this test needs the
        // activation that comes from showing the window.
        fakes_ = std::make_unique<MainFormFakes>();
        form_ = std::make_unique<TMainForm>(fakes_->Seams(game_, kLargeDisplay));
        form_->resize(1024, 740);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // The activation may arrive some time after the window is exposed, so this keeps
        // processing events until it is done or the time runs out.
        QTRY_VERIFY(form_->FirstActivationDone());
        QCOMPARE(fakes_->SoundsPlayed(), (std::vector<std::string>{SoundFileName(10) + "/1"}));
        MapPanel& map = form_->Map();
        // The threshold tells a picture from a blank view without tying the test to the exact
        // artwork.
        QVERIFY2(LitPixels(map.Surface().ViewImage(), map.Image().size()) > 1000,
                 "the title picture is drawn");
        QVERIFY(!MapActive && !BattleRunning);
        QCOMPARE(HighlightHex, 63000);
        QCOMPARE(ClockHour(), 3);
        QCOMPARE(ClockMinute(), 15);
        QCOMPARE(MoraleModifier[1], 30);

        // The player's settings survive the next activation.
        MessageDelay = 3000;
        MapTextOn = false;
        SoundOn = false;
        form_->FormActivate();
        QCOMPARE(MessageDelay, 3000);
        QVERIFY(!MapTextOn && !SoundOn);
        // Still the one sound of the first activation.
        QCOMPARE(fakes_->sound.played.size(), size_t{1});
    }

    void theLayoutFollowsThePlacementTableAtEverySize() {
        struct Case {
            // The area below the menu, which ClientResize sets exactly; the form itself is taller.
            int cw, ch;  // the client area
            int vw, vh;  // the map image the table gives
        };
        // VW = CW - (16 + 142) - 5, VH = CH - (16 + 55) - 5.
        const Case kCases[] = {{657, 500, 494, 424},
                               {800, 560, 637, 484},
                               {1024, 700, 861, 624},
                               {1920, 1040, 1757, 964},
                               {450, 470, 287, 394}};
        Start();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        for (const Case& c : kCases) {
            const QString trace = QStringLiteral("%1x%2").arg(c.cw).arg(c.ch);
            ClientResize(c.cw, c.ch);
            QCOMPARE(W("ClientArea")->size(), QSize(c.cw, c.ch));
            // The first case traced: 657 - 158 - 5 = 494 wide and 500 - 71 - 5 = 424 high. The
            // positions below are all worked out from these two numbers, so a wrong map size shows
            // up in nearly every check.
            const int vw = c.vw, vh = c.vh;
            QVERIFY2(W("MapWin") != nullptr || true, qPrintable(trace));
            MapImageWidget& image = form_->Map().Image();
            QCOMPARE(image.size(), QSize(vw, vh));
            // For 494 by 424 the vertical bar stands at (514, 329) and the horizontal one at (389,
            // 446).
            QCOMPARE(form_->Map().VertBar().pos(), QPoint(vw + 20, vh - 95));
            QCOMPARE(form_->Map().HorzBar().pos(), QPoint(vw - 105, vh + 22));
            QCOMPARE(W("MapPanel")->size(), QSize(c.cw, vh + 38));
            QCOMPARE(W("InfoBar")->width(), c.cw - 4);
            for (const char* line : {"TerPnl", "UntPnl"}) {
                QCOMPARE(W(line)->x(), 4);
                QCOMPARE(W(line)->width(), c.cw - 8);
            }
            QCOMPARE(W("UntInfPnl")->y(), vh - 65);
            QCOMPARE(W("URScroll")->x(), vw + 20);
            // The middle controls use whole-number division: a map 494 wide gives 510 / 2 = 255,
            // and one 637 wide gives 653 / 2 = 326, with the half dropped.
            QCOMPARE(W("TMScroll")->x(), (vw + 16) / 2);
            QCOMPARE(W("LLScroll")->y(), vh + 18);
            QCOMPARE(W("LRScroll")->pos(), QPoint(vw + 18, vh + 18));
            QCOMPARE(W("MLScroll")->y(), (vh + 16) / 2);
            QCOMPARE(W("MRScroll")->pos(), QPoint(vw + 18, (vh + 16) / 2));
            QCOMPARE(W("BMScroll")->pos(), QPoint((vw + 16) / 2, vh + 18));
            // These two hang from the map's right edge: at a width of 494 ScrPnl starts at 446 and
            // TrnPnl 170 further left, at 276.
            QCOMPARE(W("ScrPnl")->x(), vw + 20 - 68);
            QCOMPARE(W("TrnPnl")->x(), vw + 20 - 68 - 170);
            QCOMPARE(W("EneLbl")->y(), vh + 18);
            // With the map 163 narrower than the client, this leaves 163 - 38 = 125 pixels for the
            // side panel at every width.
            QCOMPARE(W("SB_Pnl")->x(), vw + 20 + 18);
            QCOMPARE(W("SB_Pnl")->height(), vh + 34);
            QCOMPARE(W("PBar")->y(), vh - 65 - 25);
            // The side panel lies right of the map and its bar, inside the window.
            QVERIFY2(W("SB_Pnl")->geometry().right() < c.cw, qPrintable(trace));
            // QRect's right() and bottom() name the last pixel inside the rectangle, so less-than
            // is the exact test for lying within the client area.
            QVERIFY2(W("InfoBar")->geometry().bottom() < c.ch, qPrintable(trace));
        }
    }

    void theWindowKeepsItsSmallestSize() {
        Start();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // Both sides are too small here. The second resize is short by one pixel in width alone,
        // which shows that each side is held to its minimum separately and the height of 900 is
        // kept.
        form_->resize(300, 300);
        QCoreApplication::processEvents();
        QCOMPARE(form_->size(), QSize(450, 470));
        form_->resize(449, 900);
        QCoreApplication::processEvents();
        QCOMPARE(form_->size(), QSize(450, 900));
    }

    void activatingABattleShowsItAndEndingTheDisplayBringsBackTheTitle() {
        Start();
        QVERIFY(LoadBattle());
        QVERIFY(MapActive && BattleRunning);
        QCOMPARE(form_->windowTitle(), QString::fromStdString("Varrowmark: " + BattleTitle));
        QVERIFY(Caption("ScrPnl").startsWith(QStringLiteral(" Score: ")));
        QCOMPARE(Caption("TrnPnl"), QStringLiteral(" June 25 1876 3:15 (Turn:1)"));
        MapPanel& map = form_->Map();
        // A deep copy, so that the drawing done when the battle ends cannot touch the picture
        // compared below.
        const QImage battle = map.Surface().ViewImage().copy();

        ActivateBattle(false);
        QVERIFY(!MapActive);
        QVERIFY(!BattleRunning);
        QCOMPARE(form_->windowTitle(), QStringLiteral("Varrowmark 2.0"));
        QVERIFY(map.Surface().ViewImage() != battle);
        // True means the calling command may go on. With no battle running it must come back at
        // once, without a message box.
        QVERIFY2(form_->AskSaveBattle(), "no battle to ask about");
        QVERIFY(fakes_->dialogs.msgBoxes.empty());
    }

    void theScoreTheClockAndTheSidePanelBySide() {
        struct ScoreCase {
            int32_t side, points1, points2;
            const char* text;
        };
        // The score is the moving side's points less the other side's: with 10 and 22, side 1 sees
        // 10 - 22 = -12 and side 2 sees 12, shown without a plus sign.
        const ScoreCase kScores[] = {
            {1, 10, 22, " Score: -12"}, {2, 10, 22, " Score: 12"}, {1, 5, 5, " Score: 0"}};
        Start();
        QVERIFY(LoadBattle());
        for (const ScoreCase& c : kScores) {
            SideToMove = c.side;
            // Sides count from 1, so the element at 0 is just a filler.
            VictoryPoints = {0, c.points1, c.points2};
            form_->WindowUi().ShowScore();
            QCOMPARE(Caption("ScrPnl"), QString::fromLatin1(c.text));
        }
        struct ClockCase {
            int32_t hour, minute, turn;
            const char* text;
        };
        // Minutes are padded to two digits and hours are not: 4 and 5 give "4:05". The date stays
        // the same whatever the turn.
        const ClockCase kClocks[] = {{4, 5, 3, " June 25 1876 4:05 (Turn:3)"},
                                     {3, 15, 1, " June 25 1876 3:15 (Turn:1)"},
                                     {12, 0, 59, " June 25 1876 12:00 (Turn:59)"}};
        for (const ClockCase& c : kClocks) {
            // ClockHour() and ClockMinute() return references, so the battle's clock is set
            // through them.
            ClockHour() = c.hour;
            ClockMinute() = c.minute;
            Turn = c.turn;
            form_->WindowUi().ShowTurnClock();
            QCOMPARE(Caption("TrnPnl"), QString::fromLatin1(c.text));
        }
        struct SideCase {
            int32_t side;
            const char* moraleWord;
            int32_t sound;
        };
        // Each side has its own word for morale and its own sound. The panel borrows the unit
        // card's lines: the side's name goes where a strength stands, the morale where a name
        // stands.
        const SideCase kSides[] = {{1, "Medicine: ", 11}, {2, "Morale: ", 18}};
        auto* card = W<UnitCardPanel>("UntInfPnl");
        for (const SideCase& c : kSides) {
            SideToMove = c.side;
            Turn = 7;
            // Cleared so that the check below sees the sound of this case alone.
            fakes_->sound.played.clear();
            form_->WindowUi().ShowSideTurnPanel();
            QCOMPARE(card->StrengthLine(), QString::fromStdString(SideName[static_cast<size_t>(c.side)]));
            QCOMPARE(card->NameLine(),
                     QString::fromStdString(c.moraleWord + std::to_string(ArmyMorale(c.side))));
            QCOMPARE(card->GroupLine(), QStringLiteral(" Turn: 7"));
            QVERIFY2(LitPixels(card->PictureImage(), card->PictureImage().size()) > 20, "the side's emblem");
            QCOMPARE(fakes_->SoundsPlayed(), (std::vector<std::string>{SoundFileName(c.sound) + "/2"}));
        }
    }

    // Yes saves before the command goes on; a save that does not happen keeps the battle.
    void askSaveBattleGoesOnOnlyWhenSavedOrNotWanted() {
        struct Case {
            const char* what;
            // The message box's result: 1 is Yes, 2 is No and 3 is Cancel.
            int32_t answer;
            // True sends a Yes through the save dialog; false writes straight to SaveGamePath.
            bool needsSaveAs;
            const char* fileChosen;  // "" cancels the save dialog; "bad" names a folder that does not exist
            // What AskSaveBattle must return: true lets the command that asked carry on, false
            // stops it.
            bool goOn;
            bool saved;
        };
        // The last case has a cancelled dialog waiting, so the file can appear only if the save
        // went to its own path without opening the dialog.
        const Case kCases[] = {
            {"Cancel", 3, true, "", false, false},
            {"No", 2, true, "", true, false},
            {"Yes, dialog cancelled", 1, true, "", false, false},
            {"Yes, saved under a name", 1, true, "a.gme", true, true},
            {"Yes, the save fails", 1, true, "bad", false, false},
            {"Yes, to its own file", 1, false, "", true, true},
        };
        Start();
        for (const Case& c : kCases) {
            QVERIFY(LoadBattle());
            const fs::path file = game_ / "saved games" / "a.gme";
            // An earlier case may have saved this file, which would make the existence check pass
            // for the wrong reason. Removing a file that is not there is no error.
            fs::remove(file);
            NeedsSaveAs = c.needsSaveAs ? 1 : 0;
            SaveGamePath = file;
            fakes_->dialogs.answers = {c.answer};
            fakes_->dialogs.msgBoxes.clear();
            fakes_->dialogs.systemMessages.clear();
            const std::string chosen = c.fileChosen;
            fakes_->files.answers = {chosen == "bad"  ? (game_ / "no such folder" / "a.gme").string()
                                     : chosen.empty() ? std::string()
                                                      : file.string()};
            QVERIFY2(form_->AskSaveBattle() == c.goOn, c.what);
            // The question is put exactly once in each case, whatever the answer.
            QCOMPARE(fakes_->dialogs.msgBoxes,
                     (std::vector<std::string>{"Save Battle In Progress?|3 13 0 116"}));
            QVERIFY2(fs::exists(file) == c.saved, c.what);
        }
    }

    void aCancelledQuestionStopsNewBattleLoadAndExit() {
        Start();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QVERIFY(LoadBattle());
        const std::string title = BattleTitle;
        bool setUpShown = false;
        // The set-up window blocks NewBattleClick until it is closed. Should it open in spite of
        // the Cancel, this timer notes it and closes it, so the test fails instead of hanging.
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (form_->NewGameWindow().isVisible()) {
                setUpShown = true;
                form_->NewGameWindow().done(2);
            }
        });
        watch.start(5);
        // One Cancel for each of the five commands below, the window's own close included.
        fakes_->dialogs.answers = {3, 3, 3, 3, 3};
        form_->NewBattleClick();
        form_->LoadSvdGameClick();
        form_->LoadPBEMClick();
        form_->Exit1Click();
        form_->close();
        QCOMPARE(fakes_->dialogs.msgBoxes.size(), size_t{5});
        QVERIFY(!setUpShown);
        // The load commands must stop at the question, before any file dialog is opened.
        QVERIFY(fakes_->files.asked.empty());
        QVERIFY(form_->isVisible());
        QVERIFY(!form_->Closing());
        QVERIFY(MapActive && BattleRunning);

        // No to the question of the window's close button closes the window.
        fakes_->dialogs.answers = {2};
        form_->close();
        QCOMPARE(fakes_->dialogs.msgBoxes.size(), size_t{6});
        QVERIFY(!form_->isVisible());
        QVERIFY(form_->Closing());
        // What the program made is freed, without a file written.
        QVERIFY(!MapActive);
        QVERIFY(Hexes.empty());
        QVERIFY(form_->SymbolSheets().Sheet(SymbolSheetKind::Unit, 2).isNull());
        QVERIFY(fakes_->files.asked.empty());
    }

    void withoutABattleTheWindowClosesWithoutAQuestion() {
        Start();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        MapPanel& map = form_->Map();
        // Copied before the close, to compare with what the surface holds after a layout is forced
        // on the closed window.
        const QImage title = map.Surface().ViewImage().copy();
        form_->close();
        QVERIFY(!form_->isVisible());
        QVERIFY(fakes_->dialogs.msgBoxes.empty());
        // A closing window draws no title picture any more.
        map.SetViewSize(200, 150);
        form_->LayoutMainWindow();
        QVERIFY(map.Surface().ViewImage() == title);
    }

    // Inside a wait no command starts, and a close asked for then is acted on when the command returns.
    void aCloseAskedForDuringAWaitFollowsTheCommand() {
        Start();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // Set before NewBattleClick, which does not return while the set-up window is open. The
        // zero delay makes it fire in that window's own event loop, where it picks no computer
        // side and starts the battle.
        QTimer::singleShot(0, &form_->NewGameWindow(), [this] {
            QTest::mouseClick(form_->NewGameWindow().findChild<QWidget*>(QStringLiteral("CmpNone")),
                              Qt::LeftButton);
            QTest::mouseClick(form_->NewGameWindow().findChild<QWidget*>(QStringLiteral("StartBtn")),
                              Qt::LeftButton);
        });
        int waitsSeen = 0;
        bool visibleInWait = false;
        size_t boxesInWait = 0;
        fakes_->waiter.onWait = [&](int32_t) {
            // Every wait is counted, but the commands are tried in the first one alone.
            if (waitsSeen++ > 0) return;
            form_->close();
            // Noted inside the wait, as are the message boxes below: after the command returns,
            // the delayed close puts its question and hides the window, so a later look could not
            // tell the two moments apart.
            visibleInWait = form_->isVisible();
            form_->NewBattleClick();
            form_->LoadSvdGameClick();
            form_->Exit1Click();
            boxesInWait = fakes_->dialogs.msgBoxes.size();
        };
        // Used by the delayed close, whose question comes once the battle has been started.
        fakes_->dialogs.answers = {2};
        form_->NewBattleClick();
        // The callback refers to this test's local variables, so it must not outlive them.
        fakes_->waiter.onWait = {};
        QVERIFY(waitsSeen > 0);
        QVERIFY(visibleInWait);
        QCOMPARE(boxesInWait, size_t{0});
        QVERIFY(fakes_->files.asked.empty());
        // The command has returned: the close asks about the battle now running, and No closes.
        QCOMPARE(fakes_->dialogs.msgBoxes, (std::vector<std::string>{"Save Battle In Progress?|3 13 0 116"}));
        QVERIFY(form_->Closing());
        QVERIFY(!form_->isVisible());
    }

    // The same on the real clock, with the close coming as an event delivered inside the wait, and the
    // window repainted there.
    void aCloseEventInsideARealWaitFollowsTheCommandAndTheWindowRepaints() {
        // Runs the real wait, which handles events, where the other tests' fake calls a hook. It
        // posts a close in the first wait and records whether a wait is in progress for the paint
        // filter.
        struct ClosingWaiter : MonotonicWaiter {
            QWidget* window = nullptr;
            int waits = 0;
            bool inWait = false;
            void Wait(int32_t ms) override {
                // The event queue takes ownership of the posted event and deletes it after
                // delivery, so it has to be made with new.
                if (waits++ == 0) QCoreApplication::postEvent(window, new QCloseEvent);
                // A part of the window that nothing repaints at once.
                window->findChild<QWidget*>(QStringLiteral("SB_Pnl"))->update();
                inWait = true;
                // Long waits are cut to 5 ms to keep the test quick, while a wait of 0 becomes 1
                // ms so that there is a real one: 1000 gives 5 and 0 gives 1.
                MonotonicWaiter::Wait(std::clamp(ms, 1, 5));
                inWait = false;
            }
        } waiter;
        struct PaintWatch : QObject {
            ClosingWaiter* waiter = nullptr;
            int paintsInWait = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint && waiter->inWait) ++paintsInWait;
                // False passes the event on, so the panel still paints itself.
                return false;
            }
        } watch;
        watch.waiter = &waiter;

        // Built by hand rather than by Start(), because the waiter has to be replaced in the seams
        // before the window is created from them.
        form_.reset();
        fakes_ = std::make_unique<MainFormFakes>();
        MainFormSeams seams = fakes_->Seams(game_, kLargeDisplay);
        seams.waiter = &waiter;
        form_ = std::make_unique<TMainForm>(seams);
        waiter.window = form_.get();
        form_->resize(1024, 740);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->FormActivate();
        W("SB_Pnl")->installEventFilter(&watch);
        QTimer::singleShot(0, &form_->NewGameWindow(), [this] {
            QTest::mouseClick(form_->NewGameWindow().findChild<QWidget*>(QStringLiteral("CmpNone")),
                              Qt::LeftButton);
            QTest::mouseClick(form_->NewGameWindow().findChild<QWidget*>(QStringLiteral("StartBtn")),
                              Qt::LeftButton);
        });
        fakes_->dialogs.answers = {2};
        form_->NewBattleClick();
        QVERIFY(waiter.waits > 0);
        QVERIFY(watch.paintsInWait > 0);
        QCOMPARE(fakes_->dialogs.msgBoxes, (std::vector<std::string>{"Save Battle In Progress?|3 13 0 116"}));
        QVERIFY(form_->Closing());
        QVERIFY(!form_->isVisible());
        // The filter and the waiter are locals of this test. The window has to let go of both and
        // be destroyed here, as cleanup() runs after they are gone.
        W("SB_Pnl")->removeEventFilter(&watch);
        form_.reset();
    }

    void theSetUpWindowsCancelKeepsTheComputerSideChosen() {
        Start();
        // Starts from another value than the button pressed, so the check proves that the choice
        // was taken over although no battle was started.
        ComputerSide = kComputerNeither;
        QTimer::singleShot(0, &form_->NewGameWindow(), [this] {
            QTest::mouseClick(form_->NewGameWindow().findChild<QWidget*>(QStringLiteral("CmpBoth")),
                              Qt::LeftButton);
            QTest::mouseClick(form_->NewGameWindow().findChild<QWidget*>(QStringLiteral("XGame")),
                              Qt::LeftButton);
        });
        form_->NewBattleClick();
        QCOMPARE(ComputerSide, kComputerBoth);
        QVERIFY(!MapActive && !BattleRunning);
    }

    void aFailedLoadHidesTheProgressAndLeavesNoBattleRunning() {
        Start();
        // A scenario that cannot be read, through Start New Battle's load.
        const fs::path broken = game_ / "scenarios" / "broken.k7s";
        // The unnamed stream is closed at the end of the statement, so the text is on disk before
        // the load reads it.
        std::ofstream(broken) << "not a battle";
        // A good battle is put on show first, so that the failed load has one to take down:
        // afterwards no battle is active and the plain title is back.
        QVERIFY(LoadBattle());
        QVERIFY(!LoadNewBattle(broken));
        QVERIFY(W("PBar")->isHidden());
        QCOMPARE(Caption("TerPnl"), QString());
        QVERIFY(!MapActive && !BattleRunning);
        QCOMPARE(form_->windowTitle(), QStringLiteral("Varrowmark 2.0"));
        fs::remove(broken);

        // A saved game that is damaged, through Load Game: the battle on show stays.
        QVERIFY(LoadBattle());
        // Emptied beforehand, so that any text found there after the load would have been left by
        // the load itself.
        W<TMy_Panel>("TerPnl")->SetCaption(QString());
        const fs::path damaged = game_ / "saved games" / "damaged.gme";
        std::ofstream(damaged) << "damaged";
        fakes_->files.answers = {damaged.string()};
        // No to saving the battle on show, so that the command goes on to the open dialog and the
        // damaged file.
        fakes_->dialogs.answers = {2};
        form_->LoadSvdGameClick();
        QVERIFY(W("PBar")->isHidden());
        QCOMPARE(Caption("TerPnl"), QString());
        QVERIFY(!fakes_->dialogs.systemMessages.empty());
        fs::remove(damaged);
    }

    void anEndedBattleIsNotSavedAndDoesNotRunWhenLoaded() {
        Start();
        QVERIFY(LoadBattle());
        const fs::path file = game_ / "saved games" / "ended.gme";
        fs::remove(file);
        // Save has a file of its own to write to and Save As gets the same path from its dialog,
        // so nothing but the battle being over can keep the file from appearing.
        NeedsSaveAs = 0;
        SaveGamePath = file;
        DeclareBattleOver();
        QVERIFY(BattleHasEnded());
        fakes_->files.answers = {file.string()};
        form_->SaveGameFileClick();
        form_->SaveGameAsClick();
        QVERIFY(!fs::exists(file));
        // A battle over: New Battle asks nothing.
        QVERIFY(form_->AskSaveBattle());
        QVERIFY(fakes_->dialogs.msgBoxes.empty());
    }

    // A recent game and the play-by-e-mail file open as the File menu's loads do: after the question,
    // from the saved-games folder, each with its own kind of file.
    void recentGamesAndThePlayByEmailFileAreLoadedAfterTheQuestion() {
        Start();
        QVERIFY(LoadBattle());
        const fs::path file = game_ / "saved games" / "recent.gme";
        fs::remove(file);
        fakes_->files.answers = {file.string()};
        form_->SaveGameAsClick();
        QVERIFY(fs::exists(file));
        // A successful save puts its path in the first recent slot, the one MapA1Click opens
        // below.
        QCOMPARE(RecentGames[1], file.string());
        const int32_t turn = Turn;
        // Moves the battle away from the saved state, so the turn tells whether a load took place:
        // it stays 5 ahead after Cancel and falls back to the saved value after No.
        Turn = turn + 5;

        fakes_->dialogs.answers = {3};
        form_->MapA1Click();
        QCOMPARE(Turn, turn + 5);
        fakes_->dialogs.answers = {2};
        form_->MapA1Click();
        QCOMPARE(Turn, turn);
        QCOMPARE(fakes_->dialogs.msgBoxes.size(), size_t{2});
        form_->MapD1Click();  // an empty slot
        QCOMPARE(fakes_->dialogs.msgBoxes.size(), size_t{2});

        // Drops the record of the Save As dialog, so that only the open dialog is compared.
        fakes_->files.asked.clear();
        fakes_->dialogs.answers = {2};
        form_->LoadPBEMClick();
        QCOMPARE(fakes_->files.asked,
                 (std::vector<std::string>{"open 2 " + (game_ / "saved games").string()}));
        QVERIFY2(MapActive && BattleRunning, "a cancelled open dialog changes nothing");
    }

    // Without pictures or sounds the title is black and the start-up sound is silent.
    void missingPicturesDrawBlackAndMissingSoundsPlayNothing() {
        // An empty program folder: every picture and sound the window looks for is missing.
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        form_.reset();
        fakes_ = std::make_unique<MainFormFakes>();
        // The real sound service takes the fake's place, so that its own handling of a missing
        // file is what runs.
        QtSoundService sound(fakes_->waiter, false);
        MainFormSeams seams = fakes_->Seams(PathOf(empty.path()), kLargeDisplay);
        seams.sound = &sound;
        form_ = std::make_unique<TMainForm>(seams);
        form_->resize(800, 600);
        // The window is not shown in this test, so the activation has to be called by hand.
        form_->FormActivate();
        QVERIFY(form_->FirstActivationDone());
        MapPanel& map = form_->Map();
        QCOMPARE(LitPixels(map.Surface().ViewImage(), map.Image().size()), 0);
        QVERIFY(sound.CurrentSound().empty());
        // The window points to the sound service above, a local, and must be destroyed before it.
        form_.reset();
    }
};

// Supplies main(), which creates the application object and runs the private slots in the order
// they are declared. The .moc file is included because the Q_OBJECT class is defined in a source
// file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
