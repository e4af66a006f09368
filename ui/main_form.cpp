/*
 * Builds the main window and takes it from start-up to closing. The constructor makes the
 * controls, installs the window as the game's user interface and runs FormCreate; the first show
 * runs the start-up windows, and the first activation sets the defaults and draws the title
 * picture. After that each resize of the client area lays the window out again. Closing asks about
 * the battle first, then frees the hexes and symbol sheets. The flags shown_, activated_ and
 * closing_ keep these stages from running twice or too late, and much of the state set here is
 * global.
 */
#include "ui/main_form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "files/paths.h"
#include "files/recent_games.h"
#include "files/symbol_bitmaps.h"
#include "files/symbol_sets.h"
#include "files/weapon_definitions.h"
#include "mapview/map_panel.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/hexes.h"
#include "model/random.h"
#include "model/sounds.h"
#include "platform/file_dialogs.h"
#include "platform/message_dialogs.h"
#include "rules/battle_commands.h"
#include "rules/selection.h"
#include "ui/about_window.h"
#include "ui/battle_report_window.h"
#include "ui/display_warnings.h"
#include "ui/help_viewer.h"
#include "ui/info_panels.h"
#include "ui/line_panel.h"
#include "ui/main_commands.h"
#include "ui/main_layout.h"
#include "ui/main_window_ui.h"
#include "ui/map_mouse.h"
#include "ui/message_box.h"
#include "ui/message_delay_window.h"
#include "ui/new_game_window.h"
#include "ui/order_of_battle_window.h"
#include "ui/picture_panel.h"
#include "ui/splash_window.h"
#include "ui/standing_orders_window.h"
#include "ui/ui_pictures.h"
#include "ui/ui_style.h"
#include "ui/unit_card_panel.h"
#include "ui/video_window.h"
#include "ui/window_dialogs.h"

namespace {

constexpr int kDesignWidth = 657;
constexpr int kDesignHeight = 522;
constexpr int kSidePanelWidth = 120;
constexpr int kScorePanelWidth = 65;
constexpr int kTurnPanelWidth = 173;
constexpr int kTopPanelHeight = 15;
constexpr int kTopPanelTop = 1;
constexpr int kEndTurnLeft = 5;
constexpr int kCardLeft = 3;
constexpr int kProgressLeft = 5;
constexpr int kProgressWidth = 110;
constexpr int kProgressHeight = 22;
constexpr int kTargetLineLeft = 22;
constexpr int kTargetLineHeight = 16;
constexpr int32_t kOpeningSound = 10;

// Only the size is set here; LayoutMainWindow gives the panel its place.
TMy_Panel* MakeTopPanel(QWidget* parent, const char* name, int width) {
    auto* panel = new TMy_Panel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->resize(width, kTopPanelHeight);
    panel->SetColor(Qt::black);
    panel->SetBevelOuter(TBevelCut::bvNone);
    panel->Set_Picture(UiPicture(QStringLiteral("texture")));
    panel->setFont(ArialFont(11));
    panel->SetFontColor(Qt::white);
    panel->SetAlignment(Qt::AlignLeft);
    return panel;
}

// Setting the palette alone is not enough: a child widget paints its window colour only with auto
// fill turned on.
void MakeBlack(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

TMainForm::TMainForm(const MainFormSeams& seams, QWidget* parent) : QMainWindow(parent), seams_(seams) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QString::fromLatin1(kMainCaption));
    MakeBlack(this);
    resize(kDesignWidth, kDesignHeight);
    setMinimumSize(kMinimumWindowWidth, kMinimumWindowHeight);

    // The message box is made with the main window: the warnings of the creation may need it.
    msgBox_ = new TOLTMsgBox(this);
    msgBox_->SetSymbolSheets(&sheets_);
    // Dialogs and file choosers given by the caller are used as they are. Only for a null one does
    // the window make its own, owned by the unique_ptr while seams_ holds the plain pointer.
    if (seams_.dialogs == nullptr) {
        ownDialogs_ = std::make_unique<WindowDialogs>(*msgBox_, this);
        seams_.dialogs = ownDialogs_.get();
    }
    if (seams_.files == nullptr) {
        ownFiles_ = std::make_unique<QtFileDialogs>(this);
        seams_.files = ownFiles_.get();
    }
    // Must come before ui_, which takes the map panel by reference and is then handed the panels
    // and commands made here.
    BuildControls();
    ui_ = std::make_unique<MainWindowUi>(UiSeams{seams_.waiter, seams_.sound, seams_.dialogs, seams_.reports}, *mapPanel_,
                                         *seams_.files);
    ui_->SetMainWindow(this);
    ui_->AttachUnitPanel(untPnl_, infoBar_);
    ui_->AttachCommands(commands_);
    ui_->AttachMainPanels({this, scrPnl_, trnPnl_, terPnl_, untInfPnl_, pBar_, &sheets_});
    InstallSymbolBitmaps(&sheets_);
    InstallGameUi(ui_.get());

