#pragma once
// The battle report: the state of the whole battle for both sides, the losses of the cavalry's
// battalions and the verdict so far. Shown during the battle and after it has ended; it changes
// nothing but the recomputed victory points.

#include "platform/modal_form.h"

class GraphicButton;
class QLabel;
class QTableWidget;
class TMy_Panel;

class TBattleReport : public ModalForm {
    Q_OBJECT

  public:
    explicit TBattleReport(QWidget* parent);

    // ShowModal() returns kModalOk.

  protected:
    void FormActivate() override;

  private:
    void ExitBtnClick();

    TMy_Panel* My_Panel1;
    TMy_Panel* Image1;
    QTableWidget* RptGrd;
    QTableWidget* CavGrd;
    QLabel* VicSts;
    GraphicButton* ExitBtn;
};
