// The order of battle: the title, the listed units and their fifteen columns as tables, what fog
// of war hides of an enemy, the choice by double click (also none: after activation, on the header,
// beside the rows, on the other side's list), the columns that show whole in a grid that scrolls;
// real modal showings driven by timers and a screenshot.

#include "ui/order_of_battle_window.h"

#include <QHeaderView>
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
#include "ui/order_of_battle_rows.h"
#include "window_support/screenshots.h"

namespace {

// Side 1 seen by the cavalry under fog of war: only the war leader has fought a close combat.
const ReportTable kWarBandRows = {
    {"     ", "?", "Ready", "120", "?", "25%", "??", "??", "??", "2", "Hunkpapa", "-", "314", "War Club",
     "Bow"},
    {"Hunkpapa War Leader", "Crack", "Disrupted", "40", "80", "0%", "6", "9", "Hi", "5", "Hunkpapa", "2/4",
     "25", "Knife", "Repeater"},
    {"     ", "?", "EnCamped", "100", "?", "0%", "??", "??", "??", "1", "Minneconjou", "-", "63", "War Club",
     "None"},
};

// Side 2, the side to move. The pack train's class has no name; the staff without ammunition fights
// with the carbine butt.
const ReportTable kCavalryRows = {
    {"Regimental Headquarters", "Crack", "Ready", "12", "90", "50%", "3", "2", "Hi", "10", "Dravik", "1/8",
     "112", "Revolver", "Carbine"},
    {"     ", "Poor", "Routed", "16", "40", "75%", "4", "2", "1", "3", "Dravik", "-", "49", "Revolver",
     "Carbine"},
    {"Valley Battalion Staff", "Avg", "Broken", "8", "70", "100%", "1", "0", "X", "6", "Harrick", "-1/6",
     "50", "Carbine Butt", "Carbine"},
    {"     ", "?", "Ready", "60", "60", "0%", "5", "0", "Hi", "6", "Pack-Train", "-", "815", "Carbine Butt",
     "None"},
};

}  // namespace

class OrderOfBattleWindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<RecordingUi> ui_;
    std::unique_ptr<TFactionOB> window_;

    QTableWidget* Grid() { return window_->findChild<QTableWidget*>(QStringLiteral("OBGrd")); }
    QPoint RowPoint(int row) { return Grid()->visualItemRect(Grid()->item(row, 2)).center(); }
    void ClickRow(int row) { QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, RowPoint(row)); }
    // A double click as the mouse gives it: a click, then the double click.
    static void DoubleClick(QWidget* widget, QPoint at) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    }
    void DoubleClickRow(int row) { DoubleClick(Grid()->viewport(), RowPoint(row)); }
    void Show(int32_t side) {
        window_->hide();
        DialogParam = side;
        ui_->Clear();
        window_->show();
    }

  private Q_SLOTS:
    void init() {
        BuildReportBattle();
        ui_ = std::make_unique<RecordingUi>();
        window_ = std::make_unique<TFactionOB>(nullptr);
    }

    void cleanup() {
        window_.reset();
        ui_.reset();
    }

    void titles() {
        QCOMPARE(OrderOfBattleTitle(1), std::string("Sioux-Cheyenne Order of Battle "));
        QCOMPARE(OrderOfBattleTitle(2), std::string("US Cavalry Order of Battle "));
    }

    void listsTheLivingUnitsOfTheSide() {
        const OrderOfBattleList warBands = ListOrderOfBattle(1);
        QVERIFY(warBands.units == (std::vector<int32_t>{1, 2, 3}));  // not destroyed, absent, escaped
        QVERIFY(warBands.rows == kWarBandRows);
        const OrderOfBattleList cavalry = ListOrderOfBattle(2);
        QVERIFY(cavalry.units == (std::vector<int32_t>{7, 8, 9, 10}));  // nor never arrived
        QVERIFY(cavalry.rows == kCavalryRows);
    }

    void whatIsHiddenOfAnEnemy() {
        struct Case {
            int32_t fog, computer, closeCombatSeen;
            bool running, hidden;
        };
        const Case kCases[] = {
            {1, kComputerNeither, 0, true, true},   {0, kComputerNeither, 0, true, false},
            {1, kComputerBoth, 0, true, false},     {1, kComputerSide2, 1, true, false},
            {1, kComputerNeither, 0, false, false},
        };
        for (const Case& c : kCases) {
            FogOfWar = c.fog;
            ComputerSide = c.computer;
            BattleRunning = c.running;
            Units[1].closeCombatSeen = c.closeCombatSeen;
            const ReportRow row = OrderOfBattleRow(1);
            const ReportRow hidden = kWarBandRows[0];
            const ReportRow open = {"     ", "Avg", "Ready",    "120", "60",  "25%",      "22", "14",
                                    "Lo",    "2",   "Hunkpapa", "-",   "314", "War Club", "Bow"};
            QVERIFY(row == (c.hidden ? hidden : open));
        }
        // The side to move sees its own.
        SideToMove = 1;
        FogOfWar = 1;
        BattleRunning = true;
        Units[1].closeCombatSeen = 0;
        QCOMPARE(OrderOfBattleRow(1)[1], std::string("Avg"));
    }

    void unknownValuesHaveTheirOwnTexts() {
        struct Case {
            int32_t status, readiness, ammo, unitClass;
            const char* statusText;
            const char* ammoText;
            const char* classText;
        };
        const Case kCases[] = {
            {kStatusReady, 100, 0, kClassPoor, "Ready", "X", "Poor"},
            {kStatusBroken, 75, 1, kClassAverage, "EnCamped", "1", "Avg"},
            {5, 100, 2, kClassCrack, "Unknown", "Lo", "Crack"},
            {kStatusRouted, 100, 7, 9, "Routed", "Hi", "?"},
        };
        for (const Case& c : kCases) {
            UnitRecord& u = Units[7];
            u.status = c.status;
            u.readiness = c.readiness;
            u.ammo = c.ammo;
            u.unitClass = c.unitClass;
            const ReportRow row = OrderOfBattleRow(7);
            QCOMPARE(row[2], std::string(c.statusText));
            QCOMPARE(row[8], std::string(c.ammoText));
            QCOMPARE(row[1], std::string(c.classText));
        }
    }

    void activationFillsTheWindow() {
        Show(2);
        QCoreApplication::processEvents();
        QCOMPARE(window_->size(), QSize(600, 250));
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("US Cavalry Order of Battle "));
        QTableWidget* grid = Grid();
        QVERIFY(GridTable(*grid) == kCavalryRows);
        QCOMPARE(grid->columnCount(), kOrderOfBattleColumns);
        for (int column = 0; column < kOrderOfBattleColumns; ++column) {
            const QString header = grid->horizontalHeaderItem(column)->text();
            QCOMPARE(header, QLatin1String(kOrderOfBattleColumnTable[column].header));
            QVERIFY(grid->columnWidth(column) >= kOrderOfBattleColumnTable[column].width);
            const QFontMetrics metrics(grid->horizontalHeader()->font());
            QVERIFY2(metrics.horizontalAdvance(header) + 6 <= grid->columnWidth(column), qPrintable(header));
        }
        // Every text shows whole; the columns the grid cannot hold are reached by scrolling.
        QCOMPARE(FirstCutCell(*grid), QString());
        QVERIFY(ColumnsWidth(*grid) > grid->viewport()->width());
        QVERIFY(grid->horizontalScrollBar()->maximum() >= ColumnsWidth(*grid) - grid->viewport()->width());
        QCOMPARE(window_->SelectedRowNumber(), 0);
        QCOMPARE(ui_->CallsStartingWith("PlaySoundEffect"), std::vector<std::string>{"PlaySoundEffect 7 1"});

        Show(1);
        QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Sioux-Cheyenne Order of Battle "));
        QVERIFY(GridTable(*grid) == kWarBandRows);
        window_->done(-1);
    }

    void aDoubleClickChoosesTheClickedUnitOfTheSideToMove() {
        Show(2);
        ClickRow(2);
        QCOMPARE(window_->SelectedRowNumber(), 3);
        QCOMPARE(ui_->CallsStartingWith("PlaySoundEffect 6 1").size(), size_t{1});
        DoubleClickRow(1);
        // The double click itself is silent.
        QCOMPARE(ui_->CallsStartingWith("PlaySoundEffect 6 1").size(), size_t{2});
        QVERIFY(!window_->isVisible());
        QCOMPARE(window_->result(), 8);

        // The other side's list closes with -1, whatever was clicked.
        Show(1);
        DoubleClickRow(0);
        QVERIFY(!window_->isVisible());
        QCOMPARE(window_->result(), -1);
    }

    // A double click with no row chosen chooses nothing: the window stays open.
    void aDoubleClickWithoutARowChoosesNothing() {
        Show(2);
        QTableWidget* grid = Grid();
        const QPoint below(40, grid->viewport()->height() - 4);
        QVERIFY(grid->rowAt(below.y()) < 0);
        DoubleClick(grid->viewport(), below);  // just after activation
        QVERIFY(window_->isVisible());
        DoubleClick(grid->horizontalHeader()->viewport(), QPoint(40, 6));
        QVERIFY(window_->isVisible());
        // A click beside the rows takes back the row chosen before.
        ClickRow(0);
        QCOMPARE(window_->SelectedRowNumber(), 1);
        DoubleClick(grid->viewport(), below);
        QVERIFY(window_->isVisible());
        QCOMPARE(window_->SelectedRowNumber(), 0);

        // Each showing starts with no row chosen.
        ClickRow(3);
        window_->hide();
        window_->show();
        QCOMPARE(window_->SelectedRowNumber(), 0);
        QVERIFY(grid->selectedItems().isEmpty());
        DoubleClick(grid->viewport(), below);
        QVERIFY(window_->isVisible());
        window_->done(-1);
    }

    void modalShowings() {
        TFactionOB& window = *window_;
        QTimer::singleShot(30, &window, [this] { DoubleClickRow(3); });
        QCOMPARE(window.ShowForSide(2), 10);
        QCOMPARE(DialogParam, 2);

        QTimer::singleShot(30, &window, [&window] {
            QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("oxGraphicButton1")), Qt::LeftButton);
        });
        ui_->Clear();
        QCOMPARE(window.ShowForSide(1), -1);
        QCOMPARE(ui_->CallsStartingWith("PlaySoundEffect"),
                 (std::vector<std::string>{"PlaySoundEffect 7 1", "PlaySoundEffect 6 1"}));
    }

    void screenshot() {
        ProgramDir = std::filesystem::path(VARROWMARK_GAME_DIR);
        for (int32_t u = 13; u <= 24; ++u) {
            UnitRecord& trooper = PlaceTestUnit(u, kSideCavalry, HexAt(u % 10, u % 16));
            std::snprintf(trooper.name, sizeof trooper.name, "Company %d", u);
            trooper.group = 13;
            trooper.men = 22;
            trooper.missileWeapon = 1;
            trooper.combatWeapon = 5;
            trooper.ammo = 3;
        }
        Show(2);
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        ClickRow(1);
        QVERIFY(WriteScreenshot(*window_, QStringLiteral("order_of_battle")));
        Show(1);
        QCoreApplication::processEvents();  // the scroll bars follow the shorter list
        QVERIFY(WriteScreenshot(*window_, QStringLiteral("order_of_battle_hidden_enemy")));
        window_->done(-1);
    }
};

QTEST_MAIN(OrderOfBattleWindowTest)
#include "order_of_battle_window_test.moc"