    // Runs after the controls and ui_ exist, since it shows warnings through ui_ and hides panels.
    FormCreate();

    // The set-up window keeps its choices from one battle to the next; the other windows are made
    // when they are shown.
    newGame_ = new TNewGame(this);
}

// The info panels, the game interface and the symbol bitmaps are reached through globals that
// point into this window, so they are detached before its members and child widgets are destroyed.
TMainForm::~TMainForm() {
    AttachInfoPanels({});
    InstallGameUi(nullptr);
    InstallSymbolBitmaps(nullptr);
    MapActive = false;
}

// Parents are made before their children, and the commands, info panels and map mouse come last
// because they take the finished widgets.
void TMainForm::BuildControls() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    MakeBlack(client_);
    setCentralWidget(client_);
    client_->installEventFilter(this);

    // The map buffers exceed the screen by 256 pixels each way: a 1920 x 1080 screen gives 2176 x
    // 1336. LayoutMainWindow keeps the view within the screen size to match.
    const QSize buffer(seams_.display.screenWidth + 256, seams_.display.screenHeight + 256);
    mapPanel_ = new MapPanel(sheets_, buffer, client_);
    MakeBlack(mapPanel_);
    // The score and turn panels and the target line are children of the map panel, so they lie
    // over the map and their positions count from its corner.
    scrPnl_ = MakeTopPanel(mapPanel_, "ScrPnl", kScorePanelWidth);
    trnPnl_ = MakeTopPanel(mapPanel_, "TrnPnl", kTurnPanelWidth);
    eneLbl_ = new QLabel(mapPanel_);
    eneLbl_->setObjectName(QStringLiteral("EneLbl"));
    eneLbl_->setFont(ArialFont(11));
    eneLbl_->setStyleSheet(QStringLiteral("color: white; background: black;"));
    eneLbl_->hide();

    infoBar_ = new QWidget(client_);
    infoBar_->setObjectName(QStringLiteral("InfoBar"));
    MakeBlack(infoBar_);
    untPnl_ = MakeUnitPanel(infoBar_);
    terPnl_ = MakeTerrainPanel(infoBar_);

    sbPnl_ = new TMy_Panel(client_);
    sbPnl_->setObjectName(QStringLiteral("SB_Pnl"));
    sbPnl_->SetColor(Qt::black);
    sbPnl_->SetBevelOuter(TBevelCut::bvNone);
    sbPnl_->Set_Picture(UiPicture(QStringLiteral("texture")));
    // This height and the places of the card and progress bar below hold only until the first
    // LayoutMainWindow, which fits them to the window.
    sbPnl_->setGeometry(0, kSidePanelTop, kSidePanelWidth, 423);
    untInfPnl_ = new UnitCardPanel(sbPnl_);
    untInfPnl_->move(kCardLeft, 320);
    pBar_ = new QProgressBar(sbPnl_);
    pBar_->setObjectName(QStringLiteral("PBar"));
    pBar_->setRange(0, 100);
    pBar_->setGeometry(kProgressLeft, 295, kProgressWidth, kProgressHeight);
    pBar_->hide();

    ConnectCommands();
    AttachInfoPanels({terPnl_, untPnl_, eneLbl_, untInfPnl_, infoBar_});
    mapMouse_ = new MapMouse(*mapPanel_, this);
}

// The dialogs made in these handlers live on the stack, so each opening starts with a new one that
// is gone when the handler returns. The set-up window is the exception and is kept in newGame_.
void TMainForm::ConnectCommands() {
    WindowHandlers handlers;
    handlers.newBattle = [this] { NewBattleClick(); };
    handlers.saveGame = [this] { SaveGameFileClick(); };
    handlers.saveGameAs = [this] { SaveGameAsClick(); };
    handlers.loadGame = [this] { LoadSvdGameClick(); };
    handlers.loadPbem = [this] { LoadPBEMClick(); };
    handlers.exit = [this] { Exit1Click(); };
    handlers.loadRecent = [this](int32_t slot) { LoadRecentGameClick(slot); };
    handlers.battleReport = [this] {
        TBattleReport report(this);
        report.ShowModal();
        repaint();
    };
    handlers.turnReport = [this] {
        TurnReportCommand();
        repaint();
    };
    handlers.standingOrders = [this] {
        TStandingOrders orders(this);
        orders.ShowModal();
    };
    handlers.orderOfBattle = [this](int32_t side) {
        TFactionOB list(this);
        const int32_t chosen = list.ShowForSide(side);
        // Zero or less means that no unit was chosen, and the present selection stays.
        if (chosen > 0) SelectUnit(chosen, 1);
    };
    handlers.messageDelay = [this] {
        TMesDelay delay(this);
        delay.ShowModal();
    };
    handlers.about = [this] { AboutOLTIIMapBuilder1Click(); };
    handlers.helpContents = [this] { ShowHelp(this, ProgramDir, HelpStart::Contents); };
    handlers.helpKeywordSearch = [this] { ShowHelp(this, ProgramDir, HelpStart::KeywordSearch); };
    commands_ = new MainCommands(*menuBar(), *sbPnl_, std::move(handlers), this);
    commands_->AttachPanels({untPnl_, scrPnl_, trnPnl_, mapPanel_});
}

