// The menu bar of the main window: its seven menus with their items, captions, starting states and
// handlers, and the hidden recent-game items at the foot of the File menu.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <span>

#include "ui/main_commands.h"

namespace {

using Handler = void (MainCommands::*)();

// One row of a menu. The name becomes both the action's object name and its key in actions_, so no
// two rows, in whatever menu, may share one.
struct MenuItemDef {
    const char* name;  // nullptr: a dividing line
    const char* caption;
    bool enabled;
    Handler handler;  // nullptr: nothing bound
};

// Recognised by its null name alone; the other fields are not read for it.
constexpr MenuItemDef kSeparator{nullptr, nullptr, true, nullptr};

constexpr MenuItemDef kFileItems[] = {
    {"NewBattle", "Start New Battle", true, &MainCommands::NewBattleClick},
    kSeparator,
    {"SaveGameFile", "Save Game", false, &MainCommands::SaveGameFileClick},
    {"SaveGameAs", "Save Game As...", false, &MainCommands::SaveGameAsClick},
    kSeparator,
    {"LoadSvdGame", "Load Game", true, &MainCommands::LoadSvdGameClick},
    {"LoadPBEM", "Load PBEM Game", true, &MainCommands::LoadPBEMClick},
    kSeparator,
    {"Exit1", "Exit", true, &MainCommands::Exit1Click},
};

// Captions repeat, as Fire does in MissleCom and MM_WngFir, so an item has to be found by its name
// and not by its text. All of these start disabled; MainWindowUi::ShowBattleDisplay calls
// EnableBattleMenus when a battle comes on show.
constexpr MenuItemDef kCommandItems[] = {
    {"ChargeCom", "Charge", false, &MainCommands::ChargeComClick},
    {"MissleCom", "Fire", false, &MainCommands::MissleComClick},
    kSeparator,
    {"RallyCom", "Rally", false, &MainCommands::RallyComClick},
    {"FormCom", "Mount/DisMount", false, &MainCommands::FormComClick},
    {"FaceCom", "Change Facing", false, &MainCommands::FaceComClick},
    // Enabled with the Last Stand button; the order is given by the button only.
    {"LstStndCom", "Last Stand", false, nullptr},
    kSeparator,
    {"NextCom", "Next Unit", false, &MainCommands::NextComClick},
    {"PrevCom", "Previous Unit", false, &MainCommands::PrevComClick},
    kSeparator,
    {"MM_WngNxt", "Next Battalion", false, &MainCommands::SB_WngNxtClick},
    {"MM_WngAdv", "Advance", false, &MainCommands::SB_WngAdvClick},
    {"MM_Persue", "Persue", false, &MainCommands::SB_GrpPerClick},
    {"MM_ReGroup", "To Leader", false, &MainCommands::SB_ReGroupClick},
    {"MM_WngRet", "Retreat", false, &MainCommands::SB_WngRetClick},
    {"MM_MountAll", "Mount/Dismount", false, &MainCommands::SB_MountAllClick},
    {"MM_RallyAll", "Rally All", false, &MainCommands::SB_RallyAllClick},
    {"MM_WngFir", "Fire", false, &MainCommands::SB_WngFirClick},
    {"MM_WngAtk", "Attack", false, &MainCommands::SB_WngAtkClick},
    kSeparator,
    {"MM_Withdraw", "Withdraw", false, &MainCommands::MM_WithdrawClick},
    kSeparator,
    {"MM_EndTrn", "End Turn", false, &MainCommands::SB_EndTrnClick},
};

constexpr MenuItemDef kBattleItems[] = {
    {"BtlRpt", "Battle Report", false, &MainCommands::BtlRptClick},
    {"TurnReport", "Turn Report", false, &MainCommands::TurnReportClick},
};

constexpr MenuItemDef kArmyItems[] = {
    {"StandOrd", "Standing Orders", false, &MainCommands::StandOrdClick},
    {"WestOB", "Sioux-Cheyenne OB", false, &MainCommands::WestOBClick},
    {"EastOB", "US Cavalry OB", false, &MainCommands::EastOBClick},
    kSeparator,
};

// On, Off and the 3 are plain caption text here: building the menu reads no setting, so they have
// to agree with the values the program starts with.
constexpr MenuItemDef kDisplayItems[] = {
    {"ZoomInc", "Zoom In", false, &MainCommands::ZoomIncClick},
    {"ZoomDec", "Zoom Out", false, &MainCommands::ZoomDecClick},
    kSeparator,
    {"MapOverlay", "Map Overlay is: Off", false, &MainCommands::MapOverlayClick},
    kSeparator,
    {"PlaceNameTgl", "Map Text is: On", false, &MainCommands::PlaceNameTglClick},
    kSeparator,
    {"SB_DspElv", "Display Elevation is: On", false, &MainCommands::SB_DspElvClick},
    {"SB_DisplayStatus", "Unit Status OverLay is: On", false, &MainCommands::SB_DisplayStatusClick},
    kSeparator,
    {"AIDisplay", "AI Display Level: 3", true, &MainCommands::AIDisplayClick},
    kSeparator,
};

constexpr MenuItemDef kPreferencesItems[] = {
    {"SetMessageDelay1", "Set Message Delay", true, &MainCommands::SetMessageDelay1Click},
    kSeparator,
    {"SetSound", "Sound is: On", true, &MainCommands::SetSoundClick},
};

constexpr MenuItemDef kHelpItems[] = {
    {"HelpIndex", "Contents", true, &MainCommands::HelpIndexClick},
    {"KeyWord1", "Keyword Search", true, &MainCommands::KeyWord1Click},
    kSeparator,
    {"AboutOLTIIMapBuilder1", "About Varrowmark", true, &MainCommands::AboutOLTIIMapBuilder1Click},
};

// The span refers to the static table without copying it, which is what lets BuildMenus tell a
// menu by its table's address.
struct MenuDef {
    const char* name;
    const char* title;
    std::span<const MenuItemDef> items;
};

constexpr MenuDef kMenus[] = {
    {"File1", "File", kFileItems},
    {"CommandOpts", "Command", kCommandItems},
    {"Scenario1", "Battle", kBattleItems},
    {"Units1", "Army", kArmyItems},
    {"DisplayOpts", "Display", kDisplayItems},
    {"Preferences1", "Preferences", kPreferencesItems},
    {"Hep1", "Help", kHelpItems},
};

}  // namespace

