#pragma once

#include "store/columns.h"

#include <QVariantMap>

namespace orvane {

class DataGrid;
class GridDataSet;
class StoreTableModel;

// The columns of the table grid and of the field grid: the shown columns in their order with
// their captions and first widths, and each column's editor (text editors stop at the store's
// limit). The editors tell `dataSet` when they open and close.
void SetupTableColumns(DataGrid *grid, StoreTableModel *model, GridDataSet *dataSet);
void SetupFieldColumns(DataGrid *grid, StoreTableModel *model, GridDataSet *dataSet);

// Without a store: the grid shows the columns' captions over no rows, until DropCaptionsOnly
// (before a store's model is set) takes them away again.
void ShowCaptionsOnly(DataGrid *grid, StoreTable table);
void DropCaptionsOnly(DataGrid *grid);
// The caption of a store column as the grids show it (its name, for a column they do not show).
QString ColumnCaption(StoreTable table, const char *column);

// The widths of a grid's shown columns by column name, as the window keeps them between runs.
QVariantMap ColumnWidths(const DataGrid *grid, const StoreTableModel *model);
void SetColumnWidths(DataGrid *grid, const StoreTableModel *model, const QVariantMap &widths);
// Narrows the columns before the last one, none below its caption and none of a width in
// pixels (序号, 类名), so that they and the last one's caption fit the grid as it is shown now:
// no horizontal scrollbar where that is possible.
void FitColumns(DataGrid *grid, const StoreTableModel *model);
// Widens a column to its widest text, up to `maxChars` characters (a longer text is elided), and
// keeps that width when the columns are fitted; a column already as wide stays as it is.
void FitColumnToTexts(DataGrid *grid, const StoreTableModel *model, const char *column, int maxChars);

} // namespace orvane
