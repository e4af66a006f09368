#pragma once
// The standing orders of the side to move: the attack threshold (an odds column) of assisted attacks
// and counter-attacks, fire only within effective range, and, for the cavalry only, keeping within
// the leader's command range. A threshold change is stored at its click; the boxes only by Ok.

#include <cstdint>
#include <string>

#include "platform/modal_form.h"

class ArrowPair;
class GraphicButton;
class QCheckBox;
class QLabel;
class TMy_Panel;

// The odds of a threshold: 1 "1/4" .. 9 "4/1"; 10 and any other value "5/1".
const char* AttackThresholdOdds(int32_t threshold);

class TStandingOrders : public ModalForm {
    Q_OBJECT

  public:
    explicit TStandingOrders(QWidget* parent);

    // ShowModal() returns kModalOk.

  protected:
    void FormActivate() override;

  private:
    void ShowAttackThreshold();
    void LoadFireRangeOrder();
    void LoadCommandRangeOrder();
    void UpDown1Click(bool up);
    void CanBtnClick();

    TMy_Panel* My_Panel1;
    QLabel* oxLabel1;
    TMy_Panel* My_Panel2;
    QLabel* Label1;
    ArrowPair* UpDown1;
    QLabel* Label2;
    QLabel* Label3;
    QCheckBox* FrRngBox;
    QLabel* Label4;
    QCheckBox* CmRngBox;
    GraphicButton* CanBtn;
};
