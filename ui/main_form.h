#pragma once
// The main window `TMainForm`: the map panel, the information bar, the score and turn panels and
// the side panel, laid out by the placement table at every resize; its creation, first showing and
// first activation, which set the program's start-up state and show the title picture; the File
// menu's battle commands; and its closing, which asks about a battle in progress however the window
// is closed. A command runs to its end before another can start: one asked for meanwhile (inside a
// wait or a box) is refused, and a close asked for meanwhile is acted on when the command returns.

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/display_info.h"
#include "platform/qt_symbol_bitmaps.h"

class FileDialogs;
class MainCommands;
class MainWindowUi;
class MapMouse;
class MapPanel;
class MessageDialogs;
class QLabel;
class QProgressBar;
class ReportDialogs;
class SoundService;
class TMy_Panel;
class TNewGame;
class TOLTMsgBox;
class UnitCardPanel;
class Waiter;

// What the main window is given, so that it runs offscreen without blocking in tests.
struct MainFormSeams {
    Waiter* waiter = nullptr;           // required
    SoundService* sound = nullptr;      // required
    MessageDialogs* dialogs = nullptr;  // null: the program's box and the platform's over this window
    FileDialogs* files = nullptr;       // null: the platform's file dialogs
    ReportDialogs* reports = nullptr;   // null: the turn report and victory screen over this window
    // Shown when the window is first shown; null: the logo video (when its marker exists) and the
    // splash pictures, modally.
    std::function<void(QWidget* mainWindow)> startupWindows;
    DisplayInfo display;                // the screen the warnings and the map buffers are made for
    std::filesystem::path programDir;   // empty: the current directory
};

class TMainForm : public QMainWindow {
    Q_OBJECT

  public:
    // Builds the controls and runs the creation handler; the window is then installed as the core's
    // interface until it is destroyed.
    explicit TMainForm(const MainFormSeams& seams, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The window's events, also callable on their own.
    void FormShow();
    void FormActivate();
    void FormResize();
    void LayoutMainWindow();

    // The File menu.
    void NewBattleClick();
    void SaveGameFileClick();
    void SaveGameAsClick();
    void LoadSvdGameClick();
    void LoadPBEMClick();
    void Exit1Click();
    // Help > "About Varrowmark".
    void AboutOLTIIMapBuilder1Click();
    // The recent game of slot 1 .. 5; MapA1Click .. MapE1Click for the File menu's items.
    void LoadRecentGameClick(int32_t slot);
    void MapA1Click() { LoadRecentGameClick(1); }
    void MapB1Click() { LoadRecentGameClick(2); }
    void MapC1Click() { LoadRecentGameClick(3); }
    void MapD1Click() { LoadRecentGameClick(4); }
    void MapE1Click() { LoadRecentGameClick(5); }

    // True to go on with a command that replaces the battle on show: no battle runs, the player chose
    // No, or the battle was saved. False keeps the battle (Cancel, or a save that did not happen).
    bool AskSaveBattle();

    bool Closing() const { return closing_; }
    bool FirstActivationDone() const { return activated_; }
    bool CommandRunning() const { return commandDepth_ > 0; }

    MapPanel& Map() { return *mapPanel_; }
    MainCommands& Commands() { return *commands_; }
    TNewGame& NewGameWindow() { return *newGame_; }
    TOLTMsgBox& MsgBox() { return *msgBox_; }
    MainWindowUi& WindowUi() { return *ui_; }
    QtSymbolBitmaps& SymbolSheets() { return sheets_; }

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void FormCreate();
    void FormClose();
    void ConnectCommands();
    // Runs a command unless one is running already; a close asked for meanwhile follows it.
    void RunCommand(const std::function<void()>& command);

    MainFormSeams seams_;
    QtSymbolBitmaps sheets_;
    std::unique_ptr<FileDialogs> ownFiles_;
    std::unique_ptr<MessageDialogs> ownDialogs_;
    std::unique_ptr<MainWindowUi> ui_;

    QWidget* client_ = nullptr;
    MapPanel* mapPanel_ = nullptr;
    QWidget* infoBar_ = nullptr;
    TMy_Panel* untPnl_ = nullptr;
    TMy_Panel* terPnl_ = nullptr;
    TMy_Panel* scrPnl_ = nullptr;
    TMy_Panel* trnPnl_ = nullptr;
    QLabel* eneLbl_ = nullptr;
    TMy_Panel* sbPnl_ = nullptr;
    UnitCardPanel* untInfPnl_ = nullptr;
    QProgressBar* pBar_ = nullptr;
    MainCommands* commands_ = nullptr;
    MapMouse* mapMouse_ = nullptr;
    TOLTMsgBox* msgBox_ = nullptr;
    TNewGame* newGame_ = nullptr;

    bool closing_ = false;
    bool activated_ = false;
    bool shown_ = false;
    bool closePending_ = false;
    int commandDepth_ = 0;
};
