// The menus and the side panel as the player sees them: the menus' names, titles and items, every
// tool button at its place with its caption or picture and its hint, the side's labels, and
// screenshots of the side panel and of each menu opened.

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include "commands_fixture.h"
#include "rules/selection.h"
#include "window_support/screenshots.h"

namespace {

// Lists a menu's entries in order. The separator test comes before the visibility test, so a
// hidden separator still gives a "-", while a hidden item leaves no trace. The texts are taken
// unchanged, so an ampersand marking a shortcut key would show up in the list.
QStringList ItemCaptions(const QMenu& menu) {
    QStringList captions;
    for (QAction* a : menu.actions()) {
        if (a->isSeparator()) {
            captions << QStringLiteral("-");
        } else if (a->isVisible()) {
            captions << a->text();
        }
    }
    return captions;
}

// The menu and the side panel drawn together: the menu at its place below the bar, as opened.
QImage MenuPicture(QMainWindow& window, QMenu& menu) {
    QImage picture(window.size(), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled before anything is painted on it.
    picture.fill(Qt::black);
    QPainter painter(&picture);
    window.render(&painter);
    // The geometry is in the menu bar's coordinates and is mapped to the window's, which are also
    // the picture's. The window is drawn first so that the menu lies over it.
    const QRect item = window.menuBar()->actionGeometry(menu.menuAction());
    const QPoint at = window.menuBar()->mapTo(&window, item.bottomLeft());
    menu.render(&painter, at);
    return picture;
}

}  // namespace

// Qt Test calls init() before each test function, so each one starts from a freshly built battle
// in the global state and may change SideToMove or the selection freely. The controls belong to a
// CommandsWindow that each test makes for itself, after the battle is built.
class CommandPanelTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { BuildCommandsBattle(); }

    // Compares the bar by position and each menu's whole list at once, so a missing, extra or
    // moved entry fails as well as a changed spelling. The test doesn't call SetSidePanelLabels,
    // which rewrites some of these captions for the side to move.
    void theMenusAreTheDesignsMenus() {
        CommandsWindow w;
        QCOMPARE(w.Window().menuBar()->windowTitle(), QStringLiteral("Dravik 2"));
        struct Case {
            const char* name;
            const char* title;
            QStringList items;  // "-" a dividing line
        };
        const Case kCases[] = {
            {"File1",
             "File",
             {"Start New Battle", "-", "Save Game", "Save Game As...", "-", "Load Game", "Load PBEM Game",
              "-", "Exit", "-"}},
            {"CommandOpts",
             "Command",
             {"Charge",
              "Fire",
              "-",
              "Rally",
              "Mount/DisMount",
              "Change Facing",
              "Last Stand",
              "-",
              "Next Unit",
              "Previous Unit",
              "-",
              "Next Battalion",
              "Advance",
              "Persue",
              "To Leader",
              "Retreat",
              "Mount/Dismount",
              "Rally All",
              "Fire",
              "Attack",
              "-",
              "Withdraw",
              "-",
              "End Turn"}},
            {"Scenario1", "Battle", {"Battle Report", "Turn Report"}},
            {"Units1", "Army", {"Standing Orders", "Sioux-Cheyenne OB", "US Cavalry OB", "-"}},
            {"DisplayOpts",
             "Display",
             {"Zoom In", "Zoom Out", "-", "Map Overlay is: Off", "-", "Map Text is: On", "-",
              "Display Elevation is: On", "Unit Status OverLay is: On", "-", "AI Display Level: 3", "-"}},
            {"Preferences1", "Preferences", {"Set Message Delay", "-", "Sound is: On"}},
            {"Hep1", "Help", {"Contents", "Keyword Search", "-", "About Varrowmark"}},
        };
        const QList<QAction*> bar = w.Window().menuBar()->actions();
        // A failed QCOMPARE leaves the test function, so the loop below can't index past the end
        // of the bar.
        QCOMPARE(bar.size(), 7);
        for (int i = 0; i < 7; ++i) {
            const Case& c = kCases[i];
            QMenu* menu = bar[i]->menu();
            // QAction::menu() is null for an entry that opens no menu, so this must come before
            // the menu is used.
            QVERIFY(menu != nullptr);
            QCOMPARE(menu->objectName(), QString::fromUtf8(c.name));
            QCOMPARE(menu->title(), QString::fromUtf8(c.title));
            QCOMPARE(ItemCaptions(*menu), c.items);
        }
    }

