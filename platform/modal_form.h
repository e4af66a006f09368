#pragma once
// The game's dialog windows: borderless, black, of a fixed client size and centred on the screen (or
// on the main window), created once and shown modally any number of times. A form reports through its
// modal result; it closes only through done() (its buttons or a timer), never by Escape or by the
// window manager, so every showing ends with a result the game knows.

#include <QDialog>
#include <cstdint>

inline constexpr int32_t kModalOk = 1;
inline constexpr int32_t kModalCancel = 2;
inline constexpr int32_t kModalNothing = -1;

class ModalForm : public QDialog {
    Q_OBJECT

  public:
    enum class Centre { Screen, MainWindow };

    // `parent` is the main window (may be null): the form is modal over it.
    ModalForm(QWidget* parent, int width, int height, Centre centre);

    // Shows the form modally; returns its modal result, kModalNothing when none was set.
    int32_t ShowModal();

    // Escape and closing from outside do nothing.
    void reject() override;

  protected:
    // Runs every time the form is shown, after it is placed: the form fills itself here.
    virtual void FormActivate() {}

    void showEvent(QShowEvent* event) override;

  private:
    void PlaceOnScreen();

    Centre centre_;
};
