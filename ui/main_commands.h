#pragma once
// The player's commands of the main window: the menu bar's items and the side panel's tool buttons
// (each a control of its own, named as the window's design names it, since an item and its button
// may differ in state), the operations they invoke, the display toggles, and the enabling of every
// command by the selected unit, the side to move and the battle's state.

#include <QObject>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MapPanel;
class QAbstractButton;
class QAction;
class QMenuBar;
class QWidget;

// The commands that open the main window's own dialogs and files; the main window gives them.
struct WindowHandlers {
    std::function<void()> newBattle;
    std::function<void()> saveGame;
    std::function<void()> saveGameAs;
    std::function<void()> loadGame;
    std::function<void()> loadPbem;
    std::function<void()> exit;
    std::function<void(int32_t slot)> loadRecent;  // 1 .. 5
    std::function<void()> battleReport;
    std::function<void()> turnReport;
    std::function<void()> standingOrders;
    std::function<void(int32_t side)> orderOfBattle;  // returns through the selection
    std::function<void()> messageDelay;
    std::function<void()> about;
    std::function<void()> helpContents;
    std::function<void()> helpKeywordSearch;
};

// The main window's panels that the enabling shows and hides.
struct CommandPanels {
    QWidget* untPnl = nullptr;
    QWidget* scrPnl = nullptr;
    QWidget* trnPnl = nullptr;
    MapPanel* map = nullptr;  // its scroll buttons
};

class MainCommands : public QObject {
    Q_OBJECT
  public:
    // Builds the menus into `menuBar`, and the side panel's labels, rules and tool buttons (End Turn
    // included) into `sidePanel`, with their captions, hints and starting states.
    MainCommands(QMenuBar& menuBar, QWidget& sidePanel, WindowHandlers handlers, QObject* parent = nullptr);

    void AttachPanels(const CommandPanels& panels);

    // A menu item or a tool button by its object name; null when there is none.
    QAction* Action(const std::string& name) const;
    QAbstractButton* Button(const std::string& name) const;
    // The menu item and the tool button of that name, whichever exist.
    void SetControlEnabled(const std::string& name, bool enabled);

    void ShowRecentGames(const std::vector<std::string>& paths);

    // The windows' half of selecting a unit (the core has made the selection).
    void ShowSelection(int32_t unit, int32_t mode);
    void DisableUnitCommands();
    void DisableBattalionControls(bool all);
    void EnableTurnControls(bool enable);
    void EnableBattleMenus();
    void DisableBattleControls(bool keepGame);
    void EnterChargeMode();
    void EnterFireMode();
    void UpdateZoomControls();
    // The side panel's titles and the battalion commands relabelled for the side to move.
    void SetSidePanelLabels();

  private:
    WindowHandlers handlers_;
    CommandPanels panels_;
};
