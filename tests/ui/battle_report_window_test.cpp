// The battle report: the side report and the battalion losses as tables, the "-" of a side or
// battalion without men, the status line by turn and points, the columns that show whole; a real
// modal showing driven by a timer and a screenshot.

#include "ui/battle_report_window.h"

#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "files/paths.h"
#include "grid_text.h"
#include "report_test_battle.h"
#include "support/recording_ui.h"
#include "ui/battle_report_rows.h"
#include "window_support/screenshots.h"

namespace {

// Compared letter for letter, so the leading and trailing spaces count. Shares drop their
// fraction: 11000 / 430 is 25.58 and shows as 25.
const ReportTable kSideRows = {
    {"", "Sioux-Cheyenne", "US Cavalry"},
    {"Men Active", "260", "96"},
    {"    Destroyed", "110", "29"},
    {"    Escaped ", "60", "-"},
    {"          Total Lost", "110", "29"},
    {"          %Lost", "25", "20"},  // 11000 / 430 counted men, 2900 / 145
    {"Units Active", "3", "4"},
    {"      Destroyed", "1", "1"},
    {"      Escaped ", "1", "-"},
    {"          Total Lost", "1", "1"},  // the escaped band is not lost
    {"          %Lost", "20", "16"},     // 100 / 5 counted units, 100 / 6
    {"Fire Power", "23", "4"},
    {"Combat Strength", "46", "13"},
    {"Army Morale", "49", "55"},
    {"Victory Points", "4", "3"},
};

// The tests below pick rows by index, with the heading as row 0: Colwen is row 3 and the row of
// dashes is row 5.
const ReportTable kBattalionRows = {
    {"Cavalry Battalions", "KIA %"},
    {"Dravik", "17"},  // 6 of 34 men
    {"Harrick", "0"},
    {"Colwen", "100"},
    {"Pack-Train", "0"},
    {"-", "-"},
};

}  // namespace

class BattleReportWindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<RecordingUi> ui_;
    std::unique_ptr<TBattleReport> window_;

    // Finds a control by object name and type. A wrong type fails like a wrong name, and qFatal
    // ends the run with the name instead of letting a null pointer be used.
    template <typename T = QWidget>
    T* W(const char* name) {
        T* widget = window_->findChild<T*>(QLatin1String(name));
        if (widget == nullptr) qFatal("no control %s", name);
        return widget;
    }

  private Q_SLOTS:
    // Runs before each test, so changes one test makes to the battle do not reach the next. The
    // recorder is made before the window so that it is there for the window's calls.
    void init() {
        BuildReportBattle();
        CavalryDisposition() = 1;
        // Indexed by side: entry 0 is unused, 1 is the Sioux-Cheyenne and 2 the cavalry.
        BattleStatistics[kStatMenDestroyed] = {0, 110, 29};
        BattleStatistics[kStatUnitsDestroyed] = {0, 1, 1};
        BattleStatistics[kStatMenEscaped] = {0, 60, 0};
        BattleStatistics[kStatUnitsEscaped] = {0, 1, 0};
        ui_ = std::make_unique<RecordingUi>();
        window_ = std::make_unique<TBattleReport>(nullptr);
    }

    void cleanup() {
        window_.reset();
        ui_.reset();
    }

    void sideRows() {
        // Cleared so that the 4 below can only come from the call itself.
        VictoryPoints = {};
        QVERIFY(BattleReportRows() == kSideRows);
        QCOMPARE(VictoryPoints[1], 4);  // recomputed
    }

    void aSideWithoutCountedMenShowsADash() {
        // The statistics still hold 110 destroyed men, so the dash shows that the counted men come
        // from the units. The cavalry's column must stay as it was.
        for (int32_t u = 1; u <= 6; ++u) Units[u].status = kStatusAbsent;
        const ReportTable rows = BattleReportRows();
        QVERIFY(rows[1] == (ReportRow{"Men Active", "0", "96"}));
        QVERIFY(rows[5] == (ReportRow{"          %Lost", "-", "20"}));
        QVERIFY(rows[10] == (ReportRow{"          %Lost", "-", "16"}));
    }

    void battalionRows() {
        QVERIFY(BattalionLossRows() == kBattalionRows);

        // The third disposition has the 2nd Cavalry's row; with no men in it, no share to show.
        CavalryDisposition() = 3;
        QVERIFY(BattalionLossRows()[5] == (ReportRow{"2nd Cavalry", "-"}));
        UnitRecord& added = PlaceTestUnit(13, kSideCavalry, HexAt(9, 9));
        // Group 16 puts the unit in the 2nd Cavalry's row. Its 15 is 3 of 20, so `men` includes
        // the lost; 3 of 23 would give 13.
        added.group = 16;
        added.men = 20;
        added.menLost = 3;
        QVERIFY(BattalionLossRows()[5] == (ReportRow{"2nd Cavalry", "15"}));

        // Nor for a battalion whose units are all elsewhere.
        Units[11].group = 15;
        // Unit 11 was all that Colwen had, so its 100 gives way to a dash.
        QVERIFY(BattalionLossRows()[3] == (ReportRow{"Colwen", "-"}));
    }

    void statusLine() {
        struct Case {
            int32_t turn;
            int32_t side1Value;  // the destroyed cavalry unit's victory value
            const char* status;
        };
        // The first two cases differ only in the turn: the same points decide nothing on turn 5
        // and give a victory on turn 7. Lowering the value then leads through a draw to a cavalry
        // victory.
        const Case kCases[] = {
            {7, 3, "Battle Status: Marginal Sioux-Cheyenne Victory"},
            {5, 3, "Battle Status: Cannot be Determined."},
            {7, 2, "Battle Status: Possible Draw..."},
            {7, 0, "Battle Status: Marginal US Cavalry Victory"},
        };
        for (const Case& c : kCases) {
            Turn = c.turn;
            Units[11].victoryValue = c.side1Value;
            QCOMPARE(QString::fromStdString(BattleReportStatus()), QLatin1String(c.status));
        }
        // The short form, also once the battle is over.
        BattleRunning = false;
        // Relies on the turn 7 and value 0 that the last case left behind.
        QCOMPARE(QString::fromStdString(BattleReportStatus()),
                 QStringLiteral("Battle Status: Marginal US Cavalry Victory"));
    }

    void activationFillsTheWindow() {
        window_->show();
        QCoreApplication::processEvents();
        QCOMPARE(window_->size(), QSize(482, 354));
        QVERIFY(GridTable(*W<QTableWidget>("RptGrd")) == kSideRows);
        QVERIFY(GridTable(*W<QTableWidget>("CavGrd")) == kBattalionRows);
        QCOMPARE(W<QLabel>("VicSts")->text(),
                 QStringLiteral("Battle Status: Marginal Sioux-Cheyenne Victory"));
        // The whole list is compared, so a second sound on opening would fail.
        QCOMPARE(ui_->CallsStartingWith("PlaySoundEffect"), std::vector<std::string>{"PlaySoundEffect 7 1"});
        for (const char* name : {"RptGrd", "CavGrd"}) {
            QTableWidget* grid = W<QTableWidget>(name);
            QCOMPARE(FirstCutCell(*grid), QString());
            // Neither scroll bar may have anywhere to go, and the columns must end short of the
            // visible width.
            QVERIFY2(ColumnsWidth(*grid) < grid->viewport()->width(), name);
            QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
            QCOMPARE(grid->verticalScrollBar()->maximum(), 0);
        }
        window_->done(1);
    }

    void aModalShowingEndsWithOk() {
        TBattleReport& window = *window_;
        // Set before ShowModal, which does not return until the window closes; the timer fires
        // inside the modal loop. The window is its context, so it cannot fire once the window is
        // gone.
        QTimer::singleShot(30, &window, [&window] {
            QVERIFY(window.isVisible());
            QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("ExitBtn")), Qt::LeftButton);
        });
        QCOMPARE(window.ShowModal(), kModalOk);
        // The first sound comes with the showing, the second with the click.
        QCOMPARE(ui_->CallsStartingWith("PlaySoundEffect"),
                 (std::vector<std::string>{"PlaySoundEffect 7 1", "PlaySoundEffect 6 1"}));
    }

    void screenshot() {
        // The game's folder has to be set before the window is shown.
        ProgramDir = std::filesystem::path(VARROWMARK_GAME_DIR);
        CavalryDisposition() = 3;
        window_->show();
        // The picture is taken only once the window is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QVERIFY(WriteScreenshot(*window_, QStringLiteral("battle_report")));
        window_->done(1);
    }
};

QTEST_MAIN(BattleReportWindowTest)
#include "battle_report_window_test.moc"
