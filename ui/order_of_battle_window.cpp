/*
 * Shows one side's units in a read-only grid and lets the player pick one by double click.
 * ShowForSide stores the side in DialogParam and runs the window; FormActivate then rebuilds the
 * grid and the matching RowUnits list. Clicks record a row in SelectedRow, and a double click
 * turns that row into a unit number, which becomes the modal result. Exit, or a double click while
 * the other side is to move, ends with kModalNothing.
 */
#include "ui/order_of_battle_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <algorithm>

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/sounds.h"
#include "ui/dialog_parts.h"
#include "ui/graphic_button.h"
#include "ui/order_of_battle_rows.h"
#include "ui/picture_panel.h"
#include "ui/report_grid.h"

TFactionOB::TFactionOB(QWidget* parent) : ModalForm(parent, 600, 250, Centre::Screen) {
    setObjectName(QStringLiteral("FactionOB"));
    My_Panel1 = MakeDialogFrame(this);
    Label1 = MakeTitleLabel(QStringLiteral("Order of Battle"), "Label1", My_Panel1, QRect(10, 8, 583, 20));
    My_Panel2 = MakeBannerStrip("My_Panel2", My_Panel1, QRect(8, 30, 585, 17));
    OBGrd = MakeReportGrid("OBGrd", My_Panel1, QRect(12, 52, 581, 165), false);
    // One whole row at a time, to agree with SelectedRow, which can hold only one.
    OBGrd->setSelectionMode(QAbstractItemView::SingleSelection);
    OBGrd->setSelectionBehavior(QAbstractItemView::SelectRows);
    OBGrd->setStyleSheet(
        OBGrd->styleSheet() +
        QStringLiteral(" QTableWidget { selection-background-color: #800000;"
                       " selection-color: white; }"
                       " QHeaderView::section { background-color: #463223; color: #e6c882;"
                       " border: 0px; border-right: 1px solid #5a4632; padding-left: 3px;"
                       " font-family: Arial, \"Liberation Sans\", \"DejaVu Sans\"; font-size: 11px; }"));
    OBGrd->horizontalHeader()->show();
    OBGrd->horizontalHeader()->setFont(OBGrd->font());
    OBGrd->horizontalHeader()->setFixedHeight(kGridRowHeight + 2);
    OBGrd->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    OBGrd->horizontalHeader()->setSectionsClickable(false);
    // A table's mouse events arrive at its viewport, not at the table itself, so the filter has to
    // sit there.
    OBGrd->viewport()->installEventFilter(this);
    BuildColumns();
    oxGraphicButton1 =
        MakeDialogButton(QStringLiteral("Exit"), "oxGraphicButton1", My_Panel1, QRect(552, 224, 41, 17));

    connect(OBGrd, &QTableWidget::cellClicked, this, [this](int row, int) { OBGrdClick(row); });
    connect(oxGraphicButton1, &GraphicButton::clicked, this, &TFactionOB::ExitClick);
}

void TFactionOB::BuildColumns() {
    // The columns must exist before the labels are set, as labels beyond the column count are
    // ignored.
    OBGrd->setColumnCount(kOrderOfBattleColumns);
    QStringList headers;
    for (const OrderOfBattleColumn& column : kOrderOfBattleColumnTable)
        headers << QLatin1String(column.header);
    OBGrd->setHorizontalHeaderLabels(headers);
}

// DialogParam has to be set before ShowModal, because filling the list and judging a double click
// both depend on it.
int32_t TFactionOB::ShowForSide(int32_t side) {
    DialogParam = side;
    return ShowModal();
}

void TFactionOB::FormActivate() {
    OBGrd->clearSelection();
    // Zero means no row is chosen. A row number from an earlier showing could point at a different
    // unit once the list is rebuilt.
    SelectedRow = 0;
    Label1->setText(QString::fromStdString(OrderOfBattleTitle(DialogParam)));

    const OrderOfBattleList list = ListOrderOfBattle(DialogParam);
    // A dummy entry at index 0 shifts the units up by one, so a SelectedRow counted from 1 indexes
    // this list directly.
    RowUnits.assign(1, 0);
    RowUnits.insert(RowUnits.end(), list.units.begin(), list.units.end());
    // Deletes the old items; the grid takes ownership of the new ones passed to setItem, so
    // nothing here frees them.
    OBGrd->clearContents();
    OBGrd->setRowCount(static_cast<int>(list.rows.size()));
    for (int row = 0; row < OBGrd->rowCount(); ++row) {
        for (int column = 0; column < kOrderOfBattleColumns; ++column) {
            auto* item = new QTableWidgetItem(
                QString::fromStdString(list.rows[static_cast<size_t>(row)][static_cast<size_t>(column)]));
            // Leaving out the editable flag keeps a double click from opening a cell editor.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setBackground(QColor(225, 212, 185));
            OBGrd->setItem(row, column, item);
        }
    }
    // The designed widths, widened where a text would be cut; the grid scrolls to the rest.
    for (int column = 0; column < kOrderOfBattleColumns; ++column) {
        // Measured after the cells are filled, since the texts are read back from the grid. A
        // column designed at 35 pixels whose longest text needs 52 becomes 52 wide, and none gets
        // narrower than designed.
        int width = kOrderOfBattleColumnTable[column].width;
        width =
            std::max(width, CellTextWidth(*OBGrd, QLatin1String(kOrderOfBattleColumnTable[column].header)));
        for (int row = 0; row < OBGrd->rowCount(); ++row) {
            width = std::max(width, CellTextWidth(*OBGrd, CellText(*OBGrd, row, column)));
        }
        OBGrd->setColumnWidth(column, width);
    }
    OBGrd->scrollToTop();
    Ui().PlaySoundEffect(kSoundWindowOpens, kSoundModeAsync);
}

bool TFactionOB::eventFilter(QObject* watched, QEvent* event) {
    if (watched == OBGrd->viewport()) {
        // The first click of the pair has already gone through OBGrdClick and set SelectedRow.
        // Returning true keeps the event from the grid, which matters because the window may just
        // have been closed.
        if (event->type() == QEvent::MouseButtonDblClick) {
            OBGrdDblClick();
            return true;
        }
        // A press beside the rows leaves no row selected, in the grid as here.
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            // rowAt gives -1 below the last row. Without this reset, a double click in the empty
            // space would still pick the row clicked before.
            if (OBGrd->rowAt(press->position().toPoint().y()) < 0) SelectedRow = 0;
        }
    }
    return ModalForm::eventFilter(watched, event);
}

void TFactionOB::OBGrdClick(int row) {
    // Grid rows count from 0 and SelectedRow from 1, so the top row becomes 1 and finds the first
    // unit in RowUnits.
    SelectedRow = row + 1;
    Ui().PlaySoundEffect(kSoundClick, kSoundModeAsync);
}

void TFactionOB::OBGrdDblClick() {
    // Units can be picked only from the list of the side to move; for the other side a double
    // click just closes the window.
    if (SideToMove != DialogParam) {
        done(kModalNothing);
        return;
    }
    // A double click with no row chosen (the header, the space below the rows) chooses nothing.
    if (SelectedRow < 1 || SelectedRow >= static_cast<int32_t>(RowUnits.size())) return;
    // The unit number itself is the result that ShowForSide hands back. With three units RowUnits
    // has four entries, so rows 1 to 3 pass the check above.
    done(RowUnits[static_cast<size_t>(SelectedRow)]);
}

void TFactionOB::ExitClick() {
    Ui().PlaySoundEffect(kSoundClick, kSoundModeAsync);
    done(kModalNothing);
}
