// The controls of the set-up window and their places.

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "ui/arrow_pair.h"
#include "ui/graphic_button.h"
#include "ui/new_game_window.h"
#include "ui/picture_panel.h"
#include "ui/ui_pictures.h"
#include "ui/ui_style.h"

namespace {

// Used for the value labels, radio buttons and check boxes; headings and group titles take the
// Copperplate font instead.
constexpr int kControlFont = 11;

// The object name is what Qt's findChild and style sheets look a widget up by, so it is kept equal
// to the control's name in the program.
void Name(QWidget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
}

// Applies the dark palette first and then overrides the text colour on the result; the other way
// round the dark palette could replace the colour. Only the Active and Inactive groups are
// changed, so a disabled control keeps the text colour DarkControlsPalette gives it, while losing
// the window focus does not alter the text.
void Whiten(QWidget* widget, QColor colour = Qt::white) {
    widget->setPalette(DarkControlsPalette(widget->palette()));
    QPalette p = widget->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, colour);
    p.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget->setPalette(p);
}

// The font set here is a default: the two title labels replace it with a larger one after the
// call.
QLabel* MakeLabel(const QString& text, const char* name, QWidget* parent, QColor colour = kCaptionGold) {
    auto* label = new QLabel(text, parent);
    Name(label, name);
    label->setFont(CopperplateFont(12));
    Whiten(label, colour);
    return label;
}

// The label starts empty, so its caller must give it a fixed geometry or put it in a layout; Place
// would size it to no text at all.
QLabel* MakeValueLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    Name(label, name);
    label->setFont(ArialFont(kControlFont));
    Whiten(label);
    return label;
}

QRadioButton* MakeChoice(const QString& text, const char* name, QWidget* parent) {
    auto* choice = new QRadioButton(text, parent);
    Name(choice, name);
    choice->setFont(ArialFont(kControlFont));
    // Without a focus policy the button takes no keyboard focus, neither by a click nor by the Tab
    // key.
    choice->setFocusPolicy(Qt::NoFocus);
    Whiten(choice);
    return choice;
}

QCheckBox* MakeBox(const QString& text, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    Name(box, name);
    box->setFont(ArialFont(kControlFont));
    box->setFocusPolicy(Qt::NoFocus);
    Whiten(box);
    return box;
}

ArrowPair* MakeArrows(const char* name, QWidget* parent) {
    auto* arrows = new ArrowPair(parent);
    Name(arrows, name);
    return arrows;
}

// A QButtonGroup is exclusive by default, so checking one choice unchecks the others of its group.
// This matters where two sets of choices share a parent widget: radio buttons left to themselves
// exclude all their siblings. The group does not own the buttons; it belongs to `owner`, they to
// their parent widgets.
QButtonGroup* MakeGroup(QObject* owner, std::initializer_list<QRadioButton*> choices) {
    auto* group = new QButtonGroup(owner);
    for (QRadioButton* choice : choices) group->addButton(choice);
    return group;
}

TMy_Panel* MakeFramePanel(const char* name, QWidget* parent, const QRect& place, TBevelCut bevel) {
    auto* panel = new TMy_Panel(parent);
    Name(panel, name);
    panel->setGeometry(place);
    panel->SetColor(Qt::black);
    panel->SetBevelOuter(bevel);
    panel->Set_Picture(UiPicture(QStringLiteral("texture")));
    return panel;
}

// A row of the game options: its heading, then its controls from left to right.
QHBoxLayout* RowLayout(QWidget* row, QLabel* heading) {
    // A layout constructed with a widget installs itself on it. The heading's fixed width of 80
    // lines up the first controls of the rows whatever the heading says. The caller adds the
    // controls and then a stretch, which keeps them packed to the left.
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 1, 6, 1);
    layout->setSpacing(6);
    heading->setFixedWidth(80);
    layout->addWidget(heading);
    return layout;
}

// A titled group whose frame shows faintly over the dark texture.
QGroupBox* MakeGroupBox(const QString& title, const char* name, QWidget* parent, const QRect& place) {
    auto* group = new QGroupBox(title, parent);
    Name(group, name);
    group->setFont(CopperplateFont(12));
    Whiten(group, kCaptionGold);
    // The palette is read again after Whiten, so the gold title colour survives; only the Window
    // colour changes.
    QPalette p = group->palette();
    p.setColor(QPalette::Window, QColor(150, 120, 90));
    group->setPalette(p);
    group->setGeometry(place);
    return group;
}

