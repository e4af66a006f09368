// Which of the main window's commands are on: after a selection by the unit's side, rank, status and
// points left, during the computer's segment, and after each switch of whole groups of commands; the
// title screen and a failed load with every battle command off, menu item and button alike.

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <set>

#include "commands_fixture.h"
#include "rules/battle_display.h"
#include "rules/selection.h"
#include "ui/command_controls.h"

namespace {

// The commands a selection sets, in the order of the expected strings below.
constexpr CommandControls kSelectionCommands[] = {
    kChargeCommand,        kFireCommand,      kRallyCommand,         kMountCommand,
    kFacingCommand,        kLastStandCommand, kAdvanceCommand,       kRetreatCommand,
    kBattalionFireCommand, kAttackCommand,    kToLeaderCommand,      kPursueCommand,
    kMountAllCommand,      kRallyAllCommand,  kNextBattalionCommand, kWithdrawCommand};

// Every control of the menus and the side panel, the scroll buttons ("scroll") and the three panels
// ("panels"), with its state: '1' on, '0' off.
std::map<std::string, char> AllStates(CommandsWindow& w) {
    // Keyed by object name, so a menu item and a button must not share one, or the later would
    // replace the earlier.
    std::map<std::string, char> states;
    for (QAction* a : w.Window().menuBar()->findChildren<QAction*>()) {
        // Separators and unnamed actions are left out, as the expected lists have no name for
        // them.
        if (!a->objectName().isEmpty() && !a->isSeparator()) {
            states[a->objectName().toStdString()] = a->isEnabled() ? '1' : '0';
        }
    }
    for (QAbstractButton* b : w.SidePanel().findChildren<QAbstractButton*>()) {
        states[b->objectName().toStdString()] = b->isEnabled() ? '1' : '0';
    }
    // Both start true and each button rules one of them out. A mixture ends with both false and
    // gives 'x', which matches neither expected state.
    bool scrollOn = true;
    bool scrollOff = true;
    for (int direction = 1; direction <= 8; ++direction) {
        const bool on = w.Map().ScrollButton(direction).isEnabled();
        scrollOn = scrollOn && on;
        scrollOff = scrollOff && !on;
    }
    states["scroll"] = scrollOn ? '1' : (scrollOff ? '0' : 'x');
    // isHidden looks at the panel's own flag, whereas isVisible would also need the window around
    // it to be on show.
    const bool shown = !w.UntPnl().isHidden() && !w.ScrPnl().isHidden() && !w.TrnPnl().isHidden();
    const bool hidden = w.UntPnl().isHidden() && w.ScrPnl().isHidden() && w.TrnPnl().isHidden();
    states["panels"] = shown ? '1' : (hidden ? '0' : 'x');
    return states;
}

// Every control put in one state first, so that what a call leaves alone shows.
void SetAll(CommandsWindow& w, bool on) {
    // Takes in unnamed actions and separators too, which AllStates then passes over.
    for (QAction* a : w.Window().menuBar()->findChildren<QAction*>()) a->setEnabled(on);
    for (QAbstractButton* b : w.SidePanel().findChildren<QAbstractButton*>()) b->setEnabled(on);
    w.Map().SetScrollButtonsEnabled(on);
    for (QWidget* p : {&w.UntPnl(), &w.ScrPnl(), &w.TrnPnl()}) p->setVisible(on);
}

// The selection's commands as one character each: '1', '0', or 'x' when the item and button differ.
std::string SelectionStates(CommandsWindow& w) {
    // Goes through kSelectionCommands in order, so the result lines up with the expected strings
    // character by character.
    std::string s;
    for (const CommandControls& c : kSelectionCommands) {
        const std::string button = w.State(c.button);
        const std::string item = w.State(c.item);
        // A button state of "-" counts as having no button, and the menu item then speaks for the
        // command alone.
        if (button != "-" && button != item) {
            s += 'x';
        } else {
            s += item[0];
        }
    }
    return s;
}

// Used for failure messages: each control whose state differs, such as "SB_EndTrn=1 ". A name
// found only in `after` counts as changed, but one found only in `before` is not listed.
std::string Changes(const std::map<std::string, char>& before, const std::map<std::string, char>& after) {
    std::string text;
    for (const auto& [name, state] : after) {
        const auto it = before.find(name);
        if (it == before.end() || it->second != state) text += name + "=" + state + " ";
    }
    return text;
}

}  // namespace

class CommandEnablingTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The battle lives in globals, so each test begins by building it anew. Tests that change it
    // case by case build it again inside their loops.
    void init() { BuildCommandsBattle(); }

    // The expected string: Charge, Fire, Rally, Mount/DisMount, Change Facing, Last Stand; Advance,
    // Retreat, Fire, Attack, To Leader, Pursue, Mount/Dismount, Rally All (battalion); Next Battalion,
    // Withdraw; blanks only group them. '-' leaves the command as it was.
    void aSelectionSetsTheCommandsByTheUnit() {
        struct Case {
            const char* what;
            int32_t side;  // to move
            int32_t unit;
            // Changes the freshly built battle before the selection is made.
            std::function<void()> arrange;
            const char* expected;
        };
        // The first string reads: Charge and Fire on, Rally off, Mount and Change Facing on, Last
        // Stand off; all eight battalion orders on; Next Battalion on and Withdraw left as it was.
        const Case kCases[] = {
            {"a cavalry leader, ready with all points, the war bands ahead in the valley", kSideCavalry,
             kLeader, [] {}, "110110 11111111 1-"},
            {"the leader disrupted with 3 of 8 points: rally; no charge, and his carbine misfires",
             kSideCavalry, kLeader,
             [] {
                 // Against the first case Charge and Fire go off and Rally comes on, while the
                 // battalion orders stay on.
                 Units[kLeader].status = kStatusDisrupted;
                 Units[kLeader].movePointsLeft = 3;
             },
             "001110 11111111 1-"},
            {"the leader with no point left turns only", kSideCavalry, kLeader,
             [] { Units[kLeader].movePointsLeft = 0; }, "000010 11111111 1-"},
            {"the leader routed: neither fire, charge nor a change of mount", kSideCavalry, kLeader,
             [] { Units[kLeader].status = kStatusRouted; }, "001010 11111111 1-"},
            {"the leader tried to rally already", kSideCavalry, kLeader,
             [] {
                 // He keeps all his points here, so it is the disruption and not a lack of points
                 // that keeps Charge and Fire off. The failed try takes away Rally.
                 Units[kLeader].status = kStatusDisrupted;
                 Units[kLeader].rallyTried = 1;
             },
             "000110 11111111 1-"},
            {"a trooper dismounted and unmoved: his last stand, no battalion order, Withdraw off",
             kSideCavalry, kTrooper, [] { Units[kTrooper].dismounted = 1; }, "010111 00000000 10"},
            {"a trooper who has moved: no last stand", kSideCavalry, kTrooper,
             [] {
                 // Two points fewer than a full allowance would not matter to the other orders:
                 // against the case before, Last Stand alone changes.
                 Units[kTrooper].dismounted = 1;
                 Units[kTrooper].movePointsLeft = 5;
             },
             "010110 00000000 10"},
            {"a war band: no advance and no mount order; Withdraw off while a trooper is in the valley",
             kSideWarriors, kBandA, [] {}, "000110 01111101 10"},
            {"a war band, the valley clear and none encamped: Withdraw on", kSideWarriors, kBandA,
             [] { Hexes[Units[kLeader].hex].layers[0] = kTerrainOpen; }, "000110 01111101 11"},
            {"a war band, the valley clear but a band encamped: Withdraw off", kSideWarriors, kBandA,
             [] {
                 // The same cleared valley as in the case before, but the other band's readiness
                 // of 50 makes it encamped, and Withdraw goes off again.
                 Hexes[Units[kLeader].hex].layers[0] = kTerrainOpen;
                 Units[kBandB].readiness = 50;
             },
             "000110 01111101 10"},
            {"a unit of the side not to move opens no order", kSideCavalry, kBandA, [] {},
             "000000 00000000 10"},
            {"the computer's segment changes no command", kSideCavalry, kLeader, [] { ComputerMoving = 1; },
             "------ -------- --"},
            {"unit 0 clears the selection", kSideCavalry, 0, [] {}, "000000 00000--- --"},
            {"a destroyed unit clears the selection as unit 0 does", kSideCavalry, kLeader,
             [] { Units[kLeader].status = kStatusDestroyed; }, "000000 00000--- --"},
            {"an encamped war band changes nothing", kSideWarriors, kBandA,
             [] { Units[kBandA].readiness = 75; }, "------ -------- --"},
        };
        for (const Case& c : kCases) {
            // Each case runs from all off and from all on. One run could not tell a command that
            // was left alone from one that was set to the state it already had.
            for (const bool prior : {false, true}) {
                // Rebuilt for each run, as `arrange` has changed the units and hexes.
                BuildCommandsBattle();
                CommandsWindow w;
                SideToMove = c.side;
                c.arrange();
                // Comes after the arranging and right before the selection, so whatever differs
                // afterwards was set by SelectUnit.
                SetAll(w, prior);
                SelectUnit(c.unit, 1);
                std::string expected;
                for (const char e : std::string(c.expected)) {
                    // Blanks are dropped and '-' becomes the state before: "1-" is expected as
                    // "11" when all were on and as "10" when all were off.
                    if (e != ' ') expected += e == '-' ? (prior ? '1' : '0') : e;
                }
                const std::string actual = SelectionStates(w);
                QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1 (all %2 before): %3, expected %4")
                                                            .arg(QString::fromUtf8(c.what))
                                                            .arg(prior ? "on" : "off")
                                                            .arg(QString::fromStdString(actual))
                                                            .arg(QString::fromStdString(expected))));
            }
        }
    }

    // The unit panel's line by the selection's mode: a person's selection shows the unit's information
    // lines instead, and a silent one nothing.
    void theSelectionShowsTheUnitByMode() {
        // `lines` holds the whole list of panel texts expected, so an empty one means no such call
        // at all.
        struct Case {
            int32_t mode;
            int32_t computerMoving;
            std::vector<std::string> lines;
        };
        // Mode 1 writes the line only while the computer moves. Mode 2 writes it either way, with
        // "Crazed" before the name, and mode 0 writes nothing.
        const Case kCases[] = {
            {1, 0, {}},
            {1, 1, {"SetUnitPanelText Troop 1"}},
            {2, 0, {"SetUnitPanelText Crazed Troop 1"}},
            {2, 1, {"SetUnitPanelText Crazed Troop 1"}},
            {0, 0, {}},
        };
        for (const Case& c : kCases) {
            BuildCommandsBattle();
            CommandsWindow w;
            ComputerMoving = c.computerMoving;
            SelectUnit(kLeader, c.mode);
            // The window is new for each case, so its recorder holds no calls from the case
            // before.
            QCOMPARE(w.Recorder().CallsStartingWith("SetUnitPanelText"), c.lines);
        }
    }

    // A selection while a person plays marks the unit's battalion; the computer's leaves the marks.
    void theSelectionMarksTheBattalionOnlyWhileAPersonPlays() {
        CommandsWindow w;
        // Selecting the leader marks the trooper's hex as well, since the mark goes to the whole
        // battalion.
        SelectUnit(kLeader, 1);
        QCOMPARE(Hexes[Units[kLeader].hex].battalionMark != 0, true);
        QCOMPARE(Hexes[Units[kTrooper].hex].battalionMark != 0, true);
        // Wiped by hand, so that a mark found after the second selection would have to be a new
        // one.
        for (HexRecord& h : Hexes) h.battalionMark = 0;
        ComputerMoving = 1;
        SelectUnit(kLeader, 1);
        QCOMPARE(Hexes[Units[kLeader].hex].battalionMark, 0);
    }

    // What each switch changes; every other control keeps its state, whichever it was.
    void eachSwitchChangesOnlyItsControls() {
        // Each command appears twice, as its button and as its menu item, because a switch has to
        // set both.
        const std::vector<std::string> unitOff = {"SB_Charge", "ChargeCom", "SB_Missle",    "MissleCom",
                                                  "SB_Rally",  "RallyCom",  "SB_Formation", "FormCom",
                                                  "SB_Facing", "FaceCom",   "SB_LStand",    "LstStndCom"};
        const std::vector<std::string> battalionOff = {
            "SB_WngAdv",   "MM_WngAdv",   "SB_WngRet",   "MM_WngRet",  "SB_WngFir", "MM_WngFir",
            "SB_WngAtk",   "MM_WngAtk",   "SB_ReGroup",  "MM_ReGroup", "SB_Persue", "MM_Persue",
            "SB_MountAll", "MM_MountAll", "SB_RallyAll", "MM_RallyAll"};
        // Gives every name in the lists the same state, so the order of the lists does not matter.
        const auto join = [](std::initializer_list<std::vector<std::string>> lists, char state) {
            std::map<std::string, char> m;
            for (const auto& list : lists) {
                for (const std::string& name : list) m[name] = state;
            }
            return m;
        };
        // Overrides single entries of a map. It works on a copy, so a group can be joined as all
        // '0' and then have SB_WngFir put back to '1'.
        const auto with = [](std::map<std::string, char> m,
                             std::initializer_list<std::pair<const char*, char>> more) {
            for (const auto& [name, state] : more) m[name] = state;
            return m;
        };
        // Where both maps name a control, the second one wins.
        const auto merge = [](std::map<std::string, char> a, const std::map<std::string, char>& b) {
            for (const auto& [name, state] : b) a[name] = state;
            return a;
        };
        const std::vector<std::string> endedBattle = {"SB_EndTrn",  "MM_EndTrn",   "SB_WngNxt", "MM_WngNxt",
                                                      "SaveGameAs", "SB_NxtUnt",   "NextCom",   "SB_PrevUnt",
                                                      "PrevCom",    "MM_Withdraw", "TurnReport"};
        // "panels" here, like "scroll" in the next list, is one of AllStates' summary entries and
        // not a control's name.
        const std::vector<std::string> displayEnded = {
            "panels",       "BtlRpt",     "SB_Report",  "WestOB",           "EastOB",
            "PlaceNameTgl", "MapOverlay", "SB_Overlay", "SB_DisplayStatus", "ZoomInc",
            "ZoomDec",      "SB_ZoomIn",  "SB_ZoomOut"};
        // These go off only when the title picture is back; with the map still on show they must
        // keep their state.
        const std::vector<std::string> titleOnly = {"SaveGameFile", "StandOrd", "SB_DspElv", "scroll"};
        // The turn, zoom and SaveGameFile controls are absent, so EnableBattleMenus has to leave
        // them alone. The title screen test turns them on by calls of their own.
        const std::vector<std::string> battleOn = {
            "panels",     "SaveGameAs", "BtlRpt",           "TurnReport", "StandOrd",  "NextCom",
            "PrevCom",    "SB_NxtUnt",  "SB_PrevUnt",       "WestOB",     "EastOB",    "PlaceNameTgl",
            "MapOverlay", "SB_DspElv",  "SB_DisplayStatus", "SB_Overlay", "SB_Report", "scroll"};

        struct Case {
            const char* what;
            std::function<void(MainCommands&)> operation;
            // The state each named control must end in, whether or not it had it before. A control
            // not named must not move.
            std::map<std::string, char> changes;
        };
        const Case kCases[] = {
            {"DisableUnitCommands: all off but the battalion Fire",
             [](MainCommands& c) { c.DisableUnitCommands(); },
             with(join({unitOff, battalionOff}, '0'), {{"SB_WngNxt", '0'},
                                                       {"MM_WngNxt", '0'},
                                                       {"MM_Withdraw", '0'},
                                                       {"SB_WngFir", '1'},
                                                       {"MM_WngFir", '1'}})},
            {"DisableBattalionControls(0)", [](MainCommands& c) { c.DisableBattalionControls(false); },
             join({{"SB_WngAdv", "MM_WngAdv", "SB_WngRet", "MM_WngRet", "SB_WngFir", "MM_WngFir", "SB_WngAtk",
                    "MM_WngAtk", "SB_ReGroup", "MM_ReGroup"}},
                  '0')},
            {"DisableBattalionControls(1)", [](MainCommands& c) { c.DisableBattalionControls(true); },
             join({{"SB_WngAdv", "MM_WngAdv", "SB_WngRet", "MM_WngRet", "SB_WngFir", "MM_WngFir", "SB_WngAtk",
                    "MM_WngAtk", "SB_ReGroup", "MM_ReGroup", "SB_WngNxt", "MM_WngNxt"}},
                  '0')},
            {"EnableTurnControls(1)", [](MainCommands& c) { c.EnableTurnControls(true); },
             join({{"SB_EndTrn", "MM_EndTrn"}}, '1')},
            {"EnableTurnControls(0)", [](MainCommands& c) { c.EnableTurnControls(false); },
             join({{"SB_EndTrn", "MM_EndTrn"}}, '0')},
            {"EnableTurnControls(1) once the battle has stopped",
             [](MainCommands& c) {
                 // Asking for the turn controls now turns them off; it does not merely leave them,
                 // since the run from all on expects '0' too.
                 BattleRunning = false;
                 c.EnableTurnControls(true);
             },
             join({{"SB_EndTrn", "MM_EndTrn"}}, '0')},
            {"DisableBattleControls(1): the battle ended, still on show",
             [](MainCommands& c) { c.DisableBattleControls(true); },
             join({unitOff, battalionOff, endedBattle}, '0')},
            {"DisableBattleControls(0) with the map on show (a play-by-e-mail save)",
             [](MainCommands& c) { c.DisableBattleControls(false); },
             join({unitOff, battalionOff, endedBattle, displayEnded}, '0')},
            {"DisableBattleControls(0) with the title picture back: every battle command",
             [](MainCommands& c) {
                 // The argument is the same as in the case before. MapActive alone makes the
                 // difference, and adds the four entries of titleOnly.
                 MapActive = false;
                 c.DisableBattleControls(false);
             },
             join({unitOff, battalionOff, endedBattle, displayEnded, titleOnly}, '0')},
            {"EnableBattleMenus: the battle's menus on, and no order left on from an earlier battle",
             [](MainCommands& c) { c.EnableBattleMenus(); },
             merge(join({battleOn}, '1'),
                   with(join({unitOff, battalionOff}, '0'),
                        {{"SB_WngNxt", '0'}, {"MM_WngNxt", '0'}, {"MM_Withdraw", '0'}}))},
        };
        for (const Case& c : kCases) {
            for (const bool prior : {false, true}) {
                BuildCommandsBattle();
                CommandsWindow w;
                SetAll(w, prior);
                // Read after SetAll and before the operation, so it is the basis for both the
                // expected states and the message.
                const std::map<std::string, char> before = AllStates(w);
                c.operation(w.Commands());
                const std::map<std::string, char> after = AllStates(w);
                std::map<std::string, char> expected = before;
                // Starting from `before`, any unlisted control that moves fails the comparison. A
                // misspelt name fails too, as it adds an entry that `after` does not have.
                for (const auto& [name, state] : c.changes) expected[name] = state;
                QVERIFY2(after == expected,
                         qPrintable(QStringLiteral("%1 (all %2 before): changed %3; expected %4")
                                        .arg(QString::fromUtf8(c.what))
                                        .arg(prior ? "on" : "off")
                                        .arg(QString::fromStdString(Changes(before, after)))
                                        .arg(QString::fromStdString(Changes(before, expected)))));
            }
        }
    }

    void theBattleMenusNameTheSidesAndTheEndRestoresTheDesignCaptions() {
        CommandsWindow w;
        w.Commands().EnableBattleMenus();
        QCOMPARE(w.Commands().Action("WestOB")->text(), QStringLiteral("Sioux-Cheyenne Order of Battle"));
        QCOMPARE(w.Commands().Action("EastOB")->text(), QStringLiteral("US Cavalry Order of Battle"));
        // With true the battle is still on show and the side names stay; only the call with false
        // brings the design captions back.
        w.Commands().DisableBattleControls(true);
        QCOMPARE(w.Commands().Action("WestOB")->text(), QStringLiteral("Sioux-Cheyenne Order of Battle"));
        w.Commands().DisableBattleControls(false);
        QCOMPARE(w.Commands().Action("WestOB")->text(), QStringLiteral("Western Order of Battle"));
        QCOMPARE(w.Commands().Action("EastOB")->text(), QStringLiteral("Eastern Order of Battle"));
    }

    void theBattleMenusReleaseAHeldScrollButton() {
        CommandsWindow w;
        // A disabled button takes no press, so the buttons must be on first. The press is never
        // released by the mouse; the release has to come from EnableBattleMenus.
        w.Map().SetScrollButtonsEnabled(true);
        QTest::mousePress(&w.Map().ScrollButton(2), Qt::LeftButton);
        QVERIFY(w.Map().ScrollButtonHeld());
        w.Commands().EnableBattleMenus();
        QVERIFY(!w.Map().ScrollButtonHeld());
    }

    void theZoomCommandsFollowTheZoomLevel() {
        struct Case {
            bool mapActive;
            int32_t level;
            const char* zoomIn;  // item, button
            const char* zoomOut;
        };
        // Three levels: 0 allows only zooming in, 2 only zooming out, and 1 both. Without a map
        // both are off, even at level 1.
        const Case kCases[] = {
            {true, 0, "11", "00"}, {true, 1, "11", "11"}, {true, 2, "00", "11"}, {false, 1, "00", "00"}};
        for (const Case& c : kCases) {
            CommandsWindow w;
            // Each case sets both values the update depends on, so the battle need not be rebuilt
            // in this loop.
            MapActive = c.mapActive;
            ZoomLevel = c.level;
            w.Commands().UpdateZoomControls();
            // Item first, then button, so "10" would mean that the two disagree.
            const std::string in = w.State("ZoomInc") + w.State("SB_ZoomIn");
            const std::string out = w.State("ZoomDec") + w.State("SB_ZoomOut");
            QVERIFY2(in == c.zoomIn && out == c.zoomOut,
                     qPrintable(QStringLiteral("level %1, map %2: in %3 out %4")
                                    .arg(c.level)
                                    .arg(c.mapActive)
                                    .arg(QString::fromStdString(in))
                                    .arg(QString::fromStdString(out))));
        }
    }

    void theTargetingModesNeedASelectedUnitOfTheSideToMove() {
        struct Case {
            const char* what;
            int32_t selected;
            int32_t status;
            int32_t expectedCharge, expectedFire;
        };
        // The last two have a unit selected, yet both modes are refused: being selected is not
        // enough, the unit must also live and belong to the side to move.
        const Case kCases[] = {
            {"the leader", kLeader, kStatusReady, kTargetingCharge, kTargetingFire},
            {"no selection", 0, kStatusReady, kTargetingNone, kTargetingNone},
            {"a destroyed leader still selected", kLeader, kStatusDestroyed, kTargetingNone, kTargetingNone},
            {"a war band in the cavalry's segment", kBandA, kStatusReady, kTargetingNone, kTargetingNone},
        };
        for (const Case& c : kCases) {
            BuildCommandsBattle();
            CommandsWindow w;
            // Written directly, because SelectUnit would treat a destroyed leader as no selection
            // and that case could not be set up.
            SelectedUnit = c.selected;
            Units[kLeader].status = c.status;
            w.Commands().EnterChargeMode();
            QVERIFY2(TargetingMode == c.expectedCharge, c.what);
            // Put back so that a refused fire mode does not show what the charge mode left.
            TargetingMode = kTargetingNone;
            w.Commands().EnterFireMode();
            QVERIFY2(TargetingMode == c.expectedFire, c.what);
            // The recorder covers both calls, so where both modes are refused neither may have
            // redrawn the map.
            QCOMPARE(w.Recorder().Called("RefreshMap"), c.expectedFire != kTargetingNone);
        }
    }

    // The title screen, and the title screen again after a failed load that followed a battle: every
    // battle command off, and no item on whose button is off or the other way round.
    void theTitleScreenHasEveryBattleCommandOff() {
        // Everything else AllStates reports must be off, "scroll" and "panels" included.
        const std::set<std::string> kAlwaysOn = {"NewBattle", "LoadSvdGame",          "LoadPBEM", "Exit1",
                                                 "AIDisplay", "SetMessageDelay1",     "SetSound", "HelpIndex",
                                                 "KeyWord1",  "AboutOLTIIMapBuilder1"};
        // A failed check ends this lambda only; the test is marked as failed and its remaining
        // steps still run.
        const auto check = [&](CommandsWindow& w, const char* when) {
            for (const auto& [name, state] : AllStates(w)) {
                const char expected = kAlwaysOn.count(name) != 0 ? '1' : '0';
                QVERIFY2(state == expected, qPrintable(QStringLiteral("%1: %2 is %3")
                                                           .arg(QString::fromUtf8(when))
                                                           .arg(QString::fromStdString(name))
                                                           .arg(QLatin1Char(state))));
            }
        };
        // The slot starts with a battle already built, so the title screen's state is set before
        // the window is made.
        MapActive = false;
        BattleRunning = false;
        CommandsWindow w;
        // The three panels are hidden by hand, as the check expects "panels" to read '0'.
        w.UntPnl().hide();
        w.ScrPnl().hide();
        w.TrnPnl().hide();
        check(w, "at start-up");

        // A battle in play with everything it opens, then a load that fails.
        BuildCommandsBattle();
        // The same window goes on from here, so anything the battle leaves on shows in the second
        // check. Each of the next calls opens controls the others do not: the menus, the zoom, the
        // turn, the save and the leader's orders.
        w.Commands().EnableBattleMenus();
        w.Commands().UpdateZoomControls();
        w.Commands().EnableTurnControls(true);
        w.Commands().SetControlEnabled("SaveGameFile", true);
        SelectUnit(kLeader, 1);
        // This one call has to undo all five.
        ActivateBattle(false);
        check(w, "after a failed load");
    }
};

QTEST_MAIN(CommandEnablingTest)
#include "command_enabling_test.moc"
