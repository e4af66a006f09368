#pragma once
// The order of battle of one side (DialogParam 1 or 2): its living units with fifteen columns of
// their state. A double click on a unit of the side to move closes the window with that unit.

#include <cstdint>
#include <vector>

#include "platform/modal_form.h"

class GraphicButton;
class QLabel;
class QTableWidget;
class TMy_Panel;

class TFactionOB : public ModalForm {
    Q_OBJECT

  public:
    explicit TFactionOB(QWidget* parent);

    // Sets DialogParam to `side` and shows its list modally: the unit chosen by a double click while
    // `side` is the side to move, else kModalNothing (-1: Exit, or a double click on the other side's
    // list).
    int32_t ShowForSide(int32_t side);

    // The row last clicked, 1 for the first unit; 0 when none is.
    int32_t SelectedRowNumber() const { return SelectedRow; }

  protected:
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildColumns();
    void OBGrdClick(int row);
    void OBGrdDblClick();
    void ExitClick();

    std::vector<int32_t> RowUnits;  // [0] unused: row 0 is the header
    int32_t SelectedRow = 0;

    TMy_Panel* My_Panel1;
    QLabel* Label1;
    TMy_Panel* My_Panel2;
    QTableWidget* OBGrd;
    GraphicButton* oxGraphicButton1;
};
