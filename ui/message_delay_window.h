#pragma once
// The message-delay window: how long a status message stays in the unit panel, in whole seconds.
// Each arrow click changes MessageDelay at once: up by a second without a limit, down by a second
// while it is above 0.

#include <string>

#include "platform/modal_form.h"

class ArrowPair;
class GraphicButton;
class QLabel;
class TMy_Panel;

// MessageDelay in whole seconds (the remainder dropped) followed by " Second(s)".
std::string MessageDelayText();

class TMesDelay : public ModalForm {
    Q_OBJECT

  public:
    explicit TMesDelay(QWidget* parent);

    // ShowModal() returns kModalOk.

  protected:
    void FormActivate() override;

  private:
    void ShowDelay();
    void UpDown1Click(bool up);
    void CanBtnClick();

    TMy_Panel* My_Panel1;
    QLabel* oxLabel2;
    ArrowPair* UpDown1;
    QLabel* Label2;
    GraphicButton* CanBtn;
};