// For controls placed by hand, outside a layout, which nothing else would size. The text and font
// must be set before, since adjustSize measures them; a text changed later does not resize the
// control.
void Place(QWidget* widget, int left, int top) {
    widget->adjustSize();
    widget->move(left, top);
}

}  // namespace

// Creates the controls the handlers work on, so it has to run before ConnectHandlers, which uses
// their pointers. The window must already have its final size: rect() and width() are read here
// once, and nothing laid out from them follows a later resize.
void TNewGame::BuildControls() {
    My_Panel1 = MakeFramePanel("My_Panel1", this, rect(), TBevelCut::bvRaised);
    My_Panel1->SetBevelWidth(2);

    oxLabel1 = MakeLabel(QStringLiteral("Varrowmark"), "oxLabel1", My_Panel1);
    oxLabel1->setFont(CopperplateFont(26));
    oxLabel1->setAlignment(Qt::AlignCenter);
    // The label spans the full width of the window, so the centred alignment puts the title in the
    // middle; the line below does the same.
    oxLabel1->setGeometry(0, 3, width(), 28);
    Label2 = MakeLabel(QStringLiteral("The Battle of the Little Bighorn"), "Label2", My_Panel1, Qt::white);
    Label2->setFont(CopperplateFont(13));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(0, 29, width(), 16);

    // No member keeps this panel: its parent My_Panel1 owns it and deletes it. It ends at 46 + 17
    // = 63, just above the first option row at 65.
    auto* strip = new TMy_Panel(My_Panel1);
    Name(strip, "My_Panel2");
    strip->setGeometry(8, 46, width() - 16, 17);
    strip->SetColor(Qt::black);
    strip->SetBevelOuter(TBevelCut::bvNone);
    strip->Set_Picture(UiPicture(QStringLiteral("banner_strip")));
    // The banner is scaled to the panel, whose width follows the window's, less a margin of 8 on
    // each side.
    strip->SetPictureKind(TPictureKind::kStrech);

    BuildGameRows(My_Panel1);
    BuildStartBlock(My_Panel1);

    // The panel's right edge is 8 + 617 = 625, in line with the start block above it. Its children
    // use coordinates relative to the panel, not to the window.
    TMy_Panel* options = MakeFramePanel("Panel1", My_Panel1, QRect(8, 199, 617, 186), TBevelCut::bvLowered);
    BuildCavalryGroup(options);
    BuildWarBandsGroup(options);
    HistSetUp = new GraphicButton(QStringLiteral("Historical SetUp"), kMaroon, options);
    Name(HistSetUp, "HistSetUp");
    // Sits under the cavalry group, which ends at 4 + 157 = 161, and ends itself at 163 + 19 =
    // 182, inside the panel's height of 186.
    HistSetUp->setGeometry(4, 163, 209, 19);
}

