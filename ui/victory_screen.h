#pragma once
// The victory screen, shown once when the battle ends: the result's picture, the headline and the
// closing verdict the core has worked out, and the result's sound as it opens.

#include <QString>
#include <cstdint>
#include <string>

#include "platform/modal_form.h"

class GraphicButton;
class QLabel;
class TMy_Panel;

// The picture of a BattleResult: "victory_sioux" (1), "victory_cavalry" (2), "victory_draw" (any other).
QString VictoryPictureFor(int32_t result);

class TVictoryScrn : public ModalForm {
    Q_OBJECT

  public:
    explicit TVictoryScrn(QWidget* parent);

    // Shows the screen modally for the BattleResult the core has set, with its headline, verdict and
    // sound (played asynchronously before the texts are set). Returns kModalOk.
    int32_t ShowResult(const std::string& headline, const std::string& text, int32_t sound);

    // What the next showing shows; ShowResult sets it itself.
    void SetResult(const std::string& headline, const std::string& text, int32_t sound);

  protected:
    void FormActivate() override;

  private:
    void OkClick() { done(kModalOk); }

    QString headline_;
    QString text_;
    int32_t sound_ = 0;

    TMy_Panel* My_Panel1;
    TMy_Panel* Image2;
    TMy_Panel* NewsPnl;
    QLabel* SplPnl;
    QLabel* Panel1;
    QLabel* Panel2;
    GraphicButton* oxGraphicButton1;
};