    // The fixture's battle is already running, yet the buttons are expected off: they wait for the
    // enabling calls, such as those made in screenshots().
    void everyButtonIsAtItsPlaceWithItsHintAndOff() {
        struct Case {
            const char* name;
            QRect place;
            const char* caption;  // empty for an icon button
            const char* hint;
        };
        // Places are relative to the button's parent. SB_ZoomIn at x 4 and 25 wide covers 4 to 28,
        // which leaves three pixels before SB_ZoomOut at 32.
        const Case kCases[] = {
            {"SB_ZoomIn", {4, 20, 25, 25}, "", "Zoom In"},
            {"SB_ZoomOut", {32, 20, 25, 25}, "", "Zoom Out"},
            {"SB_Overlay", {60, 20, 25, 25}, "", "Map Overlay"},
            {"SB_Report", {88, 20, 25, 27}, "", "Battle Report"},
            {"SB_NxtUnt", {5, 48, 25, 25}, "", "Next Unit"},
            {"SB_PrevUnt", {32, 48, 25, 25}, "", "Previous Unit"},
            {"SB_Formation", {61, 48, 25, 25}, "", "Mount/DisMount"},
            {"SB_Facing", {88, 48, 25, 25}, "", "Change Facing"},
            {"SB_Charge", {5, 76, 25, 25}, "", "Charge Attack"},
            {"SB_Missle", {32, 76, 25, 25}, "", "Rifle/Bow Fire"},
            {"SB_Rally", {61, 76, 25, 25}, "", "Rally Unit"},
            {"SB_LStand", {88, 76, 25, 25}, "", "Enter Last Stand Mode"},
            {"SB_WngAdv", {5, 124, 53, 14}, "Advance", "Battalion Advance"},
            {"SB_Persue", {61, 124, 53, 14}, "Pursue", "Persue Enemy"},
            {"SB_WngFir", {5, 142, 53, 14}, "Fire", "Fire"},
            {"SB_WngAtk", {61, 142, 53, 14}, "Attack", "Attack"},
            {"SB_ReGroup", {5, 160, 53, 14}, "To Leader", "Move to Leader"},
            {"SB_WngRet", {61, 160, 53, 14}, "Retreat", "Battalion Retreat"},
            {"SB_RallyAll", {4, 176, 110, 14}, "Rally", "Rally Units"},
            {"SB_MountAll", {5, 193, 110, 14}, "Mount/Dismount", "Mount or Dismount Order"},
            {"SB_WngNxt", {5, 209, 110, 14}, "Next Battalion", "Next Battalion"},
            {"SB_EndTrn", {5, 236, 110, 18}, "End Turn", "Pass Turn Segment"},
        };
        CommandsWindow w;
        // The search goes through all descendants of the panel, so a button added without a row in
        // the table fails here. The cast gives both sides of the comparison the same type.
        QCOMPARE(w.SidePanel().findChildren<QAbstractButton*>().size(),
                 static_cast<qsizetype>(std::size(kCases)));
        for (const Case& c : kCases) {
            QAbstractButton* b = w.Commands().Button(c.name);
            QVERIFY2(b != nullptr, c.name);
            QCOMPARE(b->geometry(), c.place);
            QCOMPARE(b->text(), QString::fromUtf8(c.caption));
            QCOMPARE(b->toolTip(), QString::fromUtf8(c.hint));
            QVERIFY2(!b->isEnabled(), c.name);
        }
        for (const char* rule : {"Panel3", "Panel1", "Panel4"}) {
            // The null test comes first in the condition, so a missing line fails under its name
            // instead of being dereferenced.
            QWidget* r = w.SidePanel().findChild<QWidget*>(QString::fromUtf8(rule));
            QVERIFY2(r != nullptr && r->size() == QSize(114, 2), rule);
        }
        // An icon button shows its picture: its face is not the panel's black.
        const QImage face = w.Commands().Button("SB_ZoomIn")->grab().toImage();
        QVERIFY(face.pixelColor(12, 3) != QColor(Qt::black));
    }