// Each row is a panel placed by hand, with a layout for its contents. A change to one row's height
// means moving the rows below it: the first ends at 65 + 40 = 105 and the next starts at 106.
void TNewGame::BuildGameRows(QWidget* frame) {
    TMy_Panel* computerRow = MakeFramePanel("CmpPnl", frame, QRect(8, 65, 409, 40), TBevelCut::bvLowered);
    auto* computerLayout = new QVBoxLayout(computerRow);
    computerLayout->setContentsMargins(8, 2, 8, 2);
    computerLayout->setSpacing(0);
    // Created without a parent; addLayout below hands it to the row's vertical layout, which then
    // owns it. The widgets already have the row as their parent, so they can be added before that.
    auto* computerTop = new QHBoxLayout;
    computerTop->addWidget(MakeLabel(QStringLiteral("Computer Is:"), "CmpLbl", computerRow));
    // The stretch takes the free width and pushes the check box to the right end of the row.
    computerTop->addStretch();
    PBEMBox = MakeBox(QStringLiteral("PBEM"), "PBEMBox", computerRow);
    computerTop->addWidget(PBEMBox);
    computerLayout->addLayout(computerTop);
    auto* computerChoices = new QHBoxLayout;
    computerChoices->setSpacing(14);
    computerChoices->setContentsMargins(10, 0, 0, 0);
    CmpSideA = MakeChoice(QStringLiteral("Sioux-Cheyenne"), "CmpSideA", computerRow);
    CmpSideB = MakeChoice(QStringLiteral("US Cavalry"), "CmpSideB", computerRow);
    CmpBoth = MakeChoice(QStringLiteral("Both"), "CmpBoth", computerRow);
    CmpNone = MakeChoice(QStringLiteral("Neither"), "CmpNone", computerRow);
    // The order in this list is the order from left to right on the screen; the order given to
    // MakeGroup has no visible effect.
    for (QRadioButton* choice : {CmpSideA, CmpSideB, CmpBoth, CmpNone}) computerChoices->addWidget(choice);
    computerChoices->addStretch();
    computerLayout->addLayout(computerChoices);
    computerGroup = MakeGroup(this, {CmpSideA, CmpSideB, CmpBoth, CmpNone});

    TMy_Panel* styleRow = MakeFramePanel("AIPnl", frame, QRect(8, 106, 409, 29), TBevelCut::bvLowered);
    QHBoxLayout* styleLayout = RowLayout(styleRow, MakeLabel(QStringLiteral("AI Style:"), "AILbl", styleRow));
    AIBal = MakeChoice(QStringLiteral("Balanced"), "AIBal", styleRow);
    AIAgr = MakeChoice(QStringLiteral("Aggressive"), "AIAgr", styleRow);
    AIDef = MakeChoice(QStringLiteral("Cautious"), "AIDef", styleRow);
    for (QRadioButton* choice : {AIBal, AIAgr, AIDef}) styleLayout->addWidget(choice);
    styleLayout->addStretch();
    styleGroup = MakeGroup(this, {AIBal, AIAgr, AIDef});

    TMy_Panel* visibilityRow = MakeFramePanel("VisPnl", frame, QRect(8, 136, 409, 27), TBevelCut::bvLowered);
    // This heading is kept in a member, unlike those of the neighbouring rows, so the rest of the
    // window can reach it.
    S2V = MakeLabel(QStringLiteral("Visibility:"), "S2V", visibilityRow);
    QHBoxLayout* visibilityLayout = RowLayout(visibilityRow, S2V);
    S2A = MakeChoice(QStringLiteral("Always"), "S2A", visibilityRow);
    S2D = MakeChoice(QStringLiteral("Upon Detection"), "S2D", visibilityRow);
    VisUD = MakeArrows("VisUD", visibilityRow);
    // Fixed at its preferred size, so the layout cannot stretch or squeeze the arrows.
    VisUD->setFixedSize(VisUD->sizeHint());
    // Empty for now; the layout makes room when a text is set, so no geometry is needed here.
    RngLbl = MakeValueLabel("RngLbl", visibilityRow);
    // The list type is written out because the controls have different classes, from which a plain
    // braced list could not deduce a common pointer type.
    for (QWidget* control : std::initializer_list<QWidget*>{S2A, S2D, VisUD, RngLbl}) {
        visibilityLayout->addWidget(control);
    }
    visibilityLayout->addStretch();
    // Overrides the spacing of 6 that RowLayout set, to gain room for the arrows and the value
    // next to the two choices.
    visibilityLayout->setSpacing(4);
    visibilityGroup = MakeGroup(this, {S2A, S2D});

    TMy_Panel* fogRow = MakeFramePanel("FogPnl", frame, QRect(8, 162, 409, 27), TBevelCut::bvLowered);
    QHBoxLayout* fogLayout = RowLayout(fogRow, MakeLabel(QStringLiteral("Fog of War:"), "FogLbl", fogRow));
    FogOn = MakeChoice(QStringLiteral("On"), "FogOn", fogRow);
    FogOff = MakeChoice(QStringLiteral("Off"), "FogOff", fogRow);
    fogLayout->addWidget(FogOn);
    fogLayout->addWidget(FogOff);
    fogLayout->addStretch();
    fogGroup = MakeGroup(this, {FogOn, FogOff});
}

