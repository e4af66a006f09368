// What each menu item and tool button does when chosen: the main window's handler it calls, the
// order it gives, the click it plays; and that no unit or battalion order goes to a unit that is not a
// selected, living unit of the side to move, whatever state its control was left in.

#include <QTest>
#include <algorithm>
#include <cstring>
#include <functional>

#include "commands_fixture.h"
#include "model/unit_queries.h"
#include "rules/replay_log.h"
#include "rules/selection.h"
#include "ui/command_controls.h"

namespace {

// Chooses a control as a player does: the menu item or the tool button of that name, enabled first.
void Choose(MainCommands& commands, const char* name) {
    // Looks for a menu item first and falls back to a tool button, so one list of names can mix
    // both kinds. The item is enabled and shown because Qt does not fire a disabled action;
    // without this a choice could pass silently as "nothing happened". It also means the handlers
    // themselves must refuse a bad order, since the grayed state is taken away here.
    if (QAction* item = commands.Action(name)) {
        item->setEnabled(true);
        item->setVisible(true);
        item->trigger();
        return;
    }
    QAbstractButton* button = commands.Button(name);
    // QVERIFY2 returns from this helper, not from the test that called it: an unknown name is
    // recorded as a failure, the null button is not touched, and the caller goes on with its next
    // line.
    QVERIFY2(button != nullptr, name);
    button->setEnabled(true);
    button->click();
}

// Compares whole lines, so "PlaySoundEffect 6 2" does not count as kClick. The cast lets the
// result be compared with the int counts in the tables.
int Count(const std::vector<std::string>& calls, const std::string& line) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), line));
}

// True when `wanted` occur in `calls` in this order (others may come between).
bool InOrder(const std::vector<std::string>& calls, const std::vector<std::string>& wanted) {
    // `next` counts the wanted lines matched so far. With calls {kClick, kWait, "RefreshMap",
    // kDefault} and wanted {kClick, kDefault} it goes 0, 1, 1, 1, 2 and the result is true. An
    // empty `wanted` gives true at once, and a line wanted twice needs two separate calls.
    size_t next = 0;
    for (const std::string& c : calls) {
        // The bound is tested first: once the whole list is matched, wanted[next] would read past
        // its end.
        if (next < wanted.size() && c == wanted[next]) ++next;
    }
    return next == wanted.size();
}

// Used for failure messages; an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "; ";
    return text;
}

// These are the exact texts the recorder stores for a call. The last number matters: the battalion
// Fire plays the same sound as "6 2", and its rows therefore expect zero clicks.
const std::string kClick = "PlaySoundEffect 6 1";
// The wait and default cursors are listed in this order around the long orders, so a handler that
// leaves the wait cursor on, or resets it too early, fails its row.
const std::string kWait = "SetCursor 1";
const std::string kDefault = "SetCursor 0";

// Selects through the game's own function. The tests of stale selections write SelectedUnit
// directly instead, to plant states that a proper selection might not allow.
void SelectLeader() {
    SelectUnit(kLeader, 1);
}

}  // namespace

