// The turn report: its title, its rows of the current turn and of the opponent's play, the "-" of a
// side without men or units, the status line, Cancel Game and the 8-second close while the computer
// plays both sides, the columns that show whole, the report shown by the windows' interface and by
// the Turn Report command; real modal showings driven by timers and a screenshot.

#include "ui/turn_report_window.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "files/paths.h"
#include "grid_text.h"
#include "report_test_battle.h"
#include "rules/battle_commands.h"
#include "support/recording_ui.h"
#include "ui/graphic_button.h"
#include "ui/report_grid.h"
#include "ui/turn_report_rows.h"
#include "ui/windows_ui.h"
#include "window_support/fake_waiter.h"
#include "window_support/recording_sound_service.h"
#include "window_support/screenshots.h"
#include "window_support/scripted_dialogs.h"

namespace {

void SetStatistics(StatisticsTable& s) {
    s[kStatMenDestroyed] = {0, 30, 29};
    s[kStatUnitsDestroyed] = {0, 1, 1};
    s[kStatMenEscaped] = {0, 60, 0};
    s[kStatUnitsEscaped] = {0, 1, 0};
    s[kStatStartPoints] = {0, 1, 3};
}

const ReportTable kTurnRows = {
    {"", "Sioux-Cheyenne", "US Cavalry"}, {"Men Destroyed", "30", "29"},  {"    Escaped", "60", "-"},
    {"          Total Lost", "30", "29"}, {"          %Lost", "6", "20"},  // 3000 / 430 counted men, 2900 /
                                                                           // 145
    {"Units Destroyed", "1", "1"},        {"      Escaped", "1", "-"},    {"          Total Lost", "1", "1"},
    {"          %Lost", "20", "16"},  // 100 / 5 counted units, 100 / 6
    {"Victory Points", "3", "0"},     // 4 - 1 and 3 - 3
};

}  // namespace

class TurnReportWindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<RecordingUi> ui_;
    std::unique_ptr<TTrnRpt> window_;

    template <typename T = QWidget>
    T* W(const char* name) {
        T* widget = window_->findChild<T*>(QLatin1String(name));
        if (widget == nullptr) qFatal("no control %s", name);
        return widget;
    }
    void Click(const char* name) { QTest::mouseClick(W(name), Qt::LeftButton); }
    size_t Sounds(const char* call) { return ui_->CallsStartingWith(call).size(); }

  private Q_SLOTS:
    void init() {
        BuildReportBattle();
        SetStatistics(TurnStatistics);
        ui_ = std::make_unique<RecordingUi>();
        window_ = std::make_unique<TTrnRpt>(nullptr);
    }

    void cleanup() {
        window_.reset();
        ui_.reset();
    }

    void titles() {
        struct Case {
            int32_t dialogParam, turn, hour, minute;
            const char* title;
        };
        const Case kCases[] = {
            {0, 3, 3, 25, "Battle Report for Turn 3 (3:25)"},
            {0, 3, 4, 0, "Battle Report for Turn 3 (4:00)"},
            {0, 46, 10, 5, "Battle Report for Turn 46 (10:05)"},
            {1, 12, 4, 5, "During Your Opponent's Turn...12 (4:05)"},
            {2, 12, 4, 30, "During Your Opponent's Turn...12 (4:30)"},
        };
        for (const Case& c : kCases) {
            DialogParam = c.dialogParam;
            Turn = c.turn;
            ClockHour() = c.hour;
            ClockMinute() = c.minute;
            QCOMPARE(QString::fromStdString(TurnReportTitle()), QLatin1String(c.title));
        }
    }

    void rowsOfTheTurnAndOfTheOpponentsPlay() {
        DialogParam = 0;
        QVERIFY(TurnReportRows() == kTurnRows);
        QCOMPARE(VictoryPoints[1], 4);  // recomputed
        QCOMPARE(VictoryPoints[2], 3);

        // The opponent's play is read from its own table.
        DialogParam = 1;
        QVERIFY(TurnReportRows()[1] == (ReportRow{"Men Destroyed", "0", "0"}));
        PbemStatistics = TurnStatistics;
        PbemStatistics[kStatMenDestroyed] = {0, 150, 0};
        PbemStatistics[kStatStartPoints] = {0, 4, 0};
        const ReportTable rows = TurnReportRows();
        QVERIFY(rows[1] == (ReportRow{"Men Destroyed", "150", "0"}));
        QVERIFY(rows[4] == (ReportRow{"          %Lost", "34", "0"}));  // 15000 / 430
        QVERIFY(rows[9] == (ReportRow{"Victory Points", "0", "3"}));
    }

    void percentagesDropTheRemainderAndShowADashWithoutMen() {
        QCOMPARE(PercentLostText(150, 2000), std::string("7"));
        QCOMPARE(PercentLostText(0, 0), std::string("-"));

        // The absent band counts for nothing; with every other war band gone from the table, side 1
        // has neither men nor units to share its losses among.
        for (int32_t u = 1; u <= 6; ++u) {
            if (u != 5) Units[u].side = 2;
        }
        const ReportTable rows = TurnReportRows();
        QVERIFY(rows[4] == (ReportRow{"          %Lost", "-", "5"}));  // 2900 / 575
        QVERIFY(rows[8] == (ReportRow{"          %Lost", "-", "9"}));  // 100 / 11
    }

    void activationFillsTheWindow() {
        window_->show();
        QCOMPARE(window_->size(), QSize(321, 281));
        QCOMPARE(W<QLabel>("Label1")->text(), QStringLiteral("Battle Report for Turn 7 (3:25)"));
        QVERIFY(GridTable(*W<QTableWidget>("RptGrd")) == kTurnRows);
        QCOMPARE(W<QLabel>("VicSts")->text(),
                 QStringLiteral("Battle Status: Marginal Sioux-Cheyenne Victory"));
        QVERIFY(!W("XAIGame")->isVisible());
        QVERIFY(!W("XAIGame")->isEnabled());
        QVERIFY(!W<QTimer>("Timer1")->isActive());
        QCOMPARE(ui_->CallsStartingWith("PlaySoundEffect"), std::vector<std::string>{"PlaySoundEffect 7 1"});
        Click("ExitBtn");
        QCOMPARE(window_->result(), kTurnReportOk);
        QCOMPARE(Sounds("PlaySoundEffect 6 1"), size_t{1});

        Turn = 5;
        ui_->Clear();
        window_->show();
        QCOMPARE(W<QLabel>("VicSts")->text(), QStringLiteral("Battle Status: Cannot be Determined."));
        window_->done(1);
    }

    // Every column shows whole inside the grid, and so does every text inside its column; side names
    // too long for the grid make it scroll rather than cut a column off.
    void theColumnsFitTheGrid() {
        struct Case {
            const char* side1;
            const char* side2;
            bool fits;
        };
        const Case kCases[] = {
            {"Sioux-Cheyenne", "US Cavalry", true},
            {"Sioux-Cheyenne Warriors of the Valley", "United States Cavalry Regiment", false},
        };
        for (const Case& c : kCases) {
            SideName = {"", c.side1, c.side2};
            window_->show();
            QCoreApplication::processEvents();  // the scroll ranges follow the new widths
            QTableWidget* grid = W<QTableWidget>("RptGrd");
            QCOMPARE(FirstCutCell(*grid), QString());
            const int total = ColumnsWidth(*grid);
            QCOMPARE(total < grid->viewport()->width(), c.fits);
            QCOMPARE(grid->horizontalScrollBar()->maximum() > 0, !c.fits);
            if (c.fits) QVERIFY(grid->rowCount() * kGridRowHeight <= grid->viewport()->height());
            QVERIFY(W("VicSts")->geometry().right() < window_->width());
            QVERIFY(W("Label1")->geometry().right() < window_->width());
            window_->done(1);
        }
    }

    // The longest verdict, the closing sentence of a drawn battle, shows whole in the status line.
    void theLongestStatusShowsWhole() {
        BattleRunning = false;
        Units[11].victoryValue = 2;  // equal points
        window_->show();
        QLabel* status = W<QLabel>("VicSts");
        QCOMPARE(status->text(),
                 QStringLiteral("Battle Status: US Cavalry and Sioux-Cheyenne Warriors Clash."));
        QCOMPARE(status->text().size(), 15 + 45);
        QVERIFY(status->x() + QFontMetrics(status->font()).horizontalAdvance(status->text()) <
                window_->width() - 4);
        QVERIFY(status->geometry().bottom() < W("ExitBtn")->y());
        window_->done(1);
    }

    void theComputerPlayingBothSidesOffersCancelGame() {
        ComputerSide = kComputerBoth;
        window_->show();
        QVERIFY(W("XAIGame")->isVisible());
        QVERIFY(W("XAIGame")->isEnabled());
        // Beside Ok, not under it.
        QVERIFY(!W("XAIGame")->geometry().intersects(W("ExitBtn")->geometry()));
        QTimer* timer = W<QTimer>("Timer1");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 8000);
        Click("XAIGame");
        QCOMPARE(window_->result(), kTurnReportCancelGame);
        QVERIFY(!timer->isActive());
        QCOMPARE(Sounds("PlaySoundEffect 6 1"), size_t{1});

        // The next showing without the computer on both sides hides it again and starts no timer.
        ComputerSide = kComputerSide1;
        window_->show();
        QVERIFY(!W("XAIGame")->isVisible());
        QVERIFY(!timer->isActive());
        Click("ExitBtn");
    }

    void aModalShowingClosesByItselfOrByCancelGame() {
        ComputerSide = kComputerBoth;
        TTrnRpt& window = *window_;
        QTimer* timer = W<QTimer>("Timer1");
        // The timer's first tick, sooner than 8 seconds for the test.
        QTimer::singleShot(30, &window, [timer] {
            QVERIFY(timer->isActive());
            timer->setInterval(20);
            timer->start();
        });
        QCOMPARE(window.ShowReport(0), kTurnReportOk);
        QVERIFY(!timer->isActive());
        QCOMPARE(Sounds("PlaySoundEffect 6 1"), size_t{1});

        QTimer::singleShot(30, &window, [&window] {
            QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("XAIGame")), Qt::LeftButton);
        });
        QCOMPARE(window.ShowReport(1), kTurnReportCancelGame);
        QCOMPARE(DialogParam, 1);
    }

    // The windows' interface shows the report over the main window.
    void theInterfaceShowsTheReport() {
        ui_.reset();
        FakeWaiter waiter;
        RecordingSoundService sound;
        ScriptedDialogs dialogs;
        QWidget mainWindow;
        {
            WindowsUi windows({&waiter, &sound, &dialogs});
            windows.SetMainWindow(&mainWindow);
            InstallGameUi(&windows);
            QTimer::singleShot(30, &mainWindow, [&mainWindow] {
                auto* report = mainWindow.findChild<TTrnRpt*>(QStringLiteral("TrnRpt"));
                QVERIFY(report != nullptr && report->isVisible());
                QTest::mouseClick(report->findChild<QWidget*>(QStringLiteral("ExitBtn")), Qt::LeftButton);
            });
            QCOMPARE(windows.ShowTurnReport(), kTurnReportOk);
            InstallGameUi(nullptr);
        }
        // Without a main window the interface owns its window.
        {
            WindowsUi windows({&waiter, &sound, &dialogs});
            InstallGameUi(&windows);
            QTimer::singleShot(30, [] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top->objectName() == QLatin1String("TrnRpt") && top->isVisible()) {
                        QTest::mouseClick(top->findChild<QWidget*>(QStringLiteral("ExitBtn")),
                                          Qt::LeftButton);
                    }
                }
            });
            QCOMPARE(windows.ShowTurnReport(), kTurnReportOk);
            InstallGameUi(nullptr);
        }
    }

    // Cancel Game from the Turn Report command ends the battle display, as it does when the report
    // opens a new turn; Ok leaves the battle as it is.
    void theCommandsCancelGameEndsTheDisplay() {
        DialogParam = 1;
        ui_->turnReportAnswers = {kTurnReportOk};
        TurnReportCommand();
        QCOMPARE(DialogParam, 0);
        QVERIFY(MapActive);
        QVERIFY(ui_->CallsStartingWith("ShowBattleDisplay").empty());

        ui_->turnReportAnswers = {kTurnReportCancelGame};
        TurnReportCommand();
        QVERIFY(!MapActive);
        QVERIFY(ui_->Called("ShowBattleDisplay 0"));
        QVERIFY(ui_->Called("DisableBattleControls 0"));
    }

    void screenshot() {
        ProgramDir = std::filesystem::path(VARROWMARK_GAME_DIR);
        ComputerSide = kComputerBoth;
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QVERIFY(WriteScreenshot(*window_, QStringLiteral("turn_report")));
        window_->done(1);

        // The longest status line, of a drawn battle that has ended.
        ComputerSide = kComputerNeither;
        BattleRunning = false;
        Units[11].victoryValue = 2;
        window_->show();
        QVERIFY(WriteScreenshot(*window_, QStringLiteral("turn_report_ended_draw")));
        window_->done(1);
    }
};

QTEST_MAIN(TurnReportWindowTest)
#include "turn_report_window_test.moc"
