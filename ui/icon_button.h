#pragma once
// The side panel's icon buttons: the picture is the whole button face, pushed in by a pixel while
// pressed and drawn faded while the command is off.

#include <QAbstractButton>
#include <QImage>

class IconButton : public QAbstractButton {
    Q_OBJECT

  public:
    IconButton(const QImage& face, QWidget* parent);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage face_;
    QImage disabledFace_;
};