// The picture and the two buttons fill the column right of the option rows, from 424 to 625: the
// buttons cover 424 to 522 and 527 to 625, with 5 pixels between them.
void TNewGame::BuildStartBlock(QWidget* frame) {
    auto* image = new TMy_Panel(frame);
    Name(image, "Image1");
    image->setGeometry(424, 64, 201, 100);
    image->SetColor(Qt::black);
    image->SetBevelOuter(TBevelCut::bvNone);
    // The picture is centred rather than stretched, so one smaller than the panel leaves the black
    // colour around it.
    image->SetPictureKind(TPictureKind::kCenter);
    image->Set_Picture(UiPicture(QStringLiteral("setup_picture")));

    StartBtn = new GraphicButton(QStringLiteral("Start"), kMaroon, frame);
    Name(StartBtn, "StartBtn");
    StartBtn->setGeometry(424, 168, 98, 20);
    XGame = new GraphicButton(QStringLiteral("Cancel"), kMaroon, frame);
    Name(XGame, "XGame");
    XGame->setGeometry(527, 168, 98, 20);
}

// The group has no layout; each control is put at fixed coordinates measured from the group's
// corner. The choices are 16 pixels apart and indented by 6 from their headings, so a new line
// means shifting the ones below it.
void TNewGame::BuildCavalryGroup(QWidget* options) {
    QGroupBox* group = MakeGroupBox(QStringLiteral("US Cavalry"), "CavGrp", options, QRect(4, 4, 209, 157));

    Place(MakeLabel(QStringLiteral("Disposition:"), "DispLbl", group), 8, 18);
    CavDiv = MakeChoice(QStringLiteral("Dravik Divides the 7th"), "CavDiv", group);
    CavUnt = MakeChoice(QStringLiteral("The 7th United"), "CavUnt", group);
    Add2Cav = MakeChoice(QStringLiteral("The 2nd Rides with the 7th"), "Add2Cav", group);
    Place(CavDiv, 14, 34);
    Place(CavUnt, 14, 50);
    Place(Add2Cav, 14, 66);
    dispositionGroup = MakeGroup(this, {CavDiv, CavUnt, Add2Cav});

    Place(MakeLabel(QStringLiteral("Weaponry:"), "WpnLbl", group), 8, 86);
    CavRf1 = MakeChoice(QStringLiteral("Carbine"), "CavRf1", group);
    CavRf2 = MakeChoice(QStringLiteral("Repeating Rifle"), "CavRf2", group);
    Place(CavRf1, 14, 102);
    // Shares the line at 102 with the choice before it, whose text has to fit in the 76 pixels
    // between 14 and 90.
    Place(CavRf2, 90, 102);
    // These choices have the same parent as the disposition choices. Without a group of their own,
    // picking a rifle would uncheck the chosen disposition.
    cavalryRifleGroup = MakeGroup(this, {CavRf1, CavRf2});

    // The check boxes belong to no button group, so either can be set without affecting the other
    // or the choices above.
    SabreBox = MakeBox(QStringLiteral("Unbox the Sabres"), "SabreBox", group);
    GatBox = MakeBox(QStringLiteral("Roll Out the Gatling Guns"), "GatBox", group);
    Place(SabreBox, 8, 120);
    Place(GatBox, 8, 137);
}

