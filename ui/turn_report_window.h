#pragma once
// The turn report: the losses and victory points of both sides over a period of the battle, chosen
// by DialogParam (0 the current turn so far, 1 the opponent's play since the last play-by-e-mail
// load). While the computer plays both sides it offers Cancel Game and closes by itself after
// 8 seconds.

#include <cstdint>

#include "platform/modal_form.h"

class GraphicButton;
class QLabel;
class QTableWidget;
class QTimer;
class TMy_Panel;

inline constexpr int32_t kTurnReportOk = 1;          // Ok, or closed by itself
inline constexpr int32_t kTurnReportCancelGame = 2;  // the battle display is to end
inline constexpr int kTurnReportTimeoutMs = 8000;

class TTrnRpt : public ModalForm {
    Q_OBJECT

  public:
    explicit TTrnRpt(QWidget* parent);

    // Sets DialogParam and shows the report modally: kTurnReportOk or kTurnReportCancelGame.
    int32_t ShowReport(int32_t dialogParam);

    // Every close stops the timer, so it never closes a later showing.
    void done(int result) override;

  protected:
    void FormActivate() override;

  private:
    void Close(int32_t result);
    void ExitBtnClick() { Close(kTurnReportOk); }
    void XAIGameClick() { Close(kTurnReportCancelGame); }
    void Timer1Timer() { Close(kTurnReportOk); }

    TMy_Panel* My_Panel1;
    QLabel* Label1;
    TMy_Panel* My_Panel2;
    QTableWidget* RptGrd;
    QLabel* VicSts;
    GraphicButton* XAIGame;
    GraphicButton* ExitBtn;
    QTimer* Timer1;
};
