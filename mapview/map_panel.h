#pragma once
// The map panel `MapPanel`: the map image, the two scroll bars `ScrollHorz` and `ScrollVert` and the
// eight press-and-hold scroll buttons around it, with the view state, the 16-bit surface and the
// map display they work on. A held button steps from a timer of 0 ms until it is released or a step
// finds no room, so that no nested event loop runs and no command can start inside a scroll.

#include <QTimer>
#include <QWidget>
#include <array>

#include "mapview/map_display.h"
#include "mapview/qt_map_surface.h"
#include "mapview/view_state.h"

class QScrollBar;
class QToolButton;
class MapImageWidget;

class MapPanel : public QWidget {
    Q_OBJECT

  public:
    // `bufferSize`: the screen's size and 256 pixels more each way; never reallocated.
    MapPanel(const QtSymbolBitmaps& sheets, QSize bufferSize, QWidget* parent = nullptr);

    ViewState& View() { return view_; }
    MapDisplay& Display() { return display_; }
    QtMapSurface& Surface() { return surface_; }
    MapImageWidget& Image() { return *image_; }
    QScrollBar& HorzBar() { return *horz_; }
    QScrollBar& VertBar() { return *vert_; }
    // The scroll button of direction 1 .. 8.
    QToolButton& ScrollButton(int direction);

    // The layout's size of the map image: the bars and buttons are placed around it and the map, when
    // one is shown, fitted, redrawn and its bars updated; otherwise the title picture is drawn.
    void SetViewSize(int width, int height);

    // The title picture of the program folder ("sysbmps", "mgame.bmp"); black where it cannot be read.
    // Nothing is drawn while the main window is closing.
    void DrawTitleScreen();
    void SetClosing(bool closing) { closing_ = closing; }

    void SetScrollButtonsEnabled(bool enabled);
    bool ScrollButtonHeld() const { return heldDirection_ != 0; }
    // Ends a held scroll, as the button's release does.
    void ReleaseScrollButtons();

  private:
    void StartHeldScroll(int direction);
    void StepHeldScroll();
    void ShowBars(const ScrollBarState& horz, const ScrollBarState& vert);

    ViewState view_;
    QtMapSurface surface_;
    MapDisplay display_;
    MapImageWidget* image_;
    QScrollBar* horz_;
    QScrollBar* vert_;
    std::array<QToolButton*, 8> buttons_{};
    QTimer holdTimer_;
    int heldDirection_ = 0;
    bool closing_ = false;
};
