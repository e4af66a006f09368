// The map mouse on a small battle built in code, drawn by the real map panel: the cursor, the
// projection and the lines for each kind of target under the pointer, the misfire roll a fire
// projection draws, the clicks (select, move, fire, charge, close combat, camp attack, refusals, units
// not seen, the right button, a click after an order), and a picture of the map with a fire projected.

#include "ui/map_mouse.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "files/paths.h"
#include "files/weapon_definitions.h"
#include "mapview/map_image_widget.h"
#include "mapview/map_panel.h"
#include "mapview/view_geometry.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/units.h"
#include "platform/qt_symbol_bitmaps.h"
#include "rules/replay_log.h"
#include "rules/selection.h"
#include "support/draw_count.h"
#include "ui/info_panels.h"
#include "ui/info_texts.h"
#include "ui/line_panel.h"
#include "ui/map_test_battle.h"
#include "ui/mouse_test_battle.h"
#include "ui/picture_panel.h"
#include "ui/ui_style.h"
#include "ui/unit_card_panel.h"
#include "window_support/fake_waiter.h"
#include "window_support/recording_sound_service.h"
#include "window_support/screenshots.h"
#include "window_support/scripted_dialogs.h"

using namespace mouse_battle;

namespace {

// The directory comes from the build as a macro and has to expand to a string literal, because
// QStringLiteral accepts nothing else.
const QString kGameDir = QStringLiteral(VARROWMARK_GAME_DIR);
constexpr int kViewWidth = 720;
constexpr int kViewHeight = 420;

// Reads the record at the moment of the call, so after an order it gives the hex where the unit
// now stands.
int32_t HexOf(int32_t unit) {
    return Units[unit].hex;
}

// The replay events of a kind, as "kind unit target".
int32_t CountEvents(int32_t kind) {
    // The replay log counts from 1: its entries run from index 1 to ReplayLogCount inclusive,
    // which is why the tests look at ReplayLog[1] for the first event.
    int32_t n = 0;
    for (int32_t i = 1; i <= ReplayLogCount; ++i) n += ReplayLog[i].kind == kind ? 1 : 0;
    return n;
}

}  // namespace

// Drives a MapMouse with synthetic Qt mouse events and checks the results in the global battle
// state, the info panels, the replay log and the text log kept by MouseTestUi. The window and its
// widgets are built once in initTestCase(), while init() rebuilds the battle before each test
// function, and the table tests call it again for each row. A typical test selects a unit, moves
// the pointer so that a target is found, then clicks. The click depends on that earlier move, so
// the order cannot be changed.
class MapMouseTest : public QObject {
    Q_OBJECT

  private:
    // A scratch copy of the scenarios, from which the test battle is loaded; QTemporaryDir deletes
    // it at the end.
    QTemporaryDir folder_;
    QtSymbolBitmaps bitmaps_;
    FakeWaiter waiter_;
    RecordingSoundService sound_;
    ScriptedDialogs dialogs_;
    // Members are destroyed in reverse order, so the window and the map panel it owns go before
    // bitmaps_, from which the panel was built. Keep this declaration below bitmaps_ and above
    // mouse_, which refers to the panel.
    QWidget window_;
    // A plain pointer without ownership: the panel is a child of window_, and Qt deletes it
    // together with the window.
    MapPanel* panel_ = nullptr;
    std::unique_ptr<MouseTestUi> ui_;
    std::unique_ptr<MapMouse> mouse_;
    TMy_Panel* terPnl_ = nullptr;
    TMy_Panel* untPnl_ = nullptr;
    QLabel* eneLbl_ = nullptr;
    UnitCardPanel* card_ = nullptr;

    MapImageWidget& Image() { return panel_->Image(); }
    std::string Unt() const { return untPnl_->Caption().toStdString(); }
    std::string Ter() const { return terPnl_->Caption().toStdString(); }
    Qt::CursorShape Cursor() { return Image().cursor().shape(); }

