// The side panel's contents: the side's title, the battalion part's title, the three white rules and
// every tool button at its place, with its picture or caption and its hint, all off at the start.

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include "ui/command_buttons.h"
#include "ui/main_commands.h"
#include "ui/ui_pictures.h"
#include "ui/ui_style.h"

namespace {

using Handler = void (MainCommands::*)();

// One row of the button table. The name does several jobs: it is the widget's object name, its key
// in buttons_ and, for an icon button, the name of its picture, so renaming a row changes all of
// them. Positions are pixels within the side panel.
struct ButtonDef {
    const char* name;
    int left, top, width, height;
    const char* caption;  // nullptr: an icon button, whose picture is named after it
    const char* hint;
    Handler handler;
};

// Rows are created in this order, and where two siblings overlapped the later one would lie on
// top. Names must be unique, or a later button would replace an earlier one in buttons_. The icon
// rows start 28 pixels apart (20, 48, 76), which leaves 3 pixels below a button 25 high.
constexpr ButtonDef kButtons[] = {
    {"SB_ZoomIn", 4, 20, 25, 25, nullptr, "Zoom In", &MainCommands::ZoomIncClick},
    {"SB_ZoomOut", 32, 20, 25, 25, nullptr, "Zoom Out", &MainCommands::ZoomDecClick},
    {"SB_Overlay", 60, 20, 25, 25, nullptr, "Map Overlay", &MainCommands::SB_OverlayClick},
    {"SB_Report", 88, 20, 25, 27, nullptr, "Battle Report", &MainCommands::SB_ReportClick},
    {"SB_NxtUnt", 5, 48, 25, 25, nullptr, "Next Unit", &MainCommands::SB_NxtUntClick},
    // The same command as Next Unit: only the Command menu's item goes backwards.
    {"SB_PrevUnt", 32, 48, 25, 25, nullptr, "Previous Unit", &MainCommands::SB_NxtUntClick},
    {"SB_Formation", 61, 48, 25, 25, nullptr, "Mount/DisMount", &MainCommands::SB_FormationClick},
    {"SB_Facing", 88, 48, 25, 25, nullptr, "Change Facing", &MainCommands::SB_FacingClick},
    {"SB_Charge", 5, 76, 25, 25, nullptr, "Charge Attack", &MainCommands::SB_ChargeClick},
    {"SB_Missle", 32, 76, 25, 25, nullptr, "Rifle/Bow Fire", &MainCommands::SB_MissleClick},
    {"SB_Rally", 61, 76, 25, 25, nullptr, "Rally Unit", &MainCommands::SB_RallyClick},
    {"SB_LStand", 88, 76, 25, 25, nullptr, "Enter Last Stand Mode", &MainCommands::SB_LStandClick},
    {"SB_WngAdv", 5, 124, 53, 14, "Advance", "Battalion Advance", &MainCommands::SB_WngAdvClick},
    {"SB_Persue", 61, 124, 53, 14, "Pursue", "Persue Enemy", &MainCommands::SB_GrpPerClick},
    {"SB_WngFir", 5, 142, 53, 14, "Fire", "Fire", &MainCommands::SB_WngFirClick},
    {"SB_WngAtk", 61, 142, 53, 14, "Attack", "Attack", &MainCommands::SB_WngAtkClick},
    {"SB_ReGroup", 5, 160, 53, 14, "To Leader", "Move to Leader", &MainCommands::SB_ReGroupClick},
    {"SB_WngRet", 61, 160, 53, 14, "Retreat", "Battalion Retreat", &MainCommands::SB_WngRetClick},
    {"SB_RallyAll", 4, 176, 110, 14, "Rally", "Rally Units", &MainCommands::SB_RallyAllClick},
    {"SB_MountAll", 5, 193, 110, 14, "Mount/Dismount", "Mount or Dismount Order",
     &MainCommands::SB_MountAllClick},
    {"SB_WngNxt", 5, 209, 110, 14, "Next Battalion", "Next Battalion", &MainCommands::SB_WngNxtClick},
    {"SB_EndTrn", 5, 236, 110, 18, "End Turn", "Pass Turn Segment", &MainCommands::SB_EndTrnClick},
};

struct RuleDef {
    const char* name;
    int left, top;
};
// The rules lie in the gaps between groups: below the side's title, between the icons (ending at
// 101) and the battalion title at 110, and between Next Battalion (ending at 223) and End Turn at
// 236. Moving a group means moving its rule too.
constexpr RuleDef kRules[] = {{"Panel3", 4, 14}, {"Panel1", 4, 106}, {"Panel4", 4, 226}};
constexpr int kRuleWidth = 114;
constexpr int kRuleHeight = 2;

constexpr int kTitleFontPixels = 11;

// The label belongs to the panel. Its width runs from `left` to the panel's right edge as the
// panel is sized at this moment, so the panel should have its width before the titles are made;
// one not wider than `left` gives a label of 100 pixels.
QLabel* MakeTitle(QWidget& panel, const char* name, const char* text, int left, int top) {
    auto* label = new QLabel(QString::fromUtf8(text), &panel);
    label->setObjectName(QString::fromUtf8(name));
    label->setFont(CopperplateFont(kTitleFontPixels));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    // The titles change with the side; the widest of them must fit the panel.
    label->setGeometry(left, top, panel.width() > left ? panel.width() - left : 100, 12);
    return label;
}

}  // namespace

// Meant to run once per panel: a second call would add another full set of children and point
// hotLbl_, oxLabel3_ and buttons_ at the new ones. The panel owns all the widgets made here, so it
// has to outlive any use of those pointers.
void MainCommands::BuildSidePanel(QWidget& sidePanel) {
    hotLbl_ = MakeTitle(sidePanel, "HotLbl", "    US Cavalry", 26, 2);
    oxLabel3_ = MakeTitle(sidePanel, "oxLabel3", "Battalion Command", 10, 110);
    for (const RuleDef& def : kRules) {
        auto* rule = new QWidget(&sidePanel);
        rule->setObjectName(QString::fromUtf8(def.name));
        rule->setGeometry(def.left, def.top, kRuleWidth, kRuleHeight);
        // A plain QWidget doesn't fill its background by itself; with this flag it is filled with
        // the palette's Window colour, which makes the line visible.
        rule->setAutoFillBackground(true);
        QPalette palette = rule->palette();
        palette.setColor(QPalette::Window, Qt::white);
        rule->setPalette(palette);
    }
    for (const ButtonDef& def : kButtons) {
        QAbstractButton* button = nullptr;
        // The caption alone decides the button's class. Both kinds are handled through
        // QAbstractButton from here on, so the remaining setup is shared.
        if (def.caption != nullptr) {
            button = new CaptionButton(QString::fromUtf8(def.caption), &sidePanel);
        } else {
            button = new IconButton(UiPicture(QString::fromUtf8(def.name)), &sidePanel);
        }
        button->setObjectName(QString::fromUtf8(def.name));
        button->setGeometry(def.left, def.top, def.width, def.height);
        button->setToolTip(QString::fromUtf8(def.hint));
        // A disabled button ignores clicks, so no command can start from the panel until other
        // code enables its button.
        button->setEnabled(false);
        buttons_[def.name] = button;
        // The handler comes from the table row, which is how two buttons can share one command, as
        // SB_NxtUnt and SB_PrevUnt do.
        Bind(button, def.handler);
    }
}
