#pragma once
// The program's own panel: a plain panel (colour, bevels, border, caption, child controls) that
// paints a picture behind everything, tiled, stretched or centred. The dialogs' frames, their title
// strips and the main window's one-line panels are panels of this kind.

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

enum class TPictureKind : uint8_t {
    kTile = 0,    // repeated from the top-left corner, cut by the panel's edges
    kStrech = 1,  // stretched over the client rectangle
    kCenter = 2,  // centred, unscaled, on a fill of the panel's colour
};

enum class TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

class TMy_Panel : public QWidget {
    Q_OBJECT

  public:
    explicit TMy_Panel(QWidget* parent = nullptr);

    // Copies the picture (a null image empties it) and invalidates the panel.
    void Set_Picture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    // Stores a different kind and repaints; the kind it already has changes nothing.
    void SetPictureKind(TPictureKind kind);
    TPictureKind Picture_Draw() const { return pictureDraw_; }

    // The plain panel's properties; each invalidates the panel.
    void SetColor(QColor color);
    QColor Color() const { return color_; }
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetFontColor(QColor color);
    QColor FontColor() const { return fontColor_; }
    // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter.
    void SetAlignment(Qt::Alignment alignment);
    void SetBevelOuter(TBevelCut bevel);
    void SetBevelInner(TBevelCut bevel);
    void SetBevelWidth(int width);
    void SetBorderWidth(int width);

    // The rectangle left inside the bevels and the border, where the caption is drawn.
    QRect CaptionArea() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void PaintPicture(class QPainter& painter) const;

    QImage picture_;
    TPictureKind pictureDraw_ = TPictureKind::kTile;
    // The class library's panel defaults.
    QColor color_{192, 192, 192};
    QColor fontColor_{Qt::black};
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignHCenter;
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
    TBevelCut bevelInner_ = TBevelCut::bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
};
