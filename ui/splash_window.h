#pragma once
// The splash window: five pictures of "sysbmps" in turn, the first at once, the second a second
// later and the others every 4.3 seconds, each timed one with the window sound; a click shows the
// next picture at once, a double click closes the window. Its timer runs on the waiter's clock, so a
// test steps the timeline with a fake clock.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <filesystem>

#include "platform/modal_form.h"

class QTimer;
class TMy_Panel;
class Waiter;

// The picture surface: draws its canvas and reports clicks and double clicks (a double click counts
// first as a click, as its first press and release are one).
class TSplashImage : public QWidget {
    Q_OBJECT

  public:
    explicit TSplashImage(QWidget* parent);
    QImage canvas;

  Q_SIGNALS:
    void Clicked();
    void DoubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // The release that ends a double click is no click of its own.
    bool doubleClickPending_ = false;
};

class TSplash : public ModalForm {
    Q_OBJECT

  public:
    // `programDir` holds "sysbmps"; the timer's clock is `waiter`'s (not owned).
    TSplash(QWidget* parent, const std::filesystem::path& programDir, Waiter& waiter);

    // The number of the picture on show: 1 when the window is made; it only grows.
    int32_t SplashPictureNumber() const { return splashPictureNumber_; }
    // The image timer as the timeline sees it: on or off, and the interval it runs to.
    bool ImageTimerOn() const { return timerOn_; }
    int32_t ImageTimerInterval() const { return timerIntervalMs_; }
    const QImage& Canvas() const;

    // Looks at the clock: runs the image timer's tick when its interval has passed. The window's own
    // poll timer calls it; a test may call it after moving a fake clock.
    void PollClock();

  protected:
    void FormActivate() override;

  private:
    void ImgTimer();
    void Image1Click();
    void Image1DblClick();
    void ShowSplashImage(int32_t n);
    void SwitchTimer(bool on);

    std::filesystem::path programDir_;
    Waiter& waiter_;
    int32_t splashPictureNumber_ = 1;
    bool timerOn_ = false;
    int32_t timerIntervalMs_;
    int64_t timerStartMs_ = 0;

    TMy_Panel* Panel1;
    TSplashImage* Image1;
    QTimer* poll_;
};

// Shows the splash window modally over `parent` until it closes by itself or on a double click.
void ShowSplash(QWidget* parent, const std::filesystem::path& programDir, Waiter& waiter);
