#pragma once
// The windows' graphic buttons: a raised face of one colour with a centred caption, sunken while
// pressed. The windows play the click sound in their own handlers.

#include <QAbstractButton>
#include <QColor>

class GraphicButton : public QAbstractButton {
    Q_OBJECT

  public:
    GraphicButton(const QString& caption, QColor face, QWidget* parent);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor face_;
};
