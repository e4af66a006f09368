#pragma once
// The about window: the game's title, version and credits beside a tall picture.

#include "platform/modal_form.h"

class GraphicButton;
class TMy_Panel;

class TAboutMBld : public ModalForm {
    Q_OBJECT

  public:
    explicit TAboutMBld(QWidget* parent);

    // ShowModal() returns kModalOk.

  protected:
    void FormActivate() override;

  private:
    void ExitBtnClick();

    TMy_Panel* My_Panel1;
    TMy_Panel* Image1;
    GraphicButton* ExitBtn;
};