    // The middle of the rectangle the hex owns in the map image.
    QPoint PointOf(int32_t hex) {
        // Starts from the top left corner of the hex in the view and adds half the pitch in each
        // direction, so the point follows the current zoom and scroll position.
        const PixelPoint corner = HexToViewPixel(panel_->View(), hex);
        return QPoint(corner.x + 2 + PitchX(panel_->View()) / 2, corner.y + 2 + PitchY(panel_->View()) / 2);
    }

    // Sends a move with no button held straight to the map image. sendEvent() is synchronous, so
    // the handler has finished when this returns and the tests can check at once.
    void MoveTo(int32_t hex) {
        const QPoint at = PointOf(hex);
        // Proves that the pixel maps back to the hex that was asked for. On failure QVERIFY
        // returns from this helper alone: no event is sent, and the calling test goes on with the
        // pointer where it was.
        QVERIFY(PixelToHex(panel_->View(), at.x(), at.y()) == hex);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(Image().mapToGlobal(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Image(), &move);
    }

    // A press where the pointer last was; the handler reads the last move's position, not this one.
    void Click(Qt::MouseButton button = Qt::LeftButton) {
        // Sends the globals that the last handled move left behind, so a click after a move that
        // was ignored still lands on the earlier spot.
        const QPoint at(MapMouseX, MapMouseY);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(Image().mapToGlobal(at)), button,
                          button, Qt::NoModifier);
        QCoreApplication::sendEvent(&Image(), &press);
        // Qt reports the buttons still held after the event, hence NoButton here, while the press
        // names the button in both arguments.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(Image().mapToGlobal(at)), button,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Image(), &release);
    }

    // Selects a unit as a test's starting point. The mode is assigned after SelectUnit(), so it
    // holds whatever the selection does to it, and the log is cleared last, so that later checks
    // see just what the pointer and the clicks caused.
    void Select(int32_t unit, int32_t mode = kTargetingNone) {
        SelectUnit(unit, 1);
        TargetingMode = mode;
        ui_->log.clear();
    }

  private Q_SLOTS:
    // Qt Test runs this once before the other tests, and a failed check here stops them all from
    // running. The steps build on each other: the game UI needs the panel, and the info panels
    // must be attached before the MapMouse is made and starts writing to them.
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QVERIFY(CopyScenarios(kGameDir, folder_.path()));
        ProgramDir = PathOf(kGameDir);
        SetStartupState();
        InstallSymbolBitmaps(&bitmaps_);
        window_.setStyleSheet(QStringLiteral("background: black;"));
        // The panel is made for a surface of 1280 by 1024 pixels; the visible part is cut down to
        // 720 by 420 by SetViewSize() below.
        panel_ = new MapPanel(bitmaps_, QSize(1024 + 256, 768 + 256), &window_);
        ui_ = std::make_unique<MouseTestUi>(UiSeams{&waiter_, &sound_, &dialogs_}, panel_);
        // Hands over a plain pointer while ui_ keeps the ownership, so cleanupTestCase() has to
        // uninstall it before ui_ is reset.
        InstallGameUi(ui_.get());
        QVERIFY(panel_->Surface().LoadPalette(kGameDir + QStringLiteral("/sysbmps/zelpal.bmp")));
        panel_->SetViewSize(kViewWidth, kViewHeight);
        QVERIFY(LoadWeaponDefinitions());
        QVERIFY(LoadTestBattle(folder_.path(), QStringLiteral("ZAR000.k7s")));

