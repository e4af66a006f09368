#pragma once
// The windows' side of the core's interface: the unit panel's line, the program's message box and
// the platform's, the sounds and the waits, each through a seam the main window is given, so that a
// window test runs offscreen with a fake clock, a recording sound service and scripted boxes. The
// operations not overridden here keep the headless behaviour until their windows override them.

#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

#include "model/game_ui.h"

class MessageDialogs;
class QWidget;
class SoundService;
class TMy_Panel;
class MainCommands;
class ReportDialogs;
class TTrnRpt;
class TVictoryScrn;
class Waiter;

struct UiSeams {
    Waiter* waiter = nullptr;
    SoundService* sound = nullptr;
    MessageDialogs* dialogs = nullptr;
    ReportDialogs* reports = nullptr;  // null: the real windows over the main window
};

class WindowsUi : public GameUi {
  public:
    // Every seam must be given; none is owned.
    explicit WindowsUi(const UiSeams& seams);

    // The unit panel the messages are written into, and the bar repainted with it (the information
    // bar). Either may be null: the line is then not shown, the pacing stays.
    void AttachUnitPanel(TMy_Panel* untPnl, QWidget* infoBar);
    // The window repainted after a message box has closed.
    void SetMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }
    // The menus and tool buttons that the selection and the battle's state enable; may be null.
    void AttachCommands(MainCommands* commands) { commands_ = commands; }

    void ShowPanelMessage(const std::string& text, int32_t sound, bool noWait) override;
    void SetUnitPanelText(const std::string& text) override;
    int32_t ShowMsgBox(const std::string& text, int32_t buttons, int32_t sound, int32_t timeoutMs,
                       int32_t picture) override;
    void ShowSystemMessage(const std::string& text, MessageTitle title) override;
    void PlaySoundEffect(int32_t id, int32_t mode) override;
    void PlaySoundFile(const std::string& fileName, int32_t mode) override;
    void WaitMilliseconds(int32_t ms) override;

    // The commands' enabling, passed to the attached commands.
    void ShowSelection(int32_t unit, int32_t mode) override;
    void DisableUnitCommands() override;
    void EnterFireMode() override;
    void EnableTurnControls(bool enable) override;
    void DisableBattalionControls(bool all) override;
    void DisableBattleControls(bool keepGame) override;
    void SetControlEnabled(const std::string& name, bool enabled) override;
    void ShowRecentGames(const std::vector<std::string>& paths) override;
    void SetSidePanelLabels() override;
    // --- The turn report and the victory screen: created at their first showing, modal over the
    // main window (owned by it, or by this interface while there is none).
    ~WindowsUi() override;
    int32_t ShowTurnReport() override;
    int32_t ShowVictoryScreen(const std::string& headline, const std::string& text, int32_t sound) override;

  protected:
    // The attached commands; null before they are attached.
    MainCommands* Commands() const { return commands_; }

  private:
    QPointer<TTrnRpt> turnReport_;
    QPointer<TVictoryScrn> victoryScreen_;
    UiSeams seams_;
    QPointer<TMy_Panel> unitPanel_;
    QPointer<QWidget> infoBar_;
    QPointer<QWidget> mainWindow_;
    MainCommands* commands_ = nullptr;
    // The sound number being played, whose table length a sound played to its end lasts.
    int32_t soundId_ = 0;
};
