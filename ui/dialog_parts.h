#pragma once
// The parts the report and small dialog windows share: the textured frame, the gold title, the
// banner strip under it, white labels and the maroon buttons, each named as the game names it.

#include <QRect>
#include <QString>

class GraphicButton;
class QLabel;
class QWidget;
class TMy_Panel;

// The tiled texture over the whole client area, raised, bevel 2.
TMy_Panel* MakeDialogFrame(QWidget* form);

// A gold title in the engraved face; the text ends at the right edge of `place`.
QLabel* MakeTitleLabel(const QString& text, const char* name, QWidget* parent, const QRect& place,
                       int pixels = 16);

// The banner stretched into a strip.
TMy_Panel* MakeBannerStrip(const char* name, QWidget* parent, const QRect& place);

// A white label of "Arial" at `left`, `top`, sized to its text (and again at every setText).
QLabel* MakeTextLabel(const QString& text, const char* name, QWidget* parent, int left, int top,
                      int pixels = 12);

// Sets a label's text in "Arial" of `pixels`, or smaller (down to 8) where the text would pass
// `right` otherwise, and sizes the label to it.
void SetFittedText(QLabel* label, const QString& text, int pixels, int right);

// A maroon button with the engraved face.
GraphicButton* MakeDialogButton(const QString& caption, const char* name, QWidget* parent,
                                const QRect& place);

// A picture drawn unscaled and centred on black, with no bevel.
TMy_Panel* MakePicturePanel(const QString& picture, const char* name, QWidget* parent, const QRect& place);
