#pragma once
// The side panel's picture panel `UntInfPnl`: a 50 x 50 picture `UntImg` in the frame `Panel2`, and
// the three lines under it, `CFMLbl`, `UNam` and `GNam`. The side of the segment shows its emblem,
// name, morale and turn here, and the unit card shows a unit's portrait, strength, name and group.

#include <QImage>
#include <QString>
#include <string>

#include "ui/picture_panel.h"

class QLabel;

class UnitCardPanel : public TMy_Panel {
    Q_OBJECT
  public:
    static constexpr int kWidth = 116;
    static constexpr int kHeight = 98;
    static constexpr int kPictureSize = 50;

    explicit UnitCardPanel(QWidget* parent = nullptr);

    // Copies `picture` unscaled to the top left of the picture, on black, and repaints it; what lies
    // past 50 x 50 is cut.
    void SetPicture(const QImage& picture);
    const QImage& PictureImage() const { return picture_; }

    void SetStrengthLine(const std::string& text);  // `CFMLbl`
    void SetNameLine(const std::string& text);      // `UNam`
    void SetGroupLine(const std::string& text);     // `GNam`
    QString StrengthLine() const;
    QString NameLine() const;
    QString GroupLine() const;

  private:
    QImage picture_;
    QLabel* image_ = nullptr;
    QLabel* strength_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* group_ = nullptr;
};
