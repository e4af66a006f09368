#pragma once
// The main window's side of the core's interface: the windows' messages, boxes, sounds and waits
// (WindowsUi), the map operations on the main window's map panel, and the main window's own panels:
// the score and turn panels, the side picture panel at each segment start, the caption, the loading
// progress, the cursor and the file dialogs.

#include <QPointer>
#include <cstdint>
#include <string>

#include "mapview/map_view_ui.h"
#include "ui/windows_ui.h"

class FileDialogs;
class QProgressBar;
class QtSymbolBitmaps;
class UnitCardPanel;

// The panels written here; any may be null (that display is then not shown).
struct MainWindowPanels {
    QWidget* mainWindow = nullptr;  // its caption, repaints and cursor
    TMy_Panel* scrPnl = nullptr;
    TMy_Panel* trnPnl = nullptr;
    TMy_Panel* terPnl = nullptr;
    UnitCardPanel* untInfPnl = nullptr;
    QProgressBar* pBar = nullptr;
    const QtSymbolBitmaps* sheets = nullptr;  // the side emblems are cut from its unit sheet
};

// " Score: " and the margin of the side to move.
std::string ScoreText(int32_t margin);
// " June 25 1876 4:05 (Turn:3)": the hour unpadded, the minute in two digits.
std::string TurnClockText(int32_t hour, int32_t minute, int32_t turn);

// The side picture panel's three lines for a side.
struct SideTurnLines {
    std::string name;    // `CFMLbl`
    std::string morale;  // `UNam`
    std::string turn;    // `GNam`
};
SideTurnLines SideTurnPanelLines(int32_t side);

inline constexpr char kMainCaption[] = "Varrowmark 2.0";

class MainWindowUi : public WindowsUi {
  public:
    // No seam is owned.
    MainWindowUi(const UiSeams& seams, MapPanel& map, FileDialogs& files);

    void AttachMainPanels(const MainWindowPanels& panels) { panels_ = panels; }

    // The map, on the map panel.
    ViewState& View() override;
    // The bars, and the zoom commands with them.
    void UpdateScrollBars() override;
    void RefreshMap() override;
    void RedrawHex(int32_t hex) override;
    void BlitMapView() override;
    void DrawStyledLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style) override;
    // The battle with its caption and menus, or the title picture with the window's own caption.
    void ShowBattleDisplay(bool active) override;

    void ShowScore() override;
    void ShowTurnClock() override;
    void SetTurnPanelText(const std::string& text) override;
    void ShowSideTurnPanel() override;
    void SetCaption(const std::string& text) override;
    void SetTerrainPanelText(const std::string& text) override;
    void SetLoadProgress(int32_t percent, bool visible) override;
    void SetCursor(CursorKind cursor) override;
    void RepaintMainWindow() override;

    std::string ChooseFileToOpen(FileDialogKind kind, const std::string& startFolder) override;
    std::string ChooseFileToSave(FileDialogKind kind, const std::string& startFolder) override;

  private:
    MapViewUi map_;
    FileDialogs& files_;
    MainWindowPanels panels_;
};