    // Runs each side with the controls off beforehand and again with them on, each time in a new
    // window. This tells a control that the call sets from one that it leaves alone.
    void theSidePanelIsLabelledForTheSideToMove() {
        struct Case {
            int32_t side;
            const char* hot;
            const char* battalion;
            const char* next;
            const char* nextHint;
            const char* retreat;
            const char* retreatHint;
            const char* mountAll;
            // '-' means left as it was. For the cavalry, "1-" becomes "10" when the controls began
            // off and "11" when they began on.
            const char* advance;  // button, item: '1' on, '0' off
        };
        const Case kCases[] = {
            {kSideWarriors, "Sioux-Cheyenne", "   Village Command", "Find Leader", "Find Active Leader",
             "Escape", "Escape From Enemy", "Mount/Dismount", "00"},
            {kSideCavalry, "    US Cavalry", "Battalion Command", "Next Battalion", "Command Next Battalion",
             "Retreat", "Retreat To High Ground", "Mount/DisMount", "1-"},
        };
        for (const Case& c : kCases) {
            for (const bool prior : {false, true}) {
                CommandsWindow w;
                MainCommands& m = w.Commands();
                for (const char* name : {"SB_WngAdv", "MM_WngAdv", "SB_ReGroup", "MM_ReGroup"}) {
                    m.SetControlEnabled(name, prior);
                }
                // Hidden beforehand, so that its being shown afterwards can only come from the
                // call below.
                m.Button("SB_ReGroup")->setVisible(false);
                // SetSidePanelLabels takes no side as an argument, so the global must be set
                // before the call.
                SideToMove = c.side;
                m.SetSidePanelLabels();
                const auto label = [&](const char* name) {
                    return w.SidePanel().findChild<QLabel*>(QString::fromUtf8(name))->text();
                };
                QCOMPARE(label("HotLbl"), QString::fromUtf8(c.hot));
                QCOMPARE(label("oxLabel3"), QString::fromUtf8(c.battalion));
                QCOMPARE(m.Button("SB_WngNxt")->text(), QString::fromUtf8(c.next));
                QCOMPARE(m.Button("SB_WngNxt")->toolTip(), QString::fromUtf8(c.nextHint));
                QCOMPARE(m.Action("MM_WngNxt")->text(), QString::fromUtf8(c.next));
                QCOMPARE(m.Button("SB_WngRet")->text(), QString::fromUtf8(c.retreat));
                QCOMPARE(m.Button("SB_WngRet")->toolTip(), QString::fromUtf8(c.retreatHint));
                QCOMPARE(m.Action("MM_WngRet")->text(), QString::fromUtf8(c.retreat));
                QCOMPARE(m.Button("SB_MountAll")->text(), QString::fromUtf8(c.mountAll));
                // A copy, because the row is used again for the second prior state.
                std::string advance = c.advance;
                for (char& a : advance) {
                    if (a == '-') a = prior ? '1' : '0';
                }
                QCOMPARE(w.State("SB_WngAdv") + w.State("MM_WngAdv"), advance);
                // Side 2 shows To Leader's button and opens its item; side 1 leaves both.
                const bool cavalry = c.side == kSideCavalry;
                // The window is never shown in this test, so isVisible() would be false for both
                // sides; isHidden() tells only whether the button itself was hidden.
                QCOMPARE(!m.Button("SB_ReGroup")->isHidden(), cavalry);
                QCOMPARE(w.State("SB_ReGroup"), std::string(prior ? "1" : "0"));
                // Button and item part ways here: for the cavalry with prior off, the button is
                // shown but stays "0" while the item becomes "1".
                QCOMPARE(w.State("MM_ReGroup"), std::string(cavalry || prior ? "1" : "0"));
            }
        }
    }

    // For a person to look at: the side panel in a battle, with the commands of a selected leader on,
    // in each side's labels, and every menu opened.
    void screenshots() {
        CommandsWindow w;
        MainCommands& m = w.Commands();
        w.Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.Window()));
        // Taken before any enabling call, so it shows the panel with its commands off.
        QVERIFY(WriteScreenshot(w.SidePanel(), QStringLiteral("side_panel_title_screen")));

        m.EnableBattleMenus();
        m.UpdateZoomControls();
        m.EnableTurnControls(true);
        m.SetSidePanelLabels();
        // The selection comes after the general enabling and the labels; CommandsUi hands
        // ShowSelection on to the commands, which brings the unit's own commands up to date.
        SelectUnit(kLeader, 1);
        QVERIFY(WriteScreenshot(w.SidePanel(), QStringLiteral("side_panel_cavalry")));

        SideToMove = kSideWarriors;
        m.SetSidePanelLabels();
        // The selected unit has to belong to the side just set, here a war band.
        SelectUnit(kBandA, 1);
        QVERIFY(WriteScreenshot(w.SidePanel(), QStringLiteral("side_panel_war_bands")));

        // Back to the cavalry, so the menus below are pictured with that side's captions.
        SideToMove = kSideCavalry;
        m.SetSidePanelLabels();
        SelectUnit(kLeader, 1);
        // Filled in before the loop, because each menu's size is worked out there from the entries
        // it then holds.
        m.ShowRecentGames({"/home/player/varrowmark/saved games/little horn.gme", "/tmp/second.gme"});
        for (QAction* bar : w.Window().menuBar()->actions()) {
            QMenu* menu = bar->menu();
            // A menu that was never opened has not yet had its style applied, and adjustSize()
            // needs that to measure the entries properly.
            menu->ensurePolished();
            menu->adjustSize();
            // WriteScreenshot takes a widget, so the finished picture is carried by a label of
            // exactly the window's size.
            QLabel picture;
            picture.setPixmap(QPixmap::fromImage(MenuPicture(w.Window(), *menu)));
            picture.resize(w.Window().size());
            // The object name keeps the files apart, for example "menu_File1".
            QVERIFY(WriteScreenshot(picture, QStringLiteral("menu_") + menu->objectName()));
        }
    }
};

// Supplies main() with the application object that widgets need. The class has Q_OBJECT inside a
// source file, so the moc output has to be included after its definition.
QTEST_MAIN(CommandPanelTest)
#include "command_panel_test.moc"
