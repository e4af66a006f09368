#pragma once
// The side panel's tool buttons: an icon button, whose picture is the whole face, and a caption
// button, a leather face like the icons' with its caption in the small decorative font. Both are
// pushed in by a pixel while pressed and drawn faded while their command is off.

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

class CaptionButton : public QAbstractButton {
    Q_OBJECT

  public:
    CaptionButton(const QString& caption, QWidget* parent);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
