#pragma once
// Reading the report grids back as tables, and whether a text of theirs is cut by its column.

#include <QTableWidget>

#include "ui/report_grid.h"
#include "ui/report_table.h"

inline ReportTable GridTable(const QTableWidget& grid) {
    ReportTable table;
    for (int row = 0; row < grid.rowCount(); ++row) {
        ReportRow cells;
        for (int column = 0; column < grid.columnCount(); ++column) {
            cells.push_back(CellText(grid, row, column).toStdString());
        }
        table.push_back(cells);
    }
    return table;
}

// The first cell whose text is wider than its column, or an empty text when none is.
inline QString FirstCutCell(const QTableWidget& grid) {
    for (int column = 0; column < grid.columnCount(); ++column) {
        for (int row = 0; row < grid.rowCount(); ++row) {
            if (CellTextWidth(grid, CellText(grid, row, column)) > grid.columnWidth(column)) {
                return QStringLiteral("row %1 column %2: %3")
                    .arg(row)
                    .arg(column)
                    .arg(CellText(grid, row, column));
            }
        }
    }
    return {};
}

inline int ColumnsWidth(const QTableWidget& grid) {
    int total = 0;
    for (int column = 0; column < grid.columnCount(); ++column) total += grid.columnWidth(column);
    return total;
}
