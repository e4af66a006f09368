#pragma once
// A horizontal arrow pair (an up-down control laid on its side): a press on the right arrow reports
// up, on the left arrow down. A vertical one stands upright: the top arrow up, the bottom one down.
// It keeps no position of its own; the window keeps the value.

#include <QWidget>

class ArrowPair : public QWidget {
    Q_OBJECT

  public:
    explicit ArrowPair(QWidget* parent, Qt::Orientation orientation = Qt::Horizontal);

    QSize sizeHint() const override { return orientation_ == Qt::Vertical ? QSize(24, 24) : QSize(30, 16); }

  Q_SIGNALS:
    // true for the right (up) arrow, false for the left (down) one.
    void Clicked(bool up);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Left stands for the down arrow (left or bottom), Right for the up arrow (right or top).
    enum class Half { None, Left, Right };

    Qt::Orientation orientation_;
    Half pressed_ = Half::None;
};
