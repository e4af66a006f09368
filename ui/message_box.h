#pragma once
// The program's message box: a black strip with a unit picture, one line of text and up to three
// buttons, which plays a sound as it opens and may close by itself after a time-out. Created once
// and reused for every box; one box is open at a time.

#include <QString>
#include <cstdint>
#include <string>

#include "platform/modal_form.h"

class GraphicButton;
class QLabel;
class QTimer;
class QtSymbolBitmaps;
class TMy_Panel;

class TOLTMsgBox : public ModalForm {
    Q_OBJECT

  public:
    // Centred on `mainWindow` (may be null: on the screen).
    explicit TOLTMsgBox(QWidget* mainWindow);

    // The unit sheets the pictures are cut from; null (the start) shows a black picture.
    void SetSymbolSheets(const QtSymbolBitmaps* sheets) { sheets_ = sheets; }

    // Shows a box modally and returns 1 for Ok, Yes or the time-out, 2 for No, 3 for Cancel.
    // buttons: 1 Ok, 2 Yes and No, other Yes, No and Cancel; timeout in ms, 0 none; picture a unit
    // symbol. A call made while a box is open shows nothing and returns 1.
    int32_t ShowMsgBox(const std::string& text, int32_t buttons, int32_t sound, int32_t timeoutMs,
                       int32_t picture);

    // The parameters of the next showing (ShowMsgBox sets them itself); tests show the box without
    // its own event loop after this.
    void SetMessage(const std::string& text, int32_t buttons, int32_t sound, int32_t timeoutMs,
                    int32_t picture);

    // Every close stops the time-out, so it never closes a later box.
    void done(int result) override;

  protected:
    void FormActivate() override;

  private:
    void yesbtnClick() { done(1); }
    void nobtnClick() { done(2); }
    void CanBtnClick() { done(3); }
    void Timer1Timer() { done(1); }

    const QtSymbolBitmaps* sheets_ = nullptr;
    QString text_;
    int32_t buttons_ = 1;
    int32_t sound_ = 0;
    int32_t timeoutMs_ = 0;
    int32_t picture_ = 0;

    TMy_Panel* My_Panel1;
    TMy_Panel* Panel2;
    QLabel* UntImg;
    QLabel* Label1;
    GraphicButton* CanBtn;
    GraphicButton* nobtn;
    GraphicButton* yesbtn;
    QTimer* Timer1;
};