// Creates a menu for each entry of kMenus and an action for each row. Qt's menu bar and menus own
// them, and actions_ only points at them. A second call would add all the menus again and redirect
// actions_ to the new actions.
void MainCommands::BuildMenus(QMenuBar& menuBar) {
    menuBar.setWindowTitle(QStringLiteral("Dravik 2"));
    for (const MenuDef& def : kMenus) {
        QMenu* menu = menuBar.addMenu(QString::fromUtf8(def.title));
        menu->setObjectName(QString::fromUtf8(def.name));
        for (const MenuItemDef& item : def.items) {
            // A divider gets no object name and no entry in actions_, so it cannot be looked up
            // and hidden later.
            if (item.name == nullptr) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QString::fromUtf8(item.name));
            action->setEnabled(item.enabled);
            actions_[item.name] = action;
            // The handler is null for LstStndCom, so Bind has to accept a null member pointer.
            Bind(action, item.handler);
        }
        // Compares addresses, not contents, so it holds for the File entry alone. It runs after
        // that menu's last row, which puts the recent games below Exit.
        if (def.items.data() == kFileItems) BuildRecentItems(*menu);
    }
}

// The items start hidden and without text, so nothing shows below Exit at first. This divider is
// made by hand because, unlike those from the tables, it needs a name and has to be hidden with
// the items.
void MainCommands::BuildRecentItems(QMenu& file) {
    QAction* separator = file.addSeparator();
    separator->setObjectName(QString::fromUtf8(kRecentGamesSeparator));
    separator->setVisible(false);
    actions_[kRecentGamesSeparator] = separator;
    // Slots count from 1, as TMainForm::LoadRecentGameClick expects: it ignores a slot below 1.
    int32_t slot = 1;
    for (const char* name : kRecentGameItems) {
        QAction* item = file.addAction(QString());
        item->setObjectName(QString::fromUtf8(name));
        item->setVisible(false);
        actions_[name] = item;
        // The slot is captured by value, so each item keeps its own number while the counter moves
        // on; a reference would dangle once this function returns. Passing this as the context
        // makes Qt drop the connection when the MainCommands object is destroyed.
        connect(item, &QAction::triggered, this, [this, slot] { LoadRecentClick(slot); });
        ++slot;
    }
}
