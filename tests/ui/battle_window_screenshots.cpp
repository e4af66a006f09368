// Pictures of the real main window during a battle on a real X screen (run under xvfb-run by CTest at
// two screen sizes), grabbed from the screen as a player would see it: a unit selected with its
// movement marks and its card, the fire and close-combat projections under the pointer, each menu of
// the menu bar open, and every window the game opens over it. Written into <build>/screenshots/ for a
// person to look at; each window's controls are also checked to lie inside it.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "files/paths.h"
#include "mapview/map_image_widget.h"
#include "mapview/map_panel.h"
#include "mapview/view_geometry.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hex_geometry.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/units.h"
#include "rules/battle_end.h"
#include "rules/fire.h"
#include "rules/movement.h"
#include "rules/selection.h"
#include "rules/victory.h"
#include "ui/about_window.h"
#include "ui/battle_report_window.h"
#include "ui/help_viewer.h"
#include "ui/info_texts.h"
#include "ui/main_commands.h"
#include "ui/map_targets.h"
#include "ui/message_delay_window.h"
#include "ui/new_game_window.h"
#include "ui/order_of_battle_window.h"
#include "ui/splash_window.h"
#include "ui/standing_orders_window.h"
#include "ui/turn_report_window.h"
#include "ui/victory_screen.h"
#include "window_support/main_form_fixture.h"
#include "window_support/screenshots.h"

namespace {

const QString kGameDir = QStringLiteral(VARROWMARK_GAME_DIR);

// The visible controls of `window` that reach past its edges, by name; empty when all fit.
QStringList ControlsOutside(QWidget& window) {
    QStringList out;
    const QRect inside = window.rect();
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisible() || child->isWindow()) continue;
        const QRect placed(child->mapTo(&window, QPoint(0, 0)), child->size());
        if (!inside.contains(placed)) {
            out << QStringLiteral("%1 %2,%3 %4x%5")
                       .arg(child->objectName().isEmpty()
                                ? QString::fromLatin1(child->metaObject()->className())
                                : child->objectName())
                       .arg(placed.x())
                       .arg(placed.y())
                       .arg(placed.width())
                       .arg(placed.height());
        }
    }
    return out;
}

// Shows a modal window through `open` and, once it is up, grabs the screen, checks its controls
// fit and closes it with Ok.
struct ModalShot {
    bool shot = false;
    bool found = false;
    QStringList outside;
};

ModalShot ShootModal(const QString& name, const std::function<void()>& open) {
    ModalShot result;
    QTimer::singleShot(400, [&] {
        QWidget* window = QApplication::activeModalWidget();
        result.found = window != nullptr;
        result.shot = GrabScreen(name);
        if (window == nullptr) return;
        result.outside = ControlsOutside(*window);
        if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->done(1);
    });
    open();
    return result;
}

#define VERIFY_MODAL_SHOT(expr)                                                           \
    do {                                                                                  \
        const ModalShot s_ = (expr);                                                      \
        QVERIFY2(s_.found, "the window opened");                                          \
        QVERIFY(s_.shot);                                                                 \
        QVERIFY2(s_.outside.isEmpty(), qPrintable(s_.outside.join(QLatin1String("; ")))); \
    } while (false)

}  // namespace