// Puts the program into its state before any battle: no symbol sets, no set names and the three
// panels hidden.
void TMainForm::FormCreate() {
    SymbolSetsLoaded = false;
    for (const std::string& warning : DisplayWarnings(seams_.display)) {
        ui_->ShowSystemMessage(warning, MessageTitle::Warning);
    }
    // Set before the window is shown, because the logo video, the splash and the help are all
    // looked for from here. Without a given directory the current one is taken.
    ProgramDir = seams_.programDir.empty() ? std::filesystem::current_path() : seams_.programDir;
    // Missing definitions have been reported; the game goes on with the tables as read.
    LoadWeaponDefinitions();
    // The map buffer, the view bitmap and the scratch bitmap are the map panel's, made with it.
    SeedRandomFromClock();
    SetStartupState();
    TerrainSetName.clear();
    UnitSetName.clear();
    untPnl_->SetCaption(QString());
    untPnl_->hide();
    scrPnl_->hide();
    trnPnl_->hide();
    ZoomLevel = 2;
}

// A given startupWindows function replaces both the video and the splash.
void TMainForm::FormShow() {
    if (seams_.startupWindows) {
        seams_.startupWindows(this);
        return;
    }
    ShowLogoVideoIfPresent(this, ProgramDir, *seams_.waiter);
    ShowSplash(this, ProgramDir, *seams_.waiter);
}

// The full set-up runs once; each later activation, such as the return from another program, only
// repaints, so a running battle keeps its settings.
void TMainForm::FormActivate() {
    if (activated_) {
        repaint();
        return;
    }
    SoundOn = true;
    MoraleModifier = {0, 30, 0};
    SetSetupOptionDefaults();
    closing_ = false;
    mapPanel_->SetClosing(false);
    DialogParam = 0;
    TargetingMode = kTargetingNone;
    // With no map active, LayoutMainWindow leaves the information bar unpainted.
    MapActive = false;
    HighlightHex = NoHex;
    MapTextOn = true;
    MapOverlayOn = false;
    ElevationDisplayOn = true;
    BackColorIndex = 0;
    // A palette that cannot be read leaves the map's colours black.
    mapPanel_->Surface().LoadPalette(
        QFile::decodeName(ProgramPath("sysbmps", "zelpal.bmp").native().c_str()));
    // Called directly because the event filter ignores resizes until activated_ is set. The title
    // picture comes after it, when the map panel has its size.
    LayoutMainWindow();
    mapPanel_->DrawTitleScreen();
    LoadRecentGamesList();
    // Set after the layout and the title picture, so that a resize arriving during the set-up
    // starts no second layout from the event filter.
    activated_ = true;
    ui_->PlaySoundEffect(kOpeningSound, kSoundModeAsync);
}

void TMainForm::AboutOLTIIMapBuilder1Click() {
    TAboutMBld about(this);
    about.ShowModal();
}

void TMainForm::FormResize() {
    if (closing_) return;
    if (width() < kMinimumWindowWidth || height() < kMinimumWindowHeight) {
        resize(std::max(width(), kMinimumWindowWidth), std::max(height(), kMinimumWindowHeight));
    }
    LayoutMainWindow();
}

