#pragma once
// A horizontal arrow pair (an up-down control laid on its side): a press on the right arrow reports
// up, on the left arrow down. It keeps no position of its own; the window keeps the value.

#include <QWidget>

class ArrowPair : public QWidget {
    Q_OBJECT

  public:
    explicit ArrowPair(QWidget* parent);

    QSize sizeHint() const override { return {30, 16}; }

  Q_SIGNALS:
    // true for the right (up) arrow, false for the left (down) one.
    void Clicked(bool up);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    enum class Half { None, Left, Right };
    Half pressed_ = Half::None;
};
