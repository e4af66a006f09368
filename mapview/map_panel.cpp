/*
 * Lays out the map image, two scroll bars and eight scroll buttons, and joins them to a
 * MapDisplay. Bar changes go to the display, and a pressed button runs a timer that steps the map
 * until release or until nothing moves. The surface's callbacks bring the results back, repainting
 * the image and setting the bars. SetViewSize places everything and then shows either the map or
 * the title picture.
 */
#include "mapview/map_panel.h"

#include <QFile>
#include <QScrollBar>
#include <QToolButton>

#include "files/paths.h"
#include "mapview/map_image_widget.h"
#include "mapview/view_geometry.h"
#include "model/battle_state.h"

namespace {

// The image lies one button in from the panel's left and top edges.
constexpr int kEdge = 18;
constexpr int kButtonSide = 18;
constexpr int kBarThickness = 16;
constexpr int kHorzBarLength = 100;
constexpr int kVertBarLength = 90;

// The name becomes the button's object name. Qt's arrow types have no diagonals, so those four
// buttons carry an arrow character as text.
struct ButtonSpec {
    const char* name;
    Qt::ArrowType arrow;
    const char* text;
};

// By direction 1 .. 8: left, right, up, down, up-left, up-right, down-left, down-right.
constexpr std::array<ButtonSpec, 8> kButtons = {{
    {"MLScroll", Qt::LeftArrow, ""},
    {"MRScroll", Qt::RightArrow, ""},
    {"TMScroll", Qt::UpArrow, ""},
    {"BMScroll", Qt::DownArrow, ""},
    {"ULDiag", Qt::NoArrow, "\u2196"},
    {"URScroll", Qt::NoArrow, "\u2197"},
    {"LLScroll", Qt::NoArrow, "\u2199"},
    {"LRScroll", Qt::NoArrow, "\u2198"},
}};

}  // namespace

// The display keeps references to view_ and surface_, so both must live as long as it does. The
// widgets have this panel as parent, and Qt deletes them with it.
MapPanel::MapPanel(const QtSymbolBitmaps& sheets, QSize bufferSize, QWidget* parent)
    : QWidget(parent), surface_(sheets, bufferSize), display_(view_, surface_) {
    setObjectName(QStringLiteral("MapPanel"));
    image_ = new MapImageWidget(surface_, this);
    horz_ = new QScrollBar(Qt::Horizontal, this);
    horz_->setObjectName(QStringLiteral("ScrollHorz"));
    vert_ = new QScrollBar(Qt::Vertical, this);
    vert_->setObjectName(QStringLiteral("ScrollVert"));
    // Their size before the first layout, which measures with it.
    horz_->resize(kHorzBarLength, kBarThickness);
    vert_->resize(kBarThickness, kVertBarLength);
    for (QScrollBar* bar : {horz_, vert_}) {
        bar->setRange(0, 0);
        bar->setEnabled(false);  // until a battle's first update
    }
    connect(horz_, &QScrollBar::valueChanged, this, [this](int value) { display_.ScrollHorzChange(value); });
    connect(vert_, &QScrollBar::valueChanged, this, [this](int value) { display_.ScrollVertChange(value); });

    for (size_t i = 0; i < kButtons.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(kButtons[i].name));
        button->setArrowType(kButtons[i].arrow);
        button->setText(QString::fromUtf8(kButtons[i].text));
        button->setEnabled(false);  // enabled with the battle's menus
        // A copy for the lambda below, which runs long after the loop's index is gone. Directions
        // count from 1, array places from 0.
        const int direction = static_cast<int>(i) + 1;
        // The scroll hangs on pressed and released, not on a click, because it runs while the
        // button is held.
        connect(button, &QToolButton::pressed, this, [this, direction] { StartHeldScroll(direction); });
        connect(button, &QToolButton::released, this, &MapPanel::ReleaseScrollButtons);
        buttons_[i] = button;
    }
    // An interval of 0 fires whenever the event loop is idle, so a release or a repaint can come
    // in between two steps.
    holdTimer_.setInterval(0);
    connect(&holdTimer_, &QTimer::timeout, this, &MapPanel::StepHeldScroll);

    // Shown at once, so that a busy wait after a redraw still shows it.
    surface_.viewChanged = [this] { image_->repaint(); };
    surface_.scrollBarsChanged = [this](const ScrollBarState& h, const ScrollBarState& v) { ShowBars(h, v); };
}

