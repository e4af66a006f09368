#pragma once
// The string grids of the reports: rows of 15 pixels, the fixed row and column (if any) drawn apart
// from the cells, no editing, no focus frame. Column widths are fitted to what the grid holds: the
// report grids share out their width so that every column shows whole, the order of battle keeps its
// design widths (widened where a text needs it) and scrolls.

#include <QTableWidget>

#include "ui/report_table.h"

inline constexpr int kGridRowHeight = 15;

// A grid with the first row fixed, and the first column too when `fixedColumn`.
QTableWidget* MakeReportGrid(const char* name, QWidget* parent, const QRect& place, bool fixedColumn);

// Replaces the grid's cells by the table's (every row as wide as the first).
void FillReportGrid(QTableWidget& grid, const ReportTable& table);

// The first column as wide as its widest text, the others sharing what is left of the grid's inside
// equally (never narrower than their own widest text).
void FitReportColumns(QTableWidget& grid);

// The text of a cell; empty for a cell the grid does not have.
QString CellText(const QTableWidget& grid, int row, int column);

// The width a cell's text needs, margins included.
int CellTextWidth(const QTableWidget& grid, const QString& text);
