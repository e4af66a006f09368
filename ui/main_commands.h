#pragma once
// The player's commands of the main window: the menu bar's items and the side panel's tool buttons
// (each a control of its own, named as the window's design names it, since an item and its button
// may differ in state), the operations they invoke, the display toggles, and the enabling of every
// command by the selected unit, the side to move and the battle's state.

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/command_controls.h"

class MapPanel;
class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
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
    // The menu item and the tool button of that name, whichever exist; "SB_Pnl" is the side panel
    // itself (off while the computer plays).
    void SetControlEnabled(const std::string& name, bool enabled);

    void ShowRecentGames(const std::vector<std::string>& paths);

    // The windows' half of selecting a unit (the core has made the selection).
    void ShowSelection(int32_t unit, int32_t mode);
    void DisableUnitCommands();
    void DisableBattalionControls(bool all);
    void EnableTurnControls(bool enable);
    // At the activation of a battle: the battle's menus on, and every unit, battalion and Withdraw
    // command off until the first selection sets them, whatever an earlier battle left.
    void EnableBattleMenus();
    // keepGame 0 with no map shown (the title picture) turns off every battle command, menu item and
    // button alike, the scroll buttons included.
    void DisableBattleControls(bool keepGame);
    void EnterChargeMode();
    void EnterFireMode();
    void UpdateZoomControls();
    // The side panel's titles and the battalion commands relabelled for the side to move.
    void SetSidePanelLabels();

    // The handlers of the controls, by the names the window's design gives them.
    void NewBattleClick();
    void SaveGameFileClick();
    void SaveGameAsClick();
    void LoadSvdGameClick();
    void LoadPBEMClick();
    void Exit1Click();
    void LoadRecentClick(int32_t slot);
    void ChargeComClick();
    void MissleComClick();
    void RallyComClick();
    void FormComClick();
    void FaceComClick();
    void NextComClick();
    void PrevComClick();
    void SB_WngNxtClick();
    void SB_WngAdvClick();
    void SB_GrpPerClick();
    void SB_ReGroupClick();
    void SB_WngRetClick();
    void SB_MountAllClick();
    void SB_RallyAllClick();
    void SB_WngFirClick();
    void SB_WngAtkClick();
    void MM_WithdrawClick();
    void SB_EndTrnClick();
    void BtlRptClick();
    void TurnReportClick();
    void StandOrdClick();
    void WestOBClick();
    void EastOBClick();
    void ZoomIncClick();
    void ZoomDecClick();
    void MapOverlayClick();
    void PlaceNameTglClick();
    void SB_DspElvClick();
    void SB_DisplayStatusClick();
    void AIDisplayClick();
    void SetMessageDelay1Click();
    void SetSoundClick();
    void HelpIndexClick();
    void KeyWord1Click();
    void AboutOLTIIMapBuilder1Click();
    void SB_OverlayClick();
    void SB_ReportClick();
    void SB_NxtUntClick();
    void SB_FormationClick();
    void SB_FacingClick();
    void SB_ChargeClick();
    void SB_MissleClick();
    void SB_RallyClick();
    void SB_LStandClick();

  private:
    using Handler = void (MainCommands::*)();

    void BuildMenus(QMenuBar& menuBar);
    void BuildRecentItems(QMenu& file);
    void BuildSidePanel(QWidget& sidePanel);
    void Bind(QAction* action, Handler handler);
    void Bind(QAbstractButton* button, Handler handler);

    void SetCommandEnabled(const CommandControls& command, bool enabled);
    void SetUnitCommandsEnabled(bool enabled);
    void SetBattalionCommands(int32_t unit);
    void SetCaption(const char* item, const char* caption);
    void SetScrollButtonsEnabled(bool enabled);
    void ShowPanels(bool shown);

    void ToggleMapOverlay();
    void ShowOrderOfBattle(int32_t side);
    void SelectNextUnit();
    void SelectPreviousUnit();
    void RallySelectedUnit();
    void ChangeSelectedMountState();

    WindowHandlers handlers_;
    CommandPanels panels_;
    QPointer<QWidget> sidePanel_;
    std::map<std::string, QPointer<QAction>> actions_;
    std::map<std::string, QPointer<QAbstractButton>> buttons_;
    QPointer<QLabel> hotLbl_;
    QPointer<QLabel> oxLabel3_;
};