        // The main window's pieces that the mouse writes, placed as the main window places them.
        auto* infoBar = new QWidget(&window_);
        infoBar->setGeometry(0, panel_->height(), panel_->width() + UnitCardPanel::kWidth + 8,
                             kInfoBarHeight);
        untPnl_ = MakeUnitPanel(infoBar);
        terPnl_ = MakeTerrainPanel(infoBar);
        // The info bar is 8 pixels wider than the map panel and the unit card together, so taking
        // off 8 makes each line exactly as wide as those two.
        for (TMy_Panel* line : {untPnl_, terPnl_}) line->resize(infoBar->width() - 8, line->height());
        eneLbl_ = new QLabel(&window_);
        eneLbl_->setObjectName(QStringLiteral("EneLbl"));
        eneLbl_->setStyleSheet(QStringLiteral("color: white; background: black;"));
        eneLbl_->setFont(ArialFont(11));
        eneLbl_->move(24, kViewHeight + 18 + 2);
        // A child hidden explicitly stays hidden when window_.show() shows the other children, so
        // the label starts out invisible.
        eneLbl_->hide();
        card_ = new UnitCardPanel(&window_);
        card_->move(panel_->width() + 4, kViewHeight - 65);
        window_.resize(infoBar->width(), panel_->height() + kInfoBarHeight);
        AttachInfoPanels({terPnl_, untPnl_, eneLbl_, card_, infoBar});
        ui_->AttachUnitPanel(untPnl_, infoBar);
        mouse_ = std::make_unique<MapMouse>(*panel_);
        // Before any pointer move the cursor is a cross, the same shape as for a fire target. A
        // test of the fire cursor therefore has to check the target kind as well.
        QCOMPARE(Cursor(), Qt::CrossCursor);
        // isVisible() on a child is true only while its window is shown, so the checks on eneLbl_
        // need the window up.
        window_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_));
    }

    // Takes things down in the reverse of their dependence: first the mouse handler, then the
    // global pointers to the panels, the UI and the bitmaps, and last the UI object itself, once
    // nothing global points to it.
    void cleanupTestCase() {
        mouse_.reset();
        AttachInfoPanels({});
        InstallGameUi(nullptr);
        InstallSymbolBitmaps(nullptr);
        ui_.reset();
    }

    // Qt Test calls this before each test function. The table tests also call it themselves for
    // each row, since a row changes units and global flags that the next row must not inherit.
    void init() {
        BuildMouseBattle();
        // A fixed zoom and scroll position keep the hexes used by the tests at the same pixels in
        // each run.
        ZoomLevel = 2;
        ViewTopLeftHex = 0;
        Ui().ShowBattleDisplay(true);
        // A fixed seed makes the combat and misfire rolls the same in each run, whatever the tests
        // before it have drawn.
        SetRandomState(4711);
        // An empty caption is the starting point for the row with nothing selected, which expects
        // the unit line to stay empty.
        untPnl_->SetCaption({});
        eneLbl_->hide();
        ForgetHexLine();
        ui_->log.clear();
    }

    // What pointing shows for each kind of thing under the pointer.
    void theCursorAndProjectionForEachTarget() {
        // One row of the table. The hex and the expected texts are functions, not values, because
        // they must be worked out after init() and arrange() have set up the battle for that row.
        struct Case {
            const char* what;
            std::function<void(MapMouseTest&)> arrange;
            std::function<int32_t()> hex;
            MouseTargetKind kind;
            Qt::CursorShape cursor;
            std::function<std::string()> unitPanel;   // what UntPnl shows
            std::function<std::string()> targetLine;  // EneLbl's text, empty when hidden
        };
        // These helpers build the functions for the table. Each captures its unit number or text
        // by value, and UnitLineText() or HexOf() then runs when the row is checked, on the state
        // of that moment.
        const auto line = [](int32_t unit) { return [unit] { return UnitLineText(unit); }; };
        const auto text = [](const char* t) { return [t] { return std::string(t); }; };
        const auto unitAt = [](int32_t unit) { return [unit] { return HexOf(unit); }; };
        const auto hexAt = [](int32_t r, int32_t c) { return [r, c] { return HexAt(r, c); }; };
        const auto none = [] { return std::string(); };
        using K = MouseTargetKind;
        const Case kCases[] = {
            {"an empty hex, nothing selected", [](auto&) {}, hexAt(5, 5), K::None, Qt::PointingHandCursor,
             none, none},
            {"an empty hex: the selected unit's line", [](auto& t) { t.Select(kFirer); }, hexAt(5, 5),
             K::None, Qt::PointingHandCursor, line(kFirer), none},
            {"an own unit: its line", [](auto& t) { t.Select(kFirer); }, unitAt(kFighter), K::None,
             Qt::PointingHandCursor, line(kFighter), none},
            {"an enemy out of reach without a mode", [](auto& t) { t.Select(kFirer); }, unitAt(kFarBand),
             K::None, Qt::PointingHandCursor, line(kFarBand), none},
            {"fire mode: a marked band", [](auto& t) { t.Select(kFirer, kTargetingFire); }, unitAt(kFarBand),
             K::Fire, Qt::CrossCursor, text("Projected Losses:3 "), line(kFarBand)},
            {"charge mode: a marked band", [](auto& t) { t.Select(kFirer, kTargetingCharge); },
             unitAt(kFarBand), K::Charge, Qt::SplitVCursor, text("Projected Combat Odds: 3/2"),
             line(kFarBand)},
            {"an adjacent band: close combat", [](auto& t) { t.Select(kFighter); }, unitAt(kNearBand),
             K::CloseCombat, Qt::SplitVCursor, text("Projected Combat Odds: 3/4"), line(kNearBand)},
            {"charge mode: an adjacent band without the charge mark is a close combat",
             [](auto& t) { t.Select(kFighter, kTargetingCharge); }, unitAt(kNearBand), K::CloseCombat,
             Qt::SplitVCursor, text("Projected Combat Odds: 3/4"), line(kNearBand)},
            {"a camp next to the rider", [](auto& t) { t.Select(kRaider); }, CampHex, K::Camp,
             Qt::SplitVCursor, text("Destroy EnCampment?"), text(" Indian Camp ")},
            {"a herd next to a rider with all its points", [](auto& t) { t.Select(kRaider); }, HerdHex,
             K::Herd, Qt::SplitVCursor, text("Scatter Horse Herd?"), text("Indian Horse Herd")},
            {"a herd next to a rider that has spent a point: its line",
             [](auto& t) {
                 t.Select(kRaider);
                 // One point less than the 8 a rider starts with is enough to rule out the herd.
                 // The row above differs only in this and expects a target.
                 Units[kRaider].movePointsLeft = 7;
             },
             HerdHex, K::None, Qt::PointingHandCursor, text("Indian Horse Herd"), none},
            {"a camp whose band is not seen is an empty camp", [](auto& t) { t.Select(kRaider); },
             BandCampHex, K::Camp, Qt::SplitVCursor, text("Destroy EnCampment?"), text(" Indian Camp ")},
            {"a band not seen next to the selected unit: nothing of it", [](auto& t) { t.Select(kFighter); },
             unitAt(kUnseenBand), K::None, Qt::PointingHandCursor, line(kFighter), none},
            {"a band hidden by fog of war next to the selected unit is a target",
             [](auto& t) {
                 // The same fighter and band give odds of 3/4 without fog and 1/1 with it, so this
                 // row also shows that the projection depends on the setting.
                 FogOfWar = 1;
                 t.Select(kFighter);
             },
             unitAt(kNearBand), K::CloseCombat, Qt::SplitVCursor, text("Projected Combat Odds: 1/1"),
             line(kNearBand)},
            {"fire mode: a band not seen, though marked",
             [](auto& t) {
                 t.Select(kFirer, kTargetingFire);
                 // The mark is set by hand after the selection. It must not be enough: the
                 // expected line is that of the selected unit, so nothing about the band is given
                 // away.
                 Units[kUnseenBand].fireMark = 1;
             },
             unitAt(kUnseenBand), K::None, Qt::PointingHandCursor, line(kFirer), none},
            {"fire mode: a stale mark on unit 0 makes no empty hex a target",
             [](auto& t) {
                 t.Select(kFirer, kTargetingFire);
                 // A hex without a unit must not be taken for one that holds unit 0 and so pick up
                 // that record's marks. Both marks are set, and the loop wipes the record after
                 // the row.
                 Units[0].fireMark = 1;
                 Units[0].chargeMark = 1;
             },
             hexAt(5, 5), K::None, Qt::PointingHandCursor, line(kFirer), none},
            {"fire mode: an own unit with a stale mark",
             [](auto& t) {
                 t.Select(kFirer, kTargetingFire);
                 Units[kFighter].fireMark = 1;
             },
             unitAt(kFighter), K::None, Qt::PointingHandCursor, line(kFighter), none},
            {"a selected unit without points left attacks nothing",
             [](auto& t) {
                 t.Select(kFighter);
                 // With points left the same pair is a close combat target; with none, pointing
                 // just shows the band's line.
                 Units[kFighter].movePointsLeft = 0;
             },
             unitAt(kNearBand), K::None, Qt::PointingHandCursor, line(kNearBand), none},
            {"the computer moves: nothing is a target",
             [](auto& t) {
                 t.Select(kFighter);
                 // Set after the selection, so the fighter is ready to attack and the flag alone
                 // rules out the target.
                 ComputerMoving = 1;
             },
             unitAt(kNearBand), K::None, Qt::PointingHandCursor, line(kNearBand), none},
        };
        for (const Case& c : kCases) {
            init();
            // Must come before c.hex() and the move: the pointer handler reads the units, marks
            // and mode at the time of the event.
            c.arrange(*this);
            const int32_t hex = c.hex();
            MoveTo(hex);
            const std::string what = c.what;
            QVERIFY2(mouse_->PointedTarget().kind == c.kind, c.what);
            QVERIFY2(Cursor() == c.cursor, c.what);
            QVERIFY2(Unt() == c.unitPanel(), (what + ": " + Unt()).c_str());
            const std::string target = c.targetLine();
            QVERIFY2(eneLbl_->isVisible() == !target.empty(), c.what);
            if (!target.empty())
                QVERIFY2(eneLbl_->text().toStdString() == target,
                         (what + ": " + eneLbl_->text().toStdString()).c_str());
            // TargetHex and the kind in PointedTarget() have to agree: NoHex when there is no
            // target, otherwise the hex under the pointer.
            QVERIFY2(TargetHex == (c.kind == K::None ? NoHex : hex), c.what);
            // While the computer moves, the terrain line is expected to be 50 spaces instead of
            // the text for the hex.
            QVERIFY2(Ter() == (ComputerMoving != 0 ? std::string(50, ' ') : HexLineText(hex)), c.what);
            // Cleared after the check above, which still reads the flag to choose the expected
            // text.
            ComputerMoving = 0;
            Units[0] = UnitRecord{};
        }
    }

    // Pointing at a band standing in its camp shows the camp line and leaves the card as it was.
    void aUnitInACampShowsTheCampLine() {
        // Without this the band counts as not seen, and its hex would be shown as an empty camp.
        Units[kCampBand].shown = 1;
        // Pointing at another band first puts a known name on the card; the later check can then
        // tell that the card was left alone.
        MoveTo(HexOf(kFarBand));
        QCOMPARE(card_->NameLine(), QStringLiteral("Oglala Band 4"));
        MoveTo(HexOf(kCampBand));
        QCOMPARE(Unt(), std::string("Oglala Band 10-Oglala Camp  Men: 90 Rdy: 50%"));
        QCOMPARE(card_->NameLine(), QStringLiteral("Oglala Band 4"));
        QCOMPARE(Cursor(), Qt::PointingHandCursor);
    }

    // The fire projection draws the misfire roll of a shot that may misfire, every time the pointer
    // moves over the target, and changes nothing.
    void theFireProjectionDrawsItsMisfireRoll() {
        Select(kFirer, kTargetingFire);
        // Two passes over the same hex show that the roll is drawn anew for each move and not
        // remembered from the first.
        for (int pass = 0; pass < 2; ++pass) {
            // Taken just before the move, so that DrawsSince() counts the draws of this one
            // projection. More or fewer than one would shift the rolls that follow.
            const uint64_t start = RandomState();
            MoveTo(HexOf(kFarBand));
            QCOMPARE(DrawsSince(start), 1);
        }
        QCOMPARE(Units[kFarBand].menLost, 0);
        QCOMPARE(Units[kFirer].shotsFired, 0);
        QCOMPARE(Units[kFirer].movePointsLeft, 8);
    }

    void aClickOnAnOwnUnitSelectsIt() {
        Select(kFirer);
        MoveTo(HexOf(kFighter));
        Click();
        QCOMPARE(SelectedUnit, kFighter);
        // The whole log is compared, order included: the sound comes before the selection. Clicks
        // that select nobody can leave the sound alone, as refusedClicks() shows.
        QCOMPARE(ui_->log, (std::vector<std::string>{"sound 6", "select 6"}));
        QCOMPARE(card_->NameLine(), QStringLiteral("Company C"));
    }

    void aClickInTheRangeMovesAlongThePath() {
        Select(kFirer);
        const int32_t to = HexAt(6, 2);
        // Guards the setup: if the hex were outside the marked range, the click would order
        // nothing and the checks below would mislead.
        QVERIFY(Hexes[to].moveMark != 0);
        // Read before the click, because the path costs belong to the position the unit is about
        // to leave.
        const int32_t cost = Hexes[to].pathCost;
        MoveTo(to);
        Click();
        QCOMPARE(HexOf(kFirer), to);
        QCOMPARE(Units[kFirer].movePointsLeft, 8 - cost);
        // The whole path is logged as one move event, with the destination in p1, however many
        // hexes it crosses.
        QCOMPARE(CountEvents(kReplayMove), 1);
        QCOMPARE(ReplayLog[1].p1, to);
        // The move has run to its end inside Click(), so no wait is needed before checking.
        QVERIFY(!MoveRunning);
    }

    void theOrdersOnTargets() {
        // One order per row: who attacks, in which mode and at which hex, and the first replay
        // event expected from it.
        struct Case {
            const char* what;
            int32_t attacker, mode;
            std::function<int32_t()> hex;
            int32_t event;   // the replay event the order leaves, 0 none
            int32_t target;  // its p2
        };
        const Case kCases[] = {
            {"fire at a marked band", kFirer, kTargetingFire, [] { return HexOf(kFarBand); }, kReplayFire,
             kFarBand},
            {"charge a marked band", kFirer, kTargetingCharge, [] { return HexOf(kFarBand); }, kReplayCharge,
             kFarBand},
            {"close combat with an adjacent band", kFighter, kTargetingNone, [] { return HexOf(kNearBand); },
             kReplayCloseCombat, kNearBand},
            {"charge mode: the adjacent band is fought, not charged", kFighter, kTargetingCharge,
             [] { return HexOf(kNearBand); }, kReplayCloseCombat, kNearBand},
        };
        for (const Case& c : kCases) {
            init();
            Select(c.attacker, c.mode);
            MoveTo(c.hex());
            Click();
            QVERIFY2(ReplayLogCount >= 1 && ReplayLog[1].kind == c.event && ReplayLog[1].p2 == c.target,
                     c.what);
            // Looks at the whole log, not just the first entry, so a charge that slipped in after
            // a close combat would be noticed too.
            QVERIFY2(CountEvents(kReplayCharge) == (c.event == kReplayCharge ? 1 : 0), c.what);
            // The order uses up the target without a further pointer move, so a second click
            // cannot repeat it.
            QVERIFY2(TargetHex == NoHex, c.what);
            QVERIFY2(mouse_->PointedTarget().kind == MouseTargetKind::None, c.what);
        }
    }

    void aClickAttacksTheCampAndTheHerd() {
        for (const int32_t feature : {kCamp, kHerd}) {
            init();
            Select(kRaider);
            MoveTo(Features[feature].hex);
            Click();
            // Attacking uses up the rider completely, whether the attack succeeds or not: attacked
            // is set and the points go to 0.
            QCOMPARE(Units[kRaider].attacked, 1);
            QCOMPARE(Units[kRaider].movePointsLeft, 0);
            const bool camp = feature == kCamp;
            const std::string won = camp ? "status 41" : "status 42";
            const std::string lost = camp ? "status 49" : "status 50";
            // The outcome depends on a roll, so the test accepts either message but wants exactly
            // one. For the camp that is status 41 or 49, for the herd 42 or 50.
            QVERIFY(std::count(ui_->log.begin(), ui_->log.end(), won) +
                        std::count(ui_->log.begin(), ui_->log.end(), lost) ==
                    1);
            QCOMPARE(TargetHex, NoHex);
        }
    }

    // Clicks that order nothing, and what they tell.
    void refusedClicks() {
        // A row lists the full log expected from the click; an empty list means that the click
        // passes in silence.
        struct Case {
            const char* what;
            std::function<void(MapMouseTest&)> arrange;
            std::function<int32_t()> hex;
            std::vector<std::string> log;
        };
        const Case kCases[] = {
            {"an enemy that is no target",
             [](auto& t) { t.Select(kFirer); },
             [] { return HexOf(kFarBand); },
             {"sound 6"}},
            {"the selected unit itself",
             [](auto& t) { t.Select(kFirer); },
             [] { return HexOf(kFirer); },
             {"sound 6"}},
            {"an own routed company",
             [](auto& t) { t.Select(kFirer); },
             [] { return HexOf(kRouted); },
             {"status 37", "sound 13"}},
            {"an own encamped band",
             [](auto& t) {
                 // Gives the turn to the warriors, which makes the bands own units. The click is
                 // then refused for being encamped and not treated as pointing at an enemy.
                 SideToMove = kSideWarriors;
                 Units[kCampBand].shown = 1;
                 t.Select(kFarBand);
             },
             [] { return HexOf(kCampBand); },
             {"status 40", "sound 13"}},
            {"an own band out of control",
             [](auto& t) {
                 SideToMove = kSideWarriors;
                 Units[kFarBand2].uncontrolled = 1;
                 t.Select(kFarBand);
             },
             [] { return HexOf(kFarBand2); },
             {"status 29", "sound 13"}},
            {"a hex of the range with an overlay symbol",
             [](auto& t) {
                 t.Select(kFirer);
                 // This is the hex that aClickInTheRangeMovesAlongThePath() moves to. The symbol
                 // is set after the selection has marked the range, so it alone causes the
                 // refusal.
                 Hexes[HexAt(6, 2)].overlaySymbol = 3;
             },
             [] { return HexAt(6, 2); },
             {"sound 13"}},
            {"a hex outside the range", [](auto& t) { t.Select(kFirer); }, [] { return HexAt(8, 15); }, {}},
            {"fire found, then the charge mode chosen before the click: neither is made",
             [](auto& t) {
                 t.Select(kFirer, kTargetingFire);
                 t.MoveTo(HexOf(kFarBand));
                 // Changed after the move has found a fire target. The click must notice that the
                 // mode no longer fits that target and do neither.
                 TargetingMode = kTargetingCharge;
             },
             [] { return HexOf(kFarBand); },
             {"sound 6"}},
            {"TargetHex set without a target found by the pointer",
             [](auto& t) {
                 t.Select(kFirer);
                 t.MoveTo(HexOf(kFarBand));
                 // Here the pointer has found nothing and just the global hex is set, so the click
                 // must not take TargetHex alone as proof of a target.
                 TargetHex = HexOf(kFarBand);
             },
             [] { return HexOf(kFarBand); },
             {"sound 6"}},
        };
        for (const Case& c : kCases) {
            init();
            c.arrange(*this);
            const int32_t hex = c.hex();
            // The last two rows have already placed the pointer in arrange(); moving again would
            // look up the target afresh and undo what they set up. A new row whose hex is already
            // under the pointer gets no move either and must make its own.
            if (PixelToHex(panel_->View(), MapMouseX, MapMouseY) != hex) MoveTo(hex);
            const int32_t selected = SelectedUnit;
            // A copy, not a reference, so that it keeps the values from before the click.
            const UnitRecord before = Units[selected];
            // Drops what arrange() and the move may have logged, leaving the click's own entries
            // for the comparison.
            ui_->log.clear();
            Click();
            QVERIFY2(ui_->log == c.log, c.what);
            QVERIFY2(ReplayLogCount == 0, c.what);
            QVERIFY2(SelectedUnit == selected, c.what);
            QVERIFY2(
                Units[selected].hex == before.hex && Units[selected].movePointsLeft == before.movePointsLeft,
                c.what);
        }
    }

    // A band the cavalry has not seen: the click acts as on the hex without it, and tells nothing.
    void aClickOnAnUnseenBand() {
        Select(kFighter);
        MoveTo(HexOf(kUnseenBand));
        Click();
        // Even a refusal sound would tell the player that something is there, so the log has to
        // stay empty.
        QCOMPARE(ui_->log, std::vector<std::string>{});
        QCOMPARE(ReplayLogCount, 0);
        QCOMPARE(Units[kFighter].attacked, 0);
        QCOMPARE(Units[kUnseenBand].shown, 0);

        // In a camp that looks empty, the attack finds the band there and nothing happens.
        Select(kRaider);
        // Pointing here reports a camp as target, just like a really empty one. The click must
        // then leave the rider its 8 points and the band unseen, whereas an attack on an empty
        // camp costs all points.
        MoveTo(BandCampHex());
        Click();
        QCOMPARE(ReplayLogCount, 0);
        QCOMPARE(Units[kRaider].attacked, 0);
        QCOMPARE(Units[kRaider].movePointsLeft, 8);
        QCOMPARE(Units[kCampBand].shown, 0);
    }

    void theRightButtonDoesNothing() {
        Select(kFighter);
        MoveTo(HexOf(kNearBand));
        for (const Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) Click(b);
        QCOMPARE(ReplayLogCount, 0);
        QCOMPARE(ui_->log, std::vector<std::string>{});
        // The other buttons must not use up the target either. The left click that follows needs
        // no new move and still starts the fight.
        QCOMPARE(TargetHex, HexOf(kNearBand));
        Click();
        QCOMPARE(CountEvents(kReplayCloseCombat), 1);
    }

    // After an order the same hex is no target until the pointer moves again.
    void aClickAfterAResolvedOrder() {
        Select(kFighter);
        // The band has to stay in its hex: if it withdrew, the second click would meet an empty
        // hex and prove nothing about the spent target.
        Units[kNearBand].men = 600;  // holds its ground
        MoveTo(HexOf(kNearBand));
        Click();
        QCOMPARE(CountEvents(kReplayCloseCombat), 1);
        QCOMPARE(TargetHex, NoHex);
        ui_->log.clear();
        // No move comes before this click, so the target cleared by the first order is not found
        // again and no second event is logged.
        Click();
        QCOMPARE(CountEvents(kReplayCloseCombat), 1);
        QCOMPARE(CountEvents(kReplayFire), 0);
        // Pointing again finds the attacker spent.
        MoveTo(HexOf(kNearBand));
        QCOMPARE(mouse_->PointedTarget().kind, MouseTargetKind::None);
    }

    void noClicksWhileTheComputerMovesOrWithoutAMap() {
        Select(kFighter);
        MoveTo(HexOf(kNearBand));
        // Set after the target was found, so the click fails because of the flag and not for lack
        // of a target. The same holds for MapActive below.
        ComputerMoving = 1;
        Click();
        ComputerMoving = 0;
        MapActive = false;
        Click();
        MoveTo(HexAt(5, 5));  // not seen without a map
        // The old target is still in place, which shows that the move to the empty hex was
        // ignored; a handled move would have reset it to NoHex.
        QCOMPARE(TargetHex, HexOf(kNearBand));
        // The flag is global and the tests after this one need a map, so it is put back here.
        MapActive = true;
        QCOMPARE(ReplayLogCount, 0);
    }

    // A person's view of it: a company selected with its range, the fire mode on, the pointer on a band.
    void aPictureOfAFireProjection() {
        Select(kFirer, kTargetingFire);
        MoveTo(HexOf(kFarBand));
        // Checks just that the picture was written. Its content is not compared with anything, so
        // a wrong drawing does not fail the test.
        QVERIFY(WriteScreenshot(window_, QStringLiteral("map_mouse_fire_projection")));
    }
};

// Supplies main() with an application object and runs the private slots as tests. The class is
// declared in a .cpp file, so the moc output must be included after it.
QTEST_MAIN(MapMouseTest)
#include "map_mouse_test.moc"
