/*
 * Connects the window's menu items and tool buttons to their handlers and changes their state by
 * name. Action and Button look the names up in two maps of guarded pointers, and the other methods
 * go through them, so an unknown name or a destroyed control is skipped. The panel and scroll
 * button helpers have nothing to act on until AttachPanels has been called.
 */
#include "ui/main_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QString>
#include <QWidget>
#include <utility>

#include "mapview/map_panel.h"

MainCommands::MainCommands(QMenuBar& menuBar, QWidget& sidePanel, WindowHandlers handlers, QObject* parent)
    : QObject(parent), handlers_(std::move(handlers)), sidePanel_(&sidePanel) {
    BuildMenus(menuBar);
    BuildSidePanel(sidePanel);
}

void MainCommands::AttachPanels(const CommandPanels& panels) {
    panels_ = panels;
}

QAction* MainCommands::Action(const std::string& name) const {
    const auto it = actions_.find(name);
    return it != actions_.end() ? it->second.data() : nullptr;
}

QAbstractButton* MainCommands::Button(const std::string& name) const {
    const auto it = buttons_.find(name);
    return it != buttons_.end() ? it->second.data() : nullptr;
}

void MainCommands::SetControlEnabled(const std::string& name, bool enabled) {
    // Qt disables the children of a disabled widget but remembers their own settings, so the tool
    // buttons return to their former states when the panel is enabled again.
    if (name == kSidePanelName) {
        if (sidePanel_ != nullptr) sidePanel_->setEnabled(enabled);
        return;
    }
    if (QAction* action = Action(name)) action->setEnabled(enabled);
    if (QAbstractButton* button = Button(name)) button->setEnabled(enabled);
}

void MainCommands::ShowRecentGames(const std::vector<std::string>& paths) {
    // Both the number of items filled and the index of the next path, so a missing item uses up no
    // path. Two paths show two items and the separator; with none everything is hidden. Paths
    // beyond the last item are dropped.
    int32_t shown = 0;
    for (const char* name : kRecentGameItems) {
        QAction* item = Action(name);
        if (item == nullptr) continue;
        const bool listed = static_cast<size_t>(shown) < paths.size();
        if (listed) {
            // A path is shown as it is: an ampersand would otherwise underline the next letter.
            item->setText(QString::fromStdString(paths[static_cast<size_t>(shown)])
                              .replace(QLatin1Char('&'), QStringLiteral("&&")));
            ++shown;
        }
        item->setVisible(listed);
    }
    if (QAction* separator = Action(kRecentGamesSeparator)) separator->setVisible(shown > 0);
}

// A null handler leaves the item unconnected. With `this` as the context, Qt drops the connection
// when this object goes.
void MainCommands::Bind(QAction* action, Handler handler) {
    if (handler != nullptr)
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
}

void MainCommands::Bind(QAbstractButton* button, Handler handler) {
    if (handler != nullptr)
        connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
}

// Either name may be null, for a command that has only a button or only a menu item.
void MainCommands::SetCommandEnabled(const CommandControls& command, bool enabled) {
    if (command.button != nullptr) {
        if (QAbstractButton* button = Button(command.button)) button->setEnabled(enabled);
    }
    if (command.item != nullptr) {
        if (QAction* item = Action(command.item)) item->setEnabled(enabled);
    }
}

// Here an ampersand keeps its menu meaning and marks the shortcut letter, unlike in the recent
// game paths.
void MainCommands::SetCaption(const char* item, const char* caption) {
    if (QAction* action = Action(item)) action->setText(QString::fromUtf8(caption));
}

void MainCommands::SetScrollButtonsEnabled(bool enabled) {
    if (panels_.map != nullptr) panels_.map->SetScrollButtonsEnabled(enabled);
}

void MainCommands::ShowPanels(bool shown) {
    for (QWidget* panel : {panels_.untPnl, panels_.scrPnl, panels_.trnPnl}) {
        if (panel != nullptr) panel->setVisible(shown);
    }
}
