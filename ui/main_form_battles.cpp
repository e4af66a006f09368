// The main window's File menu: a new battle, the saves, the loads and Exit, each asking first about
// a battle in progress where it would replace it.

#include <QTimer>

#include "files/recent_games.h"
#include "files/saved_game.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/sounds.h"
#include "rules/battle_commands.h"
#include "rules/battle_end.h"
#include "ui/main_form.h"
#include "ui/new_game_window.h"

namespace {

constexpr int32_t kAskSavePicture = 116;
constexpr int32_t kButtonsYesNoCancel = 3;
constexpr int32_t kAnswerNo = 2;
constexpr int32_t kAnswerCancel = 3;

// Lowers the running mark however the command leaves, an exception included.
struct CommandScope {
    int& depth;
    explicit CommandScope(int& d) : depth(d) { ++depth; }
    ~CommandScope() { --depth; }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;
};

}  // namespace

void TMainForm::RunCommand(const std::function<void()>& command) {
    if (commandDepth_ > 0 || closing_) return;
    {
        CommandScope scope(commandDepth_);
        command();
    }
    if (closePending_ && !closing_) {
        closePending_ = false;
        close();
    }
}

bool TMainForm::AskSaveBattle() {
    if (!MapActive || !BattleRunning) return true;
    const int32_t answer =
        Ui().ShowMsgBox("Save Battle In Progress?", kButtonsYesNoCancel, kSoundWarning, 0, kAskSavePicture);
    if (answer == kAnswerCancel) return false;
    if (answer == kAnswerNo) return true;
    // Yes: only a battle that was saved may be replaced; a cancelled or failed save keeps it.
    return NeedsSaveAs == 1 ? SaveGameAs() : SaveGame(false);
}

void TMainForm::NewBattleClick() {
    RunCommand([this] {
        if (!AskSaveBattle()) return;
        const int32_t result = newGame_->ShowModal();
        repaint();
        if (result != 1) return;
        StartNewBattle(newGame_->ScenarioToLoad());
    });
}

void TMainForm::SaveGameFileClick() {
    RunCommand([] {
        // An ended battle is not saved, to be loaded and run again.
        if (BattleHasEnded() || !MapActive) return;
        SaveGame(false);
    });
}

void TMainForm::SaveGameAsClick() {
    RunCommand([] {
        if (BattleHasEnded() || !MapActive) return;
        SaveGameAs();
    });
}

void TMainForm::LoadSvdGameClick() {
    RunCommand([this] {
        if (!AskSaveBattle()) return;
        const std::string path =
            Ui().ChooseFileToOpen(FileDialogKind::OpenSavedGame, SavedGamesFolder().string());
        if (path.empty()) return;
        repaint();
        LoadGameFile(path, false);
    });
}

void TMainForm::LoadPBEMClick() {
    RunCommand([this] {
        if (!AskSaveBattle()) return;
        const std::string path =
            Ui().ChooseFileToOpen(FileDialogKind::OpenPbemGame, SavedGamesFolder().string());
        if (path.empty()) return;
        repaint();
        LoadPbemGame(path);
    });
}

void TMainForm::LoadRecentGameClick(int32_t slot) {
    RunCommand([this, slot] {
        if (slot < 1 || slot > RecentGameCount) return;
        // The recent game replaces the battle on show as Load Game does, so it asks as Load Game does.
        if (!AskSaveBattle()) return;
        const std::string path = RecentGames[static_cast<size_t>(slot)];
        repaint();
        LoadGameFile(path, false);
    });
}

void TMainForm::Exit1Click() {
    bool leave = false;
    RunCommand([this, &leave] { leave = AskSaveBattle(); });
    if (!leave) return;
    closing_ = true;
    close();
}
