/*
 * Builds, fills and measures the table widgets that show reports. A grid is made once, filled from
 * a ReportTable and then fitted, in that order, because fitting measures the text already in the
 * cells. Whether column 0 is fixed travels with the widget as the dynamic property "fixedColumn",
 * which the filling step reads back to choose colours.
 */
#include "ui/report_grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "ui/ui_style.h"

namespace {

// Added once to each measured text, so an empty cell still asks for 8 pixels.
constexpr int kCellMargin = 8;

const QColor kCellColour(225, 212, 185);
const QColor kCellText(40, 20, 10);
const QColor kFixedColour(70, 50, 35);

// A grid without the property counts as having no fixed column, since an invalid QVariant converts
// to false.
bool IsFixed(const QTableWidget& grid, int row, int column) {
    return row == 0 || (column == 0 && grid.property("fixedColumn").toBool());
}

// Row 0 is measured too, so headings fit as well as values. A grid without rows gives 0.
int WidestText(const QTableWidget& grid, int column) {
    int widest = 0;
    for (int row = 0; row < grid.rowCount(); ++row) {
        widest = std::max(widest, CellTextWidth(grid, CellText(grid, row, column)));
    }
    return widest;
}

}  // namespace

// The parent owns the returned grid. Both Qt headers are hidden: the fixed row and column are
// ordinary cells in other colours.
QTableWidget* MakeReportGrid(const char* name, QWidget* parent, const QRect& place, bool fixedColumn) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setProperty("fixedColumn", fixedColumn);
    grid->setGeometry(place);
    grid->setFont(ArialFont(11));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // A style's minimum section size can be larger than a 15 pixel row, so it is lowered for rows
    // here and for columns below.
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QPalette p = grid->palette();
    p.setColor(QPalette::Base, QColor(40, 30, 20));
    p.setColor(QPalette::Window, QColor(40, 30, 20));
    p.setColor(QPalette::Text, kCellText);
    grid->setPalette(p);
    grid->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: #5a4632; }"));
    return grid;
}

// The first row sets the column count: if it has 3 cells, a row of 2 gets an empty third cell and
// a row of 4 loses its last. An empty table leaves a grid of 0 by 0.
void FillReportGrid(QTableWidget& grid, const ReportTable& table) {
    grid.clearContents();
    grid.setRowCount(static_cast<int>(table.size()));
    grid.setColumnCount(table.empty() ? 0 : static_cast<int>(table.front().size()));
    for (int row = 0; row < grid.rowCount(); ++row) {
        const ReportRow& cells = table[static_cast<size_t>(row)];
        for (int column = 0; column < grid.columnCount(); ++column) {
            const std::string text =
                static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : "";
            auto* item = new QTableWidgetItem(QString::fromStdString(text));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (IsFixed(grid, row, column)) {
                item->setBackground(kFixedColour);
                item->setForeground(row == 0 ? kCaptionGold : QColor(Qt::white));
            } else {
                item->setBackground(kCellColour);
                item->setForeground(kCellText);
            }
            // The grid takes ownership of the item, and clearContents deletes it at the next fill.
            grid.setItem(row, column, item);
        }
    }
}

void FitReportColumns(QTableWidget& grid) {
    const int columns = grid.columnCount();
    if (columns == 0) return;
    // This is the viewport's size without scroll bars, so the result doesn't depend on whether one
    // is showing now.
    const int inside = grid.maximumViewportSize().width();
    const int first = WidestText(grid, 0);
    grid.setColumnWidth(0, first);
    // Also keeps the divisions below from dividing by zero.
    if (columns == 1) return;
    // The grid's lines take one pixel beyond the columns.
    const int rest = std::max(0, inside - first - 1);
    for (int column = 1; column < columns; ++column) {
        // Leftover pixels go one each to the leftmost columns: 302 pixels over 4 columns give 76,
        // 76, 75, 75. A wide text can push the sum past the inside width, and then the grid
        // scrolls.
        const int share = rest / (columns - 1) + (column <= rest % (columns - 1) ? 1 : 0);
        grid.setColumnWidth(column, std::max(share, WidestText(grid, column)));
    }
}

// item() gives null both for a cell never filled and for one out of range.
QString CellText(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item == nullptr ? QString() : item->text();
}

int CellTextWidth(const QTableWidget& grid, const QString& text) {
    return grid.fontMetrics().horizontalAdvance(text) + kCellMargin;
}