// Each private slot is one test for Qt. The battle lives in globals (Units, SelectedUnit,
// SideToMove, TargetingMode and the display flags), which the window's commands read and change. A
// test therefore builds the battle, then the window, then arranges the globals, and only then
// chooses a control and looks at the recorder, the window's `handled` list and the globals.
class CommandHandlersTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt runs this before each test function, but not before each row of a table inside one. The
    // loops below call BuildCommandsBattle again for that reason; otherwise a toggled flag or
    // moved unit would carry over to the next row.
    void init() { BuildCommandsBattle(); }

    // Each control by name: what is arranged, the window handlers it calls, the clicks it plays, the
    // calls that must come in order, and what it leaves in the battle.
    void eachControlCallsItsHandler() {
        // One row per control. Three of the checks differ in strictness: `handled` must match
        // completely, `clicks` is an exact count, and `calls` need only occur in order with others
        // allowed between them.
        struct Case {
            const char* control;
            // Runs after the window is built and before the recorder is cleared, so calls made
            // while arranging do not count for the row.
            std::function<void()> arrange;
            std::vector<std::string> handled;
            int clicks;
            std::vector<std::string> calls;
            // Evaluated after the choice, against the global battle. It must be false for the
            // untouched battle if the row is to prove anything; rows that are judged by their
            // handler or calls alone use `nothing`.
            std::function<bool()> effect;
        };
        const auto none = [] {};
        // Holds in every case: for rows where the battle itself is not expected to change.
        const auto nothing = [] { return true; };
        // Hex (4, 2) is the leader's starting place. The effect asks only that he left it, not
        // where the order took him, so a change in path finding does not break the row.
        const auto leaderMoved = [] { return Units[kLeader].hex != HexAt(4, 2); };
        // For the retreat, where it is enough that either of the two cavalry units left its
        // starting hex.
        const auto battalionMoved = [] {
            return Units[kLeader].hex != HexAt(4, 2) || Units[kTrooper].hex != HexAt(2, 2);
        };
        // The status is set before the selection, so that the unit is already disrupted when it is
        // selected and a rally has something to work on.
        const auto disruptLeader = [] {
            Units[kLeader].status = kStatusDisrupted;
            SelectLeader();
        };
        // The war bands far off, so that the battalion has room to pursue them.
        const auto bandsFarOff = [] {
            MoveTestUnit(kBandA, 4, 13);
            MoveTestUnit(kBandB, 2, 13);
            SelectLeader();
        };
        // A weak war band next to the trooper, ahead of him: someone to attack.
        const auto bandAhead = [] {
            MoveTestUnit(kBandB, 2, 3);
            Units[kBandB].men = 6;
            SelectLeader();
        };
        // The Last Stand rows start with the leader on foot. The menu item must leave him
        // kTypeCavalry, while the button must turn him into kTypeLastStand.
        const auto dismountedLeader = [] {
            Units[kLeader].dismounted = 1;
            SelectLeader();
        };
        // A row with an empty `handled` list also proves that no window handler is called. The
        // TurnReport row plants 9 in DialogParam and expects "turnReport 0", so a leftover
        // parameter must not reach the report. The toggle rows, such as !MapTextOn or !SoundOn,
        // rely on the flags being on in the freshly built battle.
        const std::vector<Case> kCases = {
            {"NewBattle", none, {"newBattle"}, 0, {}, nothing},
            {"SaveGameFile", none, {"saveGame"}, 0, {}, nothing},
            {"SaveGameAs", none, {"saveGameAs"}, 0, {}, nothing},
            {"LoadSvdGame", none, {"loadGame"}, 0, {}, nothing},
            {"LoadPBEM", none, {"loadPbem"}, 0, {}, nothing},
            {"Exit1", none, {"exit"}, 0, {}, nothing},
            {"MapA1", none, {"loadRecent 1"}, 0, {}, nothing},
            {"MapB1", none, {"loadRecent 2"}, 0, {}, nothing},
            {"MapC1", none, {"loadRecent 3"}, 0, {}, nothing},
            {"MapD1", none, {"loadRecent 4"}, 0, {}, nothing},
            {"MapE1", none, {"loadRecent 5"}, 0, {}, nothing},
            {"BtlRpt", none, {"battleReport"}, 0, {}, nothing},
            {"SB_Report", none, {"battleReport"}, 1, {kClick}, nothing},
            {"TurnReport", [] { DialogParam = 9; }, {"turnReport 0"}, 0, {}, nothing},
            {"StandOrd", none, {"standingOrders"}, 0, {}, nothing},
            {"WestOB", none, {"orderOfBattle 1 1"}, 0, {}, nothing},
            {"EastOB", none, {"orderOfBattle 2 2"}, 0, {}, nothing},
            {"SetMessageDelay1", none, {"messageDelay"}, 0, {}, nothing},
            {"HelpIndex", none, {"helpContents"}, 0, {}, nothing},
            {"KeyWord1", none, {"helpKeywordSearch"}, 0, {}, nothing},
            {"AboutOLTIIMapBuilder1", none, {"about"}, 0, {}, nothing},

            // The zoom plays its own click.
            {"ZoomInc", [] { ZoomLevel = 1; }, {}, 0, {"SetZoomLevel 2"}, nothing},
            {"SB_ZoomIn", [] { ZoomLevel = 1; }, {}, 0, {"SetZoomLevel 2"}, nothing},
            {"ZoomDec", [] { ZoomLevel = 1; }, {}, 0, {"SetZoomLevel 0"}, nothing},
            {"SB_ZoomOut", [] { ZoomLevel = 1; }, {}, 0, {"SetZoomLevel 0"}, nothing},
            {"MapOverlay", none, {}, 0, {"RefreshMap"}, [] { return MapOverlayOn; }},
            {"SB_Overlay", none, {}, 1, {kClick, "RefreshMap"}, [] { return MapOverlayOn; }},
            {"PlaceNameTgl", none, {}, 0, {"RefreshMap"}, [] { return !MapTextOn; }},
            {"SB_DspElv", none, {}, 0, {"RefreshMap"}, [] { return !ElevationDisplayOn; }},
            {"SB_DisplayStatus", none, {}, 0, {"RefreshMap"}, [] { return !UnitStatusOverlayOn; }},
            {"AIDisplay", none, {}, 0, {}, [] { return AIDisplayLevel == 1; }},
            {"SetSound", none, {}, 0, {}, [] { return !SoundOn; }},

            // The unit commands: the menu's items play no click.
            {"ChargeCom",
             SelectLeader,
             {},
             0,
             {"RefreshMap"},
             [] { return TargetingMode == kTargetingCharge; }},
            {"SB_Charge",
             SelectLeader,
             {},
             1,
             {kClick, "RefreshMap"},
             [] { return TargetingMode == kTargetingCharge; }},
            {"MissleCom",
             SelectLeader,
             {},
             0,
             {"RefreshMap"},
             [] { return TargetingMode == kTargetingFire; }},
            {"SB_Missle",
             SelectLeader,
             {},
             1,
             {kClick, "RefreshMap"},
             [] { return TargetingMode == kTargetingFire; }},
            {"RallyCom",
             disruptLeader,
             {},
             0,
             {"ShowSelection 1 1"},
             [] { return Units[kLeader].rallyTried == 1; }},
            {"SB_Rally",
             disruptLeader,
             {},
             1,
             {kClick, "ShowSelection 1 1"},
             [] { return Units[kLeader].rallyTried == 1; }},
            {"FormCom",
             SelectLeader,
             {},
             0,
             {"ShowSelection 1 1"},
             [] { return Units[kLeader].dismounted != 0; }},
            {"SB_Formation",
             SelectLeader,
             {},
             1,
             {kClick, "ShowSelection 1 1"},
             [] { return Units[kLeader].dismounted != 0; }},
            {"FaceCom",
             SelectLeader,
             {},
             0,
             {"ShowSelection 1 1"},
             [] { return Units[kLeader].symbol % 2 == 1; }},
            {"SB_Facing",
             SelectLeader,
             {},
             1,
             {kClick, "ShowSelection 1 1"},
             [] { return Units[kLeader].symbol % 2 == 1; }},
            // The Command menu's Last Stand has no order bound; the button gives it without a click.
            {"LstStndCom",
             dismountedLeader,
             {},
             0,
             {},
             [] { return Units[kLeader].unitType == kTypeCavalry; }},
            {"SB_LStand",
             dismountedLeader,
             {},
             0,
             {"ShowSelection 1 1"},
             [] { return Units[kLeader].unitType == kTypeLastStand; }},
            {"NextCom", SelectLeader, {}, 0, {"ShowSelection 2 1"}, [] { return SelectedUnit == kTrooper; }},
            {"PrevCom",
             [] { SelectUnit(kTrooper, 1); },
             {},
             0,
             {"ShowSelection 1 1"},
             [] { return SelectedUnit == kLeader; }},
            {"SB_NxtUnt",
             SelectLeader,
             {},
             1,
             {kClick, "ShowSelection 2 1"},
             [] { return SelectedUnit == kTrooper; }},
            // The Previous Unit button goes forwards too.
            {"SB_PrevUnt",
             SelectLeader,
             {},
             1,
             {kClick, "ShowSelection 2 1"},
             [] { return SelectedUnit == kTrooper; }},

            // The battalion commands: the menu's items share the buttons' handlers, click included.
            {"MM_WngNxt",
             [] { SelectUnit(kTrooper, 1); },
             {},
             2,
             {kClick, kClick, "ShowSelection 1 1"},
             [] { return SelectedUnit == kLeader; }},
            {"SB_WngNxt",
             [] { SelectUnit(kTrooper, 1); },
             {},
             2,
             {kClick, kClick, "ShowSelection 1 1"},
             [] { return SelectedUnit == kLeader; }},
            {"MM_WngAdv", SelectLeader, {}, 1, {kClick, kWait, kDefault}, leaderMoved},
            {"SB_WngAdv", SelectLeader, {}, 1, {kClick, kWait, kDefault}, leaderMoved},
            {"MM_Persue", bandsFarOff, {}, 1, {kClick, kWait, kDefault}, leaderMoved},
            {"SB_Persue", bandsFarOff, {}, 1, {kClick, kWait, kDefault}, leaderMoved},
            // The order plays the click itself, to its end: the handler adds none.
            {"MM_WngFir",
             SelectLeader,
             {},
             0,
             {kWait, "PlaySoundEffect 6 2", "RefreshMap", kDefault},
             [] { return Units[kLeader].shotsFired + Units[kTrooper].shotsFired > 0; }},
            {"SB_WngFir",
             SelectLeader,
             {},
             0,
             {kWait, "PlaySoundEffect 6 2", "RefreshMap", kDefault},
             [] { return Units[kLeader].shotsFired + Units[kTrooper].shotsFired > 0; }},
            {"MM_WngAtk", bandAhead, {}, 1, {kClick}, [] { return Units[kTrooper].attacked != 0; }},
            {"SB_WngAtk", bandAhead, {}, 1, {kClick}, [] { return Units[kTrooper].attacked != 0; }},
            {"MM_ReGroup", SelectLeader, {}, 1, {kClick}, [] { return Units[kTrooper].hex != HexAt(2, 2); }},
            {"SB_ReGroup", SelectLeader, {}, 1, {kClick}, [] { return Units[kTrooper].hex != HexAt(2, 2); }},
            {"MM_WngRet", SelectLeader, {}, 1, {kClick, kWait, kDefault}, battalionMoved},
            {"SB_WngRet", SelectLeader, {}, 1, {kClick, kWait, kDefault}, battalionMoved},
            {"MM_MountAll",
             SelectLeader,
             {},
             1,
             {kClick, kWait, "ShowSelection 1 1", kDefault},
             [] {
                 // Both units must have changed, not just the selected leader, and the flag raised
                 // during the order must be down again when it returns.
                 return Units[kLeader].dismounted != 0 && Units[kTrooper].dismounted != 0 &&
                        !SegmentStepsRunning;
             }},
            {"SB_MountAll",
             SelectLeader,
             {},
             1,
             {kClick, kWait, "ShowSelection 1 1", kDefault},
             [] {
                 return Units[kLeader].dismounted != 0 && Units[kTrooper].dismounted != 0 &&
                        !SegmentStepsRunning;
             }},
            {"MM_RallyAll",
             [] {
                 // Only the trooper is disrupted while the leader is the one selected. His
                 // rallyTried can become 1 only if the order reaches beyond the selected unit to
                 // the rest of the battalion.
                 Units[kTrooper].status = kStatusDisrupted;
                 SelectLeader();
             },
             {},
             1,
             {kClick},
             [] { return Units[kTrooper].rallyTried == 1; }},
            {"SB_RallyAll",
             [] {
                 Units[kTrooper].status = kStatusDisrupted;
                 SelectLeader();
             },
             {},
             1,
             {kClick},
             [] { return Units[kTrooper].rallyTried == 1; }},
            {"MM_Withdraw",
             SelectLeader,
             {},
             0,
             {},
             [] { return !BattleRunning && BattleResult != kResultNone; }},
            {"MM_EndTrn",
             [] { ZoomLevel = 0; },
             {},
             1,
             {kClick},
             [] { return SideToMove == kSideWarriors && PlayerDisplayLevel == 1; }},
            {"SB_EndTrn",
             [] { ZoomLevel = 0; },
             {},
             1,
             {kClick},
             [] { return SideToMove == kSideWarriors && PlayerDisplayLevel == 1; }},
        };
        for (const Case& c : kCases) {
            // The battle is rebuilt before the window is made, so the window starts from the same
            // globals in each row, and its `handled` list starts empty.
            BuildCommandsBattle();
            CommandsWindow w;
            c.arrange();
            // Cleared after arranging: a "ShowSelection 1 1" recorded while the leader was being
            // selected could otherwise satisfy a row like FormCom without the order having done
            // anything.
            w.Recorder().Clear();
            ClearReplayLog();
            Choose(w.Commands(), c.control);
            const std::vector<std::string>& calls = w.Recorder().calls;
            // A failed check ends the whole test function, so the message has to name the control
            // and list its calls; the row number is not reported.
            const QString what =
                QString::fromUtf8(c.control) + QStringLiteral(": ") + QString::fromStdString(Joined(calls));
            QVERIFY2(w.handled == c.handled, qPrintable(what + QStringLiteral(" handled ") +
                                                        QString::fromStdString(Joined(w.handled))));
            // An exact count is needed beside InOrder, which would let a second click pass as a
            // call in between.
            QVERIFY2(Count(calls, kClick) == c.clicks, qPrintable(what));
            QVERIFY2(InOrder(calls, c.calls), qPrintable(what));
            QVERIFY2(c.effect(), qPrintable(what));
        }
    }

    void withoutTheWindowsHandlersTheirCommandsDoNothing() {
        // The argument false builds the window without its handlers. Each choice must then return
        // quietly, so getting through the loop is part of the test as well as the empty list at
        // the end.
        CommandsWindow w(false);
        for (const char* name :
             {"NewBattle", "SaveGameFile", "SaveGameAs", "LoadSvdGame", "LoadPBEM", "Exit1", "MapA1",
              "BtlRpt", "SB_Report", "TurnReport", "StandOrd", "WestOB", "EastOB", "SetMessageDelay1",
              "HelpIndex", "KeyWord1", "AboutOLTIIMapBuilder1"}) {
            Choose(w.Commands(), name);
        }
        QVERIFY(w.handled.empty());
    }

    void theOrderOfBattleOfASideWithoutLivingUnitsIsNotOpened() {
        CommandsWindow w;
        // One war band is destroyed and the other has escaped, so the side has units in the table
        // but none that counts as living. Both statuses have to be excluded for the refusal to
        // happen.
        Units[kBandA].status = kStatusDestroyed;
        Units[kBandB].status = kStatusEscaped;
        DialogParam = 7;
        Choose(w.Commands(), "WestOB");
        QVERIFY(w.handled.empty());
        // The refusal is told to the player by a status message in place of the window handler.
        QVERIFY(w.Recorder().Called("ShowStatusMessage 31 0 0 13"));
        // A refused command must leave the dialog parameter alone. The 7 is planted before the
        // choice so that any write to it would show.
        QCOMPARE(DialogParam, 7);
    }

    // A control left on must not give an order to a unit that cannot take it: none selected, one
    // destroyed since, one of the side not to move, or while the computer plays.
    void noOrderGoesToAUnitThatIsNotASelectedLivingUnitOfTheSideToMove() {
        // Next, Previous and next battalion are left out, since changing the selection is their
        // purpose and the check below demands that it stays.
        const char* kOrders[] = {"ChargeCom", "SB_Charge",   "MissleCom",    "SB_Missle",   "RallyCom",
                                 "SB_Rally",  "FormCom",     "SB_Formation", "FaceCom",     "SB_Facing",
                                 "SB_LStand", "MM_WngAdv",   "SB_WngAdv",    "MM_Persue",   "SB_Persue",
                                 "MM_WngAtk", "SB_WngAtk",   "MM_ReGroup",   "SB_ReGroup",  "MM_WngRet",
                                 "SB_WngRet", "MM_MountAll", "SB_MountAll",  "MM_RallyAll", "SB_RallyAll",
                                 "MM_WngFir", "SB_WngFir"};
        // A state of the battle in which an order must be refused. Each is combined with each
        // order above.
        struct Stale {
            const char* what;
            std::function<void()> arrange;
            bool fireMayGo;  // the battalion Fire of a side with no unit selected
        };
        const Stale kStale[] = {
            {"no unit selected", [] { SelectedUnit = 0; }, true},
            {"the selected unit destroyed",
             [] {
                 // Written directly, without SelectUnit, so that the selection still points at a
                 // unit that is no longer alive.
                 SelectedUnit = kLeader;
                 Units[kLeader].status = kStatusDestroyed;
             },
             false},
            {"a war band selected in the cavalry's segment", [] { SelectedUnit = kBandA; }, false},
            {"the cavalry's leader selected in the war bands' segment",
             [] {
                 // The unit is alive and selected, but its side is not the one to move: the
                 // handler has to compare the two sides, not just look for a selection.
                 SelectedUnit = kLeader;
                 SideToMove = kSideWarriors;
             },
             false},
            {"the computer plays",
             [] {
                 // Unit and side are both right here; the computer's turn alone must stop the
                 // order.
                 SelectedUnit = kLeader;
                 ComputerMoving = 1;
             },
             false},
            {"the battle has ended",
             [] {
                 // Again a valid unit of the side to move, so only the ended battle can be the
                 // reason for refusing.
                 SelectedUnit = kLeader;
                 BattleRunning = false;
             },
             false},
        };
        for (const Stale& stale : kStale) {
            for (const char* order : kOrders) {
                // Rebuilt for each pair of state and order, 6 times 27, so that an order wrongly
                // carried out in one pair cannot disturb the next.
                BuildCommandsBattle();
                CommandsWindow w;
                stale.arrange();
                // strcmp, because comparing the pointers themselves would not reliably compare the
                // names.
                const bool fire =
                    std::strcmp(order, "MM_WngFir") == 0 || std::strcmp(order, "SB_WngFir") == 0;
                // Fire with no unit selected may legitimately go ahead, so these two pairs are
                // passed over; theBattalionFireGoesWithoutASelection covers that case.
                if (fire && stale.fireMayGo) continue;
                // Copies the whole unit table by value before the choice. This relies on Units
                // being a class object such as std::array; a plain array would decay to a pointer
                // here and the comparison below would lose its meaning.
                const auto units = Units;
                const int32_t selected = SelectedUnit;
                w.Recorder().Clear();
                Choose(w.Commands(), order);
                const QString what = QString::fromUtf8(stale.what) + QStringLiteral(", ") +
                                     QString::fromUtf8(order) + QStringLiteral(": ") +
                                     QString::fromStdString(Joined(w.Recorder().calls));
                // Compares the tables byte by byte, so a change to any field of any unit is caught
                // without naming the fields, including ones added later.
                QVERIFY2(std::memcmp(&units, &Units, sizeof units) == 0, qPrintable(what));
                // The charge and fire commands change only the targeting mode when they are
                // accepted, which the unit table would not show; hence the separate check.
                QVERIFY2(SelectedUnit == selected && TargetingMode == kTargetingNone, qPrintable(what));
                // A refused order must not be logged either, or a replay would contain an order
                // that was never carried out.
                QVERIFY2(ReplayLogCount == 0, qPrintable(what));
                QVERIFY2(w.Recorder().CallsStartingWith("ShowSelection").empty(), qPrintable(what));
            }
        }
    }

    // A side with no unit to select may still give the battalion Fire: its encamped war bands shoot.
    void theBattalionFireGoesWithoutASelection() {
        CommandsWindow w;
        // Side and selection are set by hand after the window is built: no unit is selected, which
        // stops the other orders, and the war bands are to move.
        SideToMove = kSideWarriors;
        SelectedUnit = 0;
        Choose(w.Commands(), "MM_WngFir");
        // The sound is the sign that the order was really carried out and not just accepted.
        QVERIFY(w.Recorder().Called("PlaySoundEffect 6 2"));
    }

    void theFireButtonTogglesAndTheMenuItemOnlyEnters() {
        CommandsWindow w;
        SelectLeader();
        // First press enters the fire mode, the second leaves it. The menu item, chosen twice
        // further down, stays in the mode both times.
        Choose(w.Commands(), "SB_Missle");
        QCOMPARE(TargetingMode, kTargetingFire);
        Choose(w.Commands(), "SB_Missle");
        QCOMPARE(TargetingMode, kTargetingNone);
        Choose(w.Commands(), "MissleCom");
        QCOMPARE(TargetingMode, kTargetingFire);
        Choose(w.Commands(), "MissleCom");
        QCOMPARE(TargetingMode, kTargetingFire);
        // Leaving the mode needs no unit.
        SelectedUnit = 0;
        Choose(w.Commands(), "SB_Missle");
        QCOMPARE(TargetingMode, kTargetingNone);
        // The mode is off now and nothing is selected, so the same button that could just leave
        // the mode must not enter it again.
        Choose(w.Commands(), "SB_Missle");
        QCOMPARE(TargetingMode, kTargetingNone);
        TargetingMode = kTargetingCharge;
        SelectLeader();
        // Set again after the selection, so that the charge mode is in force whatever selecting a
        // unit does to it.
        TargetingMode = kTargetingCharge;
        // The button leaves the mode only when it is already Fire. From Charge it switches
        // straight to Fire rather than to none.
        Choose(w.Commands(), "SB_Missle");
        QCOMPARE(TargetingMode, kTargetingFire);
    }

    void theBattalionFireTurnsOffTheFireButtonOnly() {
        CommandsWindow w;
        SelectLeader();
        // Both controls are turned on first, so that the difference seen afterwards can come only
        // from the fire order.
        w.Commands().SetControlEnabled("MissleCom", true);
        w.Commands().SetControlEnabled("SB_Missle", true);
        Choose(w.Commands(), "SB_WngFir");
        QVERIFY(!w.Commands().Button("SB_Missle")->isEnabled());
        QVERIFY(w.Commands().Action("MissleCom")->isEnabled());
    }

    void theDisplayTogglesShowTheirState() {
        // The captions are compared letter by letter, odd spacing and capitals included.
        // `designed` is the caption before the first choice, and its wording may differ from the
        // one the toggle writes: "Map Overlay is: Off" at first, but "Map OverLay is: Off" after
        // two choices.
        struct Case {
            const char* item;
            const char* designed;
            const char* first;
            const char* second;
            bool redraws;
        };
        const Case kCases[] = {
            {"MapOverlay", "Map Overlay is: Off", "Map OverLay is: On", "Map OverLay is: Off", true},
            {"PlaceNameTgl", "Map Text is: On", "Map Text is: Off", "Map Text is: On", true},
            {"SB_DspElv", "Display Elevation is: On", "Elevation Display is: Off", "Elevation Display is: On",
             true},
            {"SB_DisplayStatus", "Unit Status OverLay is: On", "Unit Status OverLay is:Off",
             "Unit Status OverLay is:On", true},
            {"SetSound", "Sound is: On", "Sound is: Off", "Sound is: On", false},
        };
        for (const Case& c : kCases) {
            BuildCommandsBattle();
            CommandsWindow w;
            QAction* item = w.Commands().Action(c.item);
            // The designed caption must also agree with the flag in the new battle, or the first
            // choice would seem to change nothing.
            QCOMPARE(item->text(), QString::fromUtf8(c.designed));
            Choose(w.Commands(), c.item);
            QCOMPARE(item->text(), QString::fromUtf8(c.first));
            // Equality with the flag checks both directions: the map toggles must redraw, and the
            // sound toggle must not. The recorder is not cleared before, so building the window
            // may not redraw the map either.
            QCOMPARE(w.Recorder().Called("RefreshMap"), c.redraws);
            Choose(w.Commands(), c.item);
            QCOMPARE(item->text(), QString::fromUtf8(c.second));
        }
        // The overlay's button toggles the same flag and the item's caption.
        BuildCommandsBattle();
        CommandsWindow w;
        Choose(w.Commands(), "SB_Overlay");
        QCOMPARE(w.Commands().Action("MapOverlay")->text(), QStringLiteral("Map OverLay is: On"));
        // The button switched the overlay on, and the menu item now switches it off. With two
        // separate flags it would have ended on.
        Choose(w.Commands(), "MapOverlay");
        QVERIFY(!MapOverlayOn);
    }

    void theAIDisplayLevelCycles() {
        CommandsWindow w;
        QCOMPARE(AIDisplayLevel, 3);
        QCOMPARE(w.Commands().Action("AIDisplay")->text(), QStringLiteral("AI Display Level: 3"));
        // Keeps the starting level too, so the final comparison shows the whole sequence.
        std::vector<int32_t> levels = {AIDisplayLevel};
        // Four choices from 3 cover the full cycle and one step more: 3, 1, 2, 3, 1. The wrap from
        // 3 to 1 is thus seen twice.
        for (int i = 0; i < 4; ++i) {
            Choose(w.Commands(), "AIDisplay");
            levels.push_back(AIDisplayLevel);
            QCOMPARE(w.Commands().Action("AIDisplay")->text(),
                     QStringLiteral("AI Display Level: %1").arg(AIDisplayLevel));
        }
        // The extra parentheses keep the macro from taking the commas inside the braces as
        // separators between its arguments.
        QCOMPARE(levels, (std::vector<int32_t>{3, 1, 2, 3, 1}));
    }

    void theNextAndPreviousUnitWrapAroundTheSide() {
        struct Case {
            const char* what;
            const char* control;
            int32_t side;
            int32_t from;
            std::function<void()> arrange;
            int32_t expected;  // -1: nothing happens
        };
        const Case kCases[] = {
            {"next after the last cavalry unit is the first", "NextCom", kSideCavalry, kTrooper, [] {},
             kLeader},
            {"previous before the first cavalry unit is the last", "PrevCom", kSideCavalry, kLeader, [] {},
             kTrooper},
            {"next from no selection is the first", "NextCom", kSideCavalry, 0, [] {}, kLeader},
            {"the Previous Unit button goes forwards", "SB_PrevUnt", kSideCavalry, kLeader, [] {}, kTrooper},
            {"the war bands' next skips an encamped band", "NextCom", kSideWarriors, kBandB,
             [] { Units[kBandA].readiness = 50; }, kBandB},
            {"next skips a destroyed unit", "NextCom", kSideCavalry, kLeader,
             [] { Units[kTrooper].status = kStatusDestroyed; }, kLeader},
            {"no selectable unit: next does nothing", "NextCom", kSideWarriors, 0,
             [] {
                 // The two bands are unavailable for different reasons, one encamped and one
                 // destroyed. With no candidate left, the search has to end instead of going round
                 // for ever.
                 Units[kBandA].readiness = 50;
                 Units[kBandB].status = kStatusDestroyed;
             },
             -1},
            {"no selectable unit: previous does nothing", "PrevCom", kSideWarriors, 0,
             [] {
                 Units[kBandA].readiness = 50;
                 Units[kBandB].status = kStatusDestroyed;
             },
             -1},
            {"no selectable unit: the button does nothing", "SB_NxtUnt", kSideWarriors, 0,
             [] {
                 Units[kBandA].status = kStatusDestroyed;
                 Units[kBandB].status = kStatusDestroyed;
             },
             -1},
        };
        for (const Case& c : kCases) {
            BuildCommandsBattle();
            CommandsWindow w;
            SideToMove = c.side;
            c.arrange();
            // Set after `arrange` and without SelectUnit, so that the search can start from 0,
            // which means no selection.
            SelectedUnit = c.from;
            w.Recorder().Clear();
            Choose(w.Commands(), c.control);
            const auto selections = w.Recorder().CallsStartingWith("ShowSelection");
            if (c.expected < 0) {
                // Doing nothing means both that the selection stays and that it is not shown
                // again.
                QVERIFY2(selections.empty() && SelectedUnit == c.from, c.what);
            } else {
                QVERIFY2(SelectedUnit == c.expected, c.what);
                // Some rows come back to the unit they started from, such as kBandB when the other
                // band is encamped. SelectedUnit cannot tell that from nothing having happened;
                // the single ShowSelection call can.
                QVERIFY2(selections.size() == 1, c.what);
            }
        }
    }

    void theNextBattalionFindsTheNextLeader() {
        // `expected` is the unit selected afterwards, and `noLeaders` says whether the side has no
        // leader to be found, in which case the message appears and the selection stays.
        struct Case {
            const char* what;
            int32_t side;
            int32_t from;
            std::function<void()> arrange;
            int32_t expected;
            bool noLeaders;
        };
        const Case kCases[] = {
            {"from the trooper, round to the first leader", kSideCavalry, kTrooper, [] {}, kLeader, false},
            {"from the leader, on to the next", kSideCavalry, kLeader,
             [] {
                 // Makes the trooper a second leader who commands himself, so the search from the
                 // first leader has somewhere to go.
                 Units[kTrooper].isLeader = 1;
                 Units[kTrooper].commandingLeader = kTrooper;
             },
             kTrooper, false},
            {"no leader of the side: the message and the selection kept", kSideWarriors, kBandA, [] {},
             kBandA, true},
            {"a fallen leader is not found", kSideCavalry, kTrooper,
             [] { Units[kLeader].status = kStatusDestroyed; }, kTrooper, true},
        };
        for (const Case& c : kCases) {
            BuildCommandsBattle();
            CommandsWindow w;
            SideToMove = c.side;
            c.arrange();
            SelectedUnit = c.from;
            w.Recorder().Clear();
            Choose(w.Commands(), "SB_WngNxt");
            const auto& calls = w.Recorder().calls;
            QVERIFY2(SelectedUnit == c.expected, c.what);
            // The message must appear when there is no leader and must be absent when one is
            // found.
            QVERIFY2(w.Recorder().Called("ShowStatusMessage 34 0 0 13") == c.noLeaders, c.what);
            // The button's own click comes in either case; the second one comes only when a leader
            // is found.
            QVERIFY2(Count(calls, kClick) == (c.noLeaders ? 1 : 2), c.what);
        }
    }

    void theBattalionMountOrderDrawsNoMovementMarksMeanwhile() {
        CommandsWindow w;
        SelectLeader();
        Choose(w.Commands(), "SB_MountAll");
        // The mount sounds play inside the order, with the flag raised.
        QVERIFY(w.Recorder().Called("PlaySoundEffect 32 1"));
        // The recorder noted that the flag was up when a sound was played. Checking the flag after
        // the order, as the next line does, could show only that it was lowered again.
        QVERIFY(w.Recorder().soundDuringSteps);
        QVERIFY(!SegmentStepsRunning);
        // The order goes over the whole battalion, yet the player's selection must still be the
        // leader at the end.
        QCOMPARE(SelectedUnit, kLeader);
        QCOMPARE(Units[kTrooper].dismounted, 1);
    }

    void theRecentGamesShowTheirPaths() {
        CommandsWindow w;
        MainCommands& c = w.Commands();
        const char* kItems[] = {"MapA1", "MapB1", "MapC1", "MapD1", "MapE1"};
        QVERIFY(!c.Action("N4")->isVisible());
        // Two paths for five items. The second contains an ampersand, which a Qt menu would take
        // as the mark of a shortcut letter.
        c.ShowRecentGames({"/games/a.gme", "/games/b & c.gme"});
        QVERIFY(c.Action("N4")->isVisible());
        QCOMPARE(c.Action("MapA1")->text(), QStringLiteral("/games/a.gme"));
        // The ampersand is doubled so that the menu shows it as a plain character; otherwise it
        // would vanish from the path on screen.
        QCOMPARE(c.Action("MapB1")->text(), QStringLiteral("/games/b && c.gme"));
        // Items 0 and 1 have a path and are shown; items 2 to 4 have none and must be hidden.
        for (int i = 0; i < 5; ++i) QCOMPARE(c.Action(kItems[i])->isVisible(), i < 2);
        // An empty list must also undo the earlier one, hiding the items that were just shown.
        c.ShowRecentGames({});
        QVERIFY(!c.Action("N4")->isVisible());
        for (const char* item : kItems) QVERIFY(!c.Action(item)->isVisible());
    }

    void theSidePanelIsOffWhileTheComputerPlays() {
        CommandsWindow w;
        // The panel goes through the same call by name as the single controls, and the whole
        // widget is switched; Qt then disables the controls inside it too.
        w.Commands().SetControlEnabled("SB_Pnl", false);
        QVERIFY(!w.SidePanel().isEnabled());
        w.Commands().SetControlEnabled("SB_Pnl", true);
        QVERIFY(w.SidePanel().isEnabled());
        // One control of a command: the rally failure turns off the button only.
        w.Commands().SetControlEnabled("RallyCom", true);
        w.Commands().SetControlEnabled("SB_Rally", true);
        w.Commands().SetControlEnabled("SB_Rally", false);
        QVERIFY(w.Commands().Action("RallyCom")->isEnabled());
        QVERIFY(!w.Commands().Button("SB_Rally")->isEnabled());
    }
};

// Supplies main(), which creates the application object the actions and buttons need and runs each
// private slot. The moc output is included below because the Q_OBJECT class is defined in this
// source and not in a header; without it the build would lack the class's meta-object.
QTEST_MAIN(CommandHandlersTest)
#include "command_handlers_test.moc"