// Takes a direction from 1 to 8. Others make at() throw, 0 included, since -1 becomes a huge
// unsigned index.
QToolButton& MapPanel::ScrollButton(int direction) {
    return *buttons_.at(static_cast<size_t>(direction - 1));
}

// The new size must be in view_ before the geometry is worked out from it. For a width of 640 the
// middle buttons sit at x = 656 / 2 = 328, and the panel is 640 + 36 + 2 = 678 wide.
void MapPanel::SetViewSize(int width, int height) {
    view_.viewWidth = width;
    view_.viewHeight = height;
    image_->setGeometry(kEdge, kEdge, width, height);
    const int middleX = (width + 16) / 2;
    const int middleY = (height + 16) / 2;
    const std::array<QPoint, 8> at = {QPoint(0, middleY),     QPoint(width + 18, middleY),
                                      QPoint(middleX, 0),     QPoint(middleX, height + 18),
                                      QPoint(0, 0),           QPoint(width + 20, 0),
                                      QPoint(0, height + 18), QPoint(width + 18, height + 18)};
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setGeometry(QRect(at[i], QSize(kButtonSide, kButtonSide)));
    // Both bars end 5 pixels short of the image's far edge: height - 95 + 90 here, width - 105 +
    // 100 for the other.
    vert_->setGeometry(width + 20, height - 95, kBarThickness, kVertBarLength);
    horz_->setGeometry(width - 105, height + 22, kHorzBarLength, kBarThickness);
    resize(width + 2 * kEdge + 2, height + 2 * kEdge + 2);
    if (MapActive) {
        // The geometry comes first, because the bars and the redraw both read the refitted view.
        RecalcViewGeometry(view_);
        display_.UpdateScrollBars();
        display_.RefreshMap();
    } else {
        DrawTitleScreen();
    }
}

void MapPanel::DrawTitleScreen() {
    if (closing_) return;
    const std::filesystem::path path = ProgramPath("sysbmps", "mgame.bmp");
    surface_.DrawTitleScreen(QFile::decodeName(path.native().c_str()),
                             QSize(view_.viewWidth, view_.viewHeight));
}

void MapPanel::SetScrollButtonsEnabled(bool enabled) {
    for (QToolButton* button : buttons_) button->setEnabled(enabled);
}

// The first step comes from the timer, not from this call.
void MapPanel::StartHeldScroll(int direction) {
    heldDirection_ = direction;
    holdTimer_.start();
}

void MapPanel::StepHeldScroll() {
    // A held direction of 0 ends the run without asking the display. A step that moves no axis, at
    // the map's edge or without an active map, ends it too.
    if (heldDirection_ == 0 || display_.ScrollMapStep(heldDirection_) == 0) ReleaseScrollButtons();
}

// Also reached while the button is still down, when the map can go no further; scrolling then
// needs a fresh press.
void MapPanel::ReleaseScrollButtons() {
    heldDirection_ = 0;
    holdTimer_.stop();
}

void MapPanel::ShowBars(const ScrollBarState& horz, const ScrollBarState& vert) {
    const auto show = [](QScrollBar& bar, const ScrollBarState& state) {
        // The maximum goes first, since Qt cuts a value to the bar's range: going from maximum 0
        // to 40 with position 25, setting the value first would leave it at 0. The signals this
        // raises are ignored, as the display holds its guard around the call.
        bar.setMaximum(state.maximum);
        bar.setValue(state.position);
        bar.setEnabled(state.enabled);
    };
    show(*horz_, horz);
    show(*vert_, vert);
}
