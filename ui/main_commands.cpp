#include "ui/main_commands.h"

#include <utility>

// TODO: the menus, the tool buttons, their handlers and the enabling of every command.
MainCommands::MainCommands(QMenuBar&, QWidget&, WindowHandlers handlers, QObject* parent)
    : QObject(parent), handlers_(std::move(handlers)) {}
void MainCommands::AttachPanels(const CommandPanels& panels) { panels_ = panels; }
QAction* MainCommands::Action(const std::string&) const { return nullptr; }
QAbstractButton* MainCommands::Button(const std::string&) const { return nullptr; }
void MainCommands::SetControlEnabled(const std::string&, bool) {}
void MainCommands::ShowRecentGames(const std::vector<std::string>&) {}
void MainCommands::ShowSelection(int32_t, int32_t) {}
void MainCommands::DisableUnitCommands() {}
void MainCommands::DisableBattalionControls(bool) {}
void MainCommands::EnableTurnControls(bool) {}
void MainCommands::EnableBattleMenus() {}
void MainCommands::DisableBattleControls(bool) {}
void MainCommands::EnterChargeMode() {}
void MainCommands::EnterFireMode() {}
void MainCommands::UpdateZoomControls() {}
void MainCommands::SetSidePanelLabels() {}