// Laid out in two columns: the warriors and rifles start at 8, the ammunition and readiness at
// 200. The value labels of the left column reach at most 52 + 120 = 172, so they stay clear of the
// right one.
void TNewGame::BuildWarBandsGroup(QWidget* options) {
    QGroupBox* group =
        MakeGroupBox(QStringLiteral("Sioux-Cheyenne"), "IndGrp", options, QRect(222, 4, 385, 157));

    Place(MakeLabel(QStringLiteral("Warriors in Village:"), "WarLbl", group), 8, 18);
    WarriorUD = MakeArrows("WarriorUD", group);
    WarriorUD->move(14, 36);
    WarriorLbl = MakeValueLabel("WarriorLbl", group);
    // Given a fixed size instead of Place because the label is still empty; a text wider than 100
    // pixels would be cut off.
    WarriorLbl->setGeometry(52, 36, 100, 16);

    Place(MakeLabel(QStringLiteral("Rifles:"), "RflLbl", group), 8, 58);
    IRf1 = MakeArrows("IRf1", group);
    IRf2 = MakeArrows("IRf2", group);
    IRf3 = MakeArrows("IRf3", group);
    IR1Lbl = MakeValueLabel("IR1Lbl", group);
    IR2Lbl = MakeValueLabel("IR2Lbl", group);
    IR3Lbl = MakeValueLabel("IR3Lbl", group);
    // The three arrays are matched by index, so their order must agree: for i = 1, IRf2 goes to
    // (14, 96) and IR2Lbl beside it to (52, 96).
    const int rows[3] = {76, 96, 116};
    ArrowPair* arrows[3] = {IRf1, IRf2, IRf3};
    QLabel* labels[3] = {IR1Lbl, IR2Lbl, IR3Lbl};
    for (int i = 0; i < 3; ++i) {
        arrows[i]->move(14, rows[i]);
        labels[i]->setGeometry(52, rows[i], 120, 16);
    }

    Place(MakeLabel(QStringLiteral("Ammunition Level:"), "AmoLbl", group), 200, 18);
    IAmoHi = MakeChoice(QStringLiteral("High"), "IAmoHi", group);
    IAmoLo = MakeChoice(QStringLiteral("Low"), "IAmoLo", group);
    IAmoRnd = MakeChoice(QStringLiteral("Random"), "IAmoRnd", group);
    Place(IAmoHi, 206, 34);
    Place(IAmoLo, 206, 50);
    Place(IAmoRnd, 206, 66);
    // A group of its own keeps this choice apart from the readiness choices, which have the same
    // parent and partly the same captions.
    ammunitionGroup = MakeGroup(this, {IAmoHi, IAmoLo, IAmoRnd});

    Place(MakeLabel(QStringLiteral("Readiness:"), "RdyLbl", group), 200, 86);
    RdyHi = MakeChoice(QStringLiteral("High"), "RdyHi", group);
    RdyLo = MakeChoice(QStringLiteral("Low"), "RdyLo", group);
    RdyRnd = MakeChoice(QStringLiteral("Random"), "RdyRnd", group);
    Place(RdyHi, 206, 102);
    Place(RdyLo, 206, 118);
    Place(RdyRnd, 206, 134);
    readinessGroup = MakeGroup(this, {RdyHi, RdyLo, RdyRnd});
}

// Must run once, after BuildControls: a second run would connect each handler again and call it
// twice for one event. States set before this call reach no handler.
void TNewGame::ConnectHandlers() {
    // toggled is sent for the button that becomes checked and for the one that loses the check.
    // Going from CmpSideA to CmpBoth therefore calls both CmpBothClick and CmpSideAClick. Unlike
    // clicked, it is also sent when code changes the state.
    connect(CmpSideA, &QRadioButton::toggled, this, &TNewGame::CmpSideAClick);
    connect(CmpSideB, &QRadioButton::toggled, this, &TNewGame::CmpSideBClick);
    connect(CmpBoth, &QRadioButton::toggled, this, &TNewGame::CmpBothClick);
    connect(CmpNone, &QRadioButton::toggled, this, &TNewGame::CmpNoneClick);
    // These choices share one handler, which runs twice for a change within a group, once for each
    // of the two buttons. A new choice has to be added here as well as to its button group.
    for (QRadioButton* choice : {AIBal, AIAgr, AIDef, S2A, S2D, FogOn, FogOff, CavDiv, CavUnt, Add2Cav,
                                 CavRf1, CavRf2, IAmoHi, IAmoLo, IAmoRnd, RdyHi, RdyLo, RdyRnd}) {
        connect(choice, &QRadioButton::toggled, this, &TNewGame::ChoiceClick);
    }
    // Both boxes lead to the same handler, which is called on checking and on unchecking alike.
    connect(SabreBox, &QCheckBox::toggled, this, &TNewGame::BoxClick);
    connect(GatBox, &QCheckBox::toggled, this, &TNewGame::BoxClick);
    connect(VisUD, &ArrowPair::Clicked, this, &TNewGame::VisUDClick);
    connect(WarriorUD, &ArrowPair::Clicked, this, &TNewGame::WarriorUDClick);
    connect(IRf1, &ArrowPair::Clicked, this, &TNewGame::IRf1Click);
    connect(IRf2, &ArrowPair::Clicked, this, &TNewGame::IRf2Click);
    connect(IRf3, &ArrowPair::Clicked, this, &TNewGame::IRf3Click);
    connect(HistSetUp, &GraphicButton::clicked, this, &TNewGame::HistSetUpClick);
    connect(StartBtn, &GraphicButton::clicked, this, &TNewGame::BeginGmeClick);
    connect(XGame, &GraphicButton::clicked, this, &TNewGame::CancelGmeClick);
}
