#pragma once
// The one way the core reaches the map view and the windows. The game implements it with its
// windows; tests implement it with a recorder. The base class is the headless implementation:
// it shows nothing and answers as a player who presses the default button would, and it keeps the
// few rules that belong to showing (the message pacing, the sound that draws a random file) so that
// a battle without windows plays exactly as one with them. Operations that also change the game
// state (selecting, centring, the score) change it in the core before they call the display half here.

#include <cstdint>
#include <string>
#include <vector>

enum class MessageTitle { Warning, Error };

// The file dialogs of the main window.
enum class FileDialogKind {
    OpenSavedGame,  // "QTN 2 Game Files|*.gme", opens in the saved-games folder
    SaveSavedGame,
    OpenPbemGame,   // "QTN 2 PBEM Files|*.pbm", opens in the saved-games folder
};

enum class CursorKind { Default, Wait, Target, NoTarget };

struct ViewState;

class GameUi {
public:
    virtual ~GameUi() = default;

    // --- The unit panel and message boxes -----------------------------------------------------
    // Shows a numbered status message; with noWait it stays, otherwise it is paced by MessageDelay
    // (less the sound's length) and cleared. The default builds it from the primitives below.
    virtual void ShowStatusMessage(int32_t id, int32_t number, bool noWait, int32_t sound);
    // Shows a free text (results of fire and close combat), paced like a status message and always
    // cleared at the end. The caller has brought the score up to date.
    virtual void ShowPanelMessage(const std::string& text, int32_t sound, bool noWait);
    // Sets the unit panel's line and repaints it at once.
    virtual void SetUnitPanelText(const std::string& text);
    // The program's message box. buttons: 1 Ok, 2 Yes and No, other Yes, No and Cancel; picture a
    // unit symbol; timeout in ms, 0 none. Returns 1 Ok, Yes or the time-out, 2 No, 3 Cancel.
    virtual int32_t ShowMsgBox(const std::string& text, int32_t buttons, int32_t sound, int32_t timeoutMs,
                               int32_t picture);
    // The platform's message box for file and memory errors, titled "Warning" or "Error".
    virtual void ShowSystemMessage(const std::string& text, MessageTitle title);

    // --- Sound and time -----------------------------------------------------------------------
    // mode 1 asynchronous, 2 to its end. Silent while SoundOn is clear; sound 2 then draws its file
    // from the game's generator (one draw per call), the others play their own file.
    virtual void PlaySoundEffect(int32_t id, int32_t mode);
    // Plays a wave file of the sounds folder ("v2" + code + ".wav").
    virtual void PlaySoundFile(const std::string& fileName, int32_t mode);
    virtual void PlayMoveSound(int32_t unit);
    // A busy wait that delivers no input; 0 or less returns at once.
    virtual void WaitMilliseconds(int32_t ms);

    // --- Selection and commands ---------------------------------------------------------------
    // Shows a selection the core has just made (unit panels, command buttons, movement marks).
    virtual void ShowSelection(int32_t unit, int32_t mode);
    virtual void DisableUnitCommands();
    // The fire targeting mode again while the selected unit still has targets.
    virtual void EnterFireMode();
    virtual void EnableTurnControls(bool enable);
    virtual void DisableBattalionControls(bool all);
    virtual void DisableBattleControls(bool keepGame);
    // One named control or menu item of the main window ("SaveGameFile", "SaveGameAs", ...).
    virtual void SetControlEnabled(const std::string& name, bool enabled);
    // The recent-games items of the File menu, most recent first (empty hides them).
    virtual void ShowRecentGames(const std::vector<std::string>& paths);

    // --- The map view -------------------------------------------------------------------------
    // The view the operations below measure with (mapview/view_geometry.h). The headless one has the
    // size the main window's layout gives on a 1024 x 768 screen and the zoom metrics of the loaded
    // terrain set, so that what is on screen, and with it what a shot draws from the generator, is
    // the same with and without windows. The windows give their map view's.
    virtual ViewState& View();
    // The display half of bringing a unit into view (the core has set the highlight and selection):
    // a unit off screen is centred, and the map is redrawn in every case.
    virtual void ScrollToUnit(int32_t unit, bool select);
    virtual bool IsUnitOnScreen(int32_t unit);
    // The top-left hex of a view that centres `hex`.
    virtual int32_t CenterViewOnHex(int32_t hex);
    virtual void UpdateScrollBars();
    // Plays the click, zooms about the view's centre (ZoomLevel and ViewTopLeftHex), redraws and
    // updates the bars.
    virtual void SetZoomLevel(int32_t level);
    virtual void RefreshMap();
    virtual void RedrawHex(int32_t hex);
    virtual void BlitMapView();
    // A black line of width 1 in the map buffer between two buffer pixels; style 2 dotted, 4 dashed.
    virtual void DrawStyledLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style);
    // The shot's sound, the weapon's name in the unit panel, then the view: a target off screen
    // brings the firer into view, and one still off screen the target, each shown for a pause; a
    // target in view gets two flashes of the fire line from the firer (drawn only when the firer is in
    // view too), each followed by a pause drawn from the generator. A misfire (result 1) pauses once
    // and draws no line. The windows give the primitives; the sequence is this one.
    virtual void AnimateFire(int32_t firer, int32_t result, int32_t targetHex);
    virtual void SetCursor(CursorKind cursor);
    // Repaints the main window at once (its panels and the map image), as the segment steps do
    // before they run on without giving the windows a turn.
    virtual void RepaintMainWindow();

    // --- Panels of the main window ------------------------------------------------------------
    // The message box "<name> Has Fallen!" with the leader's portrait and sound (model/combat_display.h).
    virtual void AnnounceLeaderFallen(int32_t unit, int32_t portrait);
    // Shows VictoryPoints in the score panel (the core has recomputed them).
    virtual void ShowScore();
    virtual void ShowTurnClock();
    // Writes a text of its own into the turn panel in place of the clock (the result of an ended battle).
    virtual void SetTurnPanelText(const std::string& text);
    virtual void ShowSideTurnPanel();
    virtual void SetSidePanelLabels();
    virtual void SetCaption(const std::string& text);
    virtual void SetTerrainPanelText(const std::string& text);
    // The loading progress bar, 0 .. 100.
    virtual void SetLoadProgress(int32_t percent, bool visible);
    // Shows the battle map (true) or the title picture (false); the core has set the battle state.
    // Showing the map fits the top-left hex to the map at the view's zoom.
    virtual void ShowBattleDisplay(bool active);

    // --- Modal windows ------------------------------------------------------------------------
    // The turn report of DialogParam: 1 Ok or closed by itself, 2 Cancel Game.
    virtual int32_t ShowTurnReport();
    // The victory screen with the result the core has set: its headline, the victory text and the
    // result's sound, which plays asynchronously as the screen opens. Returns 1 (Ok).
    virtual int32_t ShowVictoryScreen(const std::string& headline, const std::string& text, int32_t sound);
    // The chosen full path, or empty when the dialog was cancelled.
    virtual std::string ChooseFileToOpen(FileDialogKind kind, const std::string& startFolder);
    virtual std::string ChooseFileToSave(FileDialogKind kind, const std::string& startFolder);
};

// The interface the core talks to: the one installed, or the headless one.
GameUi& Ui();
// Installs an implementation (not owned); nullptr brings back the headless one.
void InstallGameUi(GameUi* ui);