class BattleWindowScreenshots : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder_;
    std::unique_ptr<MainFormFakes> fakes_;
    std::unique_ptr<TMainForm> form_;

    MapImageWidget& Image() { return form_->Map().Image(); }

    // The middle of the rectangle the hex owns in the map image.
    QPoint PointOf(int32_t hex) {
        const ViewState& view = form_->Map().View();
        const PixelPoint corner = HexToViewPixel(view, hex);
        return QPoint(corner.x + 2 + PitchX(view) / 2, corner.y + 2 + PitchY(view) / 2);
    }

    // A living unit of the side to move on the map that can still move.
    int32_t FirstMover() const {
        for (int32_t u = 1; u <= UnitCount; ++u) {
            if (IsUnitOnMap(u) && IsLiving(Units[u]) && Units[u].side == SideToMove &&
                Units[u].movePointsLeft > 0)
                return u;
        }
        return 0;
    }

    // A living enemy on the map, nearest `unit` first.
    int32_t NearestEnemy(int32_t unit) const {
        int32_t best = 0;
        for (int32_t u = 1; u <= UnitCount; ++u) {
            if (!IsUnitOnMap(u) || !IsLiving(Units[u]) || Units[u].side == Units[unit].side) continue;
            if (best == 0 || UnitRange(unit, u) < UnitRange(unit, best)) best = u;
        }
        return best;
    }

    // Puts `enemy` on an empty hex one or two steps from a unit of the side to move that can then fire at
    // it; that unit, or 0 when no such place is found.
    int32_t BringIntoFireRange(int32_t enemy) {
        for (int32_t u = 1; u <= UnitCount; ++u) {
            if (!IsUnitOnMap(u) || !IsLiving(Units[u]) || Units[u].side != SideToMove || FirePower(u) == 0)
                continue;
            for (int32_t first = 1; first <= 6; ++first) {
                for (int32_t second = 1; second <= 6; ++second) {
                    const int32_t hex = NeighbourHex(second, NeighbourHex(first, Units[u].hex));
                    if (!IsMapHex(hex) || Hexes[hex].unit != 0) continue;
                    PlaceUnitOnHex(enemy, hex);
                    if (MarkFireTargets(u) > 0 && Units[enemy].fireMark != 0) return u;
                }
            }
        }
        return 0;
    }

    // Puts `enemy` next to a unit of the side to move that can fight it; that unit, selected, or 0 when
    // no such place is found.
    int32_t BringIntoCloseCombat(int32_t enemy) {
        for (int32_t u = 1; u <= UnitCount; ++u) {
            if (!IsUnitOnMap(u) || !IsLiving(Units[u]) || Units[u].side != SideToMove) continue;
            for (const int32_t hex : ListNeighbours(Units[u].hex)) {
                if (!IsMapHex(hex) || Hexes[hex].unit != 0) continue;
                PlaceUnitOnHex(enemy, hex);
                SelectUnit(u, 1);
                if (FindMouseTarget(hex).kind == MouseTargetKind::CloseCombat) return u;
            }
        }
        return 0;
    }

    void Select(int32_t unit) {
        SelectUnit(unit, 1);
        QTest::qWait(50);
    }

    void PointAt(int32_t hex) {
        const QPoint at = PointOf(hex);
        QCOMPARE(PixelToHex(form_->Map().View(), at.x(), at.y()), hex);
        QTest::mouseMove(&Image(), at);
        QTest::qWait(50);
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        const QString game = folder_.path() + QStringLiteral("/game");
        QVERIFY(CopyFolder(kGameDir, game));
        SetSeedClock([] { return int64_t{1'700'000'000}; });
        fakes_ = std::make_unique<MainFormFakes>();
        form_ = std::make_unique<TMainForm>(
            fakes_->Seams(std::filesystem::path(QFile::encodeName(game).constData()), ReadDisplayInfo()));
        form_->setGeometry(QGuiApplication::primaryScreen()->geometry());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QTRY_VERIFY(form_->FirstActivationDone());
        // Shown without a window manager, the first placement leaves room for a frame there is none of.
        form_->setGeometry(QGuiApplication::primaryScreen()->geometry());
        QTRY_COMPARE(form_->geometry(), QGuiApplication::primaryScreen()->geometry());
        // The computer plays the Sioux, the player the cavalry.
        QTimer::singleShot(300, &form_->NewGameWindow(), [this] {
            TNewGame& setUp = form_->NewGameWindow();
            for (const char* name : {"CmpSideA", "StartBtn"}) {
                QTest::mouseClick(setUp.findChild<QWidget*>(QString::fromLatin1(name)), Qt::LeftButton);
            }
        });
        form_->NewBattleClick();
        QVERIFY(MapActive && BattleRunning);
    }

    void cleanupTestCase() {
        form_.reset();
        fakes_.reset();
        SetSeedClock({});
    }

    void aUnitSelectedWithItsMarksAndCard() {
        const int32_t unit = FirstMover();
        QVERIFY(unit != 0);
        Select(unit);
        QCOMPARE(SelectedUnit, unit);
        QVERIFY(form_->findChild<QWidget*>(QStringLiteral("UntInfPnl"))->isVisible());
        QVERIFY(GrabScreen(QStringLiteral("4-unit-selected")));
        QVERIFY2(ControlsOutside(*form_).isEmpty(),
                 qPrintable(ControlsOutside(*form_).join(QLatin1String("; "))));
    }

    // An enemy is brought within reach of a unit: the fire mode marks it, and the pointer on it shows
    // the projected losses.
    void aFireProjectionUnderThePointer() {
        const int32_t enemy = NearestEnemy(FirstMover());
        QVERIFY(enemy != 0);
        Units[enemy].shown = 1;
        Units[enemy].detected = 1;
        const int32_t unit = BringIntoFireRange(enemy);
        QVERIFY2(unit != 0, "a unit can fire at the enemy");
        Select(unit);
        QAbstractButton* fire = form_->Commands().Button("SB_Missle");
        QVERIFY(fire->isEnabled());
        QTest::mouseClick(fire, Qt::LeftButton);
        QCOMPARE(TargetingMode, kTargetingFire);
        QVERIFY2(Units[enemy].fireMark != 0, "the enemy is marked");
        PointAt(Units[enemy].hex);
        QVERIFY(GrabScreen(QStringLiteral("5-fire-projection")));
        TargetingMode = kTargetingNone;
    }

    // The enemy next to the selected unit: the pointer on it shows the projected odds.
    void aCloseCombatProjectionUnderThePointer() {
        const int32_t enemy = NearestEnemy(FirstMover());
        QVERIFY(enemy != 0);
        Units[enemy].shown = 1;
        Units[enemy].detected = 1;
        const int32_t unit = BringIntoCloseCombat(enemy);
        QVERIFY2(unit != 0, "a unit can fight the enemy");
        Select(unit);
        PointAt(Units[enemy].hex);
        QVERIFY(GrabScreen(QStringLiteral("6-close-combat-projection")));
    }

    void eachMenuOpen() {
        QMenuBar* bar = form_->menuBar();
        int32_t n = 0;
        for (QAction* title : bar->actions()) {
            QMenu* menu = title->menu();
            if (menu == nullptr || !title->isVisible()) continue;
            bar->setActiveAction(title);
            QTRY_VERIFY(menu->isVisible());
            const QString name =
                title->text().remove(QLatin1Char('&')).replace(QLatin1Char(' '), QLatin1Char('-'));
            QVERIFY(GrabScreen(QStringLiteral("7-menu-%1-%2").arg(++n).arg(name.toLower())));
            menu->close();
            QTRY_VERIFY(!menu->isVisible());
        }
        QVERIFY(n > 0);
    }

    void theReports() {
        VERIFY_MODAL_SHOT(ShootModal(QStringLiteral("8-battle-report"),
                                     [this] { TBattleReport(form_.get()).ShowModal(); }));
        VERIFY_MODAL_SHOT(
            ShootModal(QStringLiteral("8-turn-report"), [this] { TTrnRpt(form_.get()).ShowReport(0); }));
        // While the computer plays both sides the report offers Cancel Game.
        const int32_t players = ComputerSide;
        ComputerSide = kComputerBoth;
        VERIFY_MODAL_SHOT(ShootModal(QStringLiteral("8-turn-report-computer-both"),
                                     [this] { TTrnRpt(form_.get()).ShowReport(0); }));
        ComputerSide = players;
        for (int32_t side : {1, 2}) {
            VERIFY_MODAL_SHOT(ShootModal(QStringLiteral("8-order-of-battle-%1").arg(side),
                                         [this, side] { TFactionOB(form_.get()).ShowForSide(side); }));
        }
    }

    void theSmallWindows() {
        VERIFY_MODAL_SHOT(ShootModal(QStringLiteral("9-standing-orders"),
                                     [this] { TStandingOrders(form_.get()).ShowModal(); }));
        VERIFY_MODAL_SHOT(
            ShootModal(QStringLiteral("9-message-delay"), [this] { TMesDelay(form_.get()).ShowModal(); }));
        VERIFY_MODAL_SHOT(
            ShootModal(QStringLiteral("9-about"), [this] { TAboutMBld(form_.get()).ShowModal(); }));
        VERIFY_MODAL_SHOT(ShootModal(QStringLiteral("9-splash"), [this] {
            TSplash(form_.get(), ProgramDir, fakes_->waiter).ShowModal();
        }));
    }

    void theHelp() {
        ShowHelp(form_.get(), ProgramDir, HelpStart::Contents);
        auto* help = form_->findChild<THelpViewer*>();
        QVERIFY(help != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QVERIFY(GrabScreen(QStringLiteral("a-help-contents")));
        QVERIFY2(ControlsOutside(*help).isEmpty(),
                 qPrintable(ControlsOutside(*help).join(QLatin1String("; "))));
        ShowHelp(form_.get(), ProgramDir, HelpStart::KeywordSearch);
        auto* edit = help->findChild<QLineEdit*>(QStringLiteral("KeywordEdit"));
        QVERIFY(edit != nullptr);
        QTest::keyClicks(edit, QStringLiteral("fire"));
        QVERIFY(GrabScreen(QStringLiteral("a-help-keyword-search")));
        help->close();
    }

    // Last: the result changes the battle's state.
    void theVictoryScreen() {
        const int32_t kept = BattleResult;
        ComputeVictoryPoints();
        BattleResult = ResultOfVictoryPoints();
        const std::string text = BuildVictoryText(false);
        const VictoryScreenLines lines = VictoryScreenFor(BattleResult);
        VERIFY_MODAL_SHOT(ShootModal(QStringLiteral("b-victory-screen"), [this, &text, &lines] {
            TVictoryScrn(form_.get()).ShowResult(lines.headline, text, lines.sound);
        }));
        BattleResult = kept;
    }
};

QTEST_MAIN(BattleWindowScreenshots)
#include "battle_window_screenshots.moc"