void TMainForm::LayoutMainWindow() {
    // Placing the map panel redraws it, and FormClose frees the hexes, so no layout may run once
    // closing has begun.
    if (closing_) return;
    // Measured on the client area, not the window, so the menu bar is already taken off.
    const int cw = client_->width();
    const int ch = client_->height();
    // The frame of a window as wide as the screen lies off the screen; a maximised one the window
    // manager places itself.
    if (cw == seams_.display.screenWidth &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
        move(-4, -4);
    }
    const MainLayout l =
        ComputeMainLayout(cw, ch, mapPanel_->VertBar().width(), mapPanel_->HorzBar().height());
    // The map buffers are made for the screen: a window larger than it shows no more map.
    const int vw = std::clamp(l.viewWidth, 0, seams_.display.screenWidth);
    const int vh = std::clamp(l.viewHeight, 0, seams_.display.screenHeight);

    // Places the image, the bars and the scroll buttons, and redraws the map or the title picture.
    mapPanel_->SetViewSize(vw, vh);
    mapPanel_->setGeometry(0, 0, l.mapPanelWidth, l.mapPanelHeight);
    scrPnl_->move(l.scrPnlLeft, kTopPanelTop);
    trnPnl_->move(l.trnPnlLeft, kTopPanelTop);
    // The line starts at 22 and ends 2 pixels before the scroll button: with tmScrollLeft at 500
    // it is 476 wide. The max keeps the width from going negative.
    eneLbl_->setGeometry(kTargetLineLeft, l.eneLblTop, std::max(0, l.tmScrollLeft - kTargetLineLeft - 2),
                         kTargetLineHeight);

    // Fixed to the bottom edge: a client height of 500 puts the top of the bar at 466.
    infoBar_->setGeometry(2, ch - kInfoBarHeight, l.infoBarWidth, kInfoBarHeight);
    // Only the left edge and width follow the window; row and height stay as StyleLinePanel set
    // them.
    untPnl_->setGeometry(l.linePanelLeft, untPnl_->y(), l.linePanelWidth, untPnl_->height());
    terPnl_->setGeometry(l.linePanelLeft, terPnl_->y(), l.linePanelWidth, terPnl_->height());

    sbPnl_->setGeometry(l.sbPnlLeft, kSidePanelTop, kSidePanelWidth, l.sbPnlHeight);
    // Keeps the side panel above its siblings wherever they overlap.
    sbPnl_->raise();
    untInfPnl_->move(kCardLeft, l.untInfPnlTop);
    if (QAbstractButton* endTurn = commands_->Button("SB_EndTrn")) {
        endTurn->move(kEndTurnLeft, l.sbEndTrnTop);
    }
    pBar_->move(kProgressLeft, l.pBarTop);
    if (MapActive) infoBar_->repaint();
}

// The activation is handled first and the event still goes on to QMainWindow, which needs it for
// its own work.
bool TMainForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QMainWindow::event(event);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    // Set before FormShow, so that another show event arriving while the start-up windows are open
    // does not start them again.
    shown_ = true;
    FormShow();
    // A window manager that does not activate the window must not keep the title picture away.
    QTimer::singleShot(0, this, [this] {
        if (!activated_) FormActivate();
    });
}

// Only brings a window that is too small back to the minimum, each direction by itself: one too
// narrow but tall enough keeps its height. The new resize event then finds the size sufficient and
// the chain ends. The layout is left to the event filter.
void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (closing_) return;
    if (width() < kMinimumWindowWidth || height() < kMinimumWindowHeight) {
        resize(std::max(width(), kMinimumWindowWidth), std::max(height(), kMinimumWindowHeight));
    }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // The client area takes its size after the window's own resize: the layout follows it.
    if (watched == client_ && event->type() == QEvent::Resize && activated_) LayoutMainWindow();
    // The event is only watched, not swallowed, so the client area still receives it.
    return QMainWindow::eventFilter(watched, event);
}

// With closing_ already set the question is skipped and the window closes at once. Otherwise the
// close is refused while a command runs, or when AskSaveBattle returns false; in both cases
// ignoring the event keeps the window open.
void TMainForm::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        // A close asked for inside a command (a wait, a box) waits for the command to return.
        if (commandDepth_ > 0) {
            closePending_ = true;
            event->ignore();
            return;
        }
        // Starts as false, so the window stays open unless AskSaveBattle itself agrees.
        bool go = false;
        RunCommand([this, &go] { go = AskSaveBattle(); });
        if (!go) {
            event->ignore();
            return;
        }
        closing_ = true;
    }
    FormClose();
    event->accept();
}

void TMainForm::FormClose() {
    // Both flags go up before anything is freed, so that neither the layout here nor the map panel
    // takes the window for a live one.
    closing_ = true;
    mapPanel_->SetClosing(true);
    // The map buffers go with the map panel; the hex array and the symbol sheets are freed here.
    Hexes.clear();
    // Clearing alone keeps the vector's memory; this asks for it to be given back.
    Hexes.shrink_to_fit();
    HexCount = 0;
    // Told only after the array and HexCount agree that there are no hexes.
    NoteHexArrayChanged();
    sheets_.Clear();
    MapActive = false;
}
