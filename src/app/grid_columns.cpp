// The columns of the window's two grids: which columns show, in what order, under which caption
// and how wide, and the editor of each.
#include "grid_columns.h"

#include "dataset.h"
#include "delegates.h"
#include "grid.h"

#include "store/columns.h"

#include <QHeaderView>
#include <QSqlRecord>

namespace orvane {

namespace {

struct ColumnSetup {
    const char *name;
    QString caption;
    int chars;  // display width in characters; 0: the column's default
    int pixels; // a fixed width in pixels, when given
};

void setupColumns(DataGrid *grid, StoreTableModel *model, const QList<ColumnSetup> &shown)
{
    QHeaderView *header = grid->horizontalHeader();
    for (int c = 0; c < model->columnCount(); ++c)
        grid->setColumnHidden(c, true);
    const QFontMetrics fm = grid->fontMetrics();
    const QFontMetrics headerFm = header->fontMetrics();
    for (int i = 0; i < shown.size(); ++i) {
        const ColumnSetup &s = shown[i];
        const int logical = model->fieldIndex(QString::fromLatin1(s.name));
        if (logical < 0)
            continue;
        model->setHeaderData(logical, Qt::Horizontal, s.caption);
        grid->setColumnHidden(logical, false);
        header->moveSection(header->visualIndex(logical), i);
        int width = s.pixels;
        if (width <= 0) {
            // A column without its own width is a boolean: wide enough for "False".
            const int chars = s.chars > 0 ? s.chars : 5;
            width = qMax(fm.averageCharWidth() * chars + 8, headerFm.horizontalAdvance(s.caption) + 12);
        }
        grid->setColumnWidth(logical, width);
    }
}

// The editors of text columns stop where the store's CHECKs would refuse.
void limitText(DataGrid *grid, StoreTableModel *model, StoreTable table)
{
    for (const StoreColumn &c : StoreColumns(table)) {
        if (c.kind != ColumnKind::Text)
            continue;
        const int column = model->fieldIndex(QString::fromLatin1(c.name));
        QAbstractItemDelegate *d = grid->itemDelegateForColumn(column);
        if (auto *delegate = qobject_cast<GridDelegate *>(d ? d : grid->itemDelegate()))
            delegate->setMaxLength(column, c.maxChars);
    }
}

} // namespace

void SetupTableColumns(DataGrid *grid, StoreTableModel *model, GridDataSet *dataSet)
{
    setupColumns(grid, model,
                 {{"TableName", QStringLiteral("表名"), 10, 0},
                  {"ClassName", QStringLiteral("类名"), 0, 63},
                  {"PackName", QStringLiteral("包名"), 15, 0},
                  {"HeadInfo", QStringLiteral("文件头信息"), 20, 0},
                  {"Desca", QStringLiteral("说明"), 50, 0}});
    auto *text = new GridDelegate(grid);
    grid->setItemDelegate(text);
    QObject::connect(text, &GridDelegate::editorOpened, dataSet, &GridDataSet::stateChanged, Qt::QueuedConnection);
    QObject::connect(text, &GridDelegate::editorClosed, dataSet, &GridDataSet::stateChanged, Qt::QueuedConnection);
    limitText(grid, model, StoreTable::Tables);
}

void SetupFieldColumns(DataGrid *grid, StoreTableModel *model, GridDataSet *dataSet)
{
    setupColumns(grid, model,
                 {{"Seq", QStringLiteral("序号"), 2, 32},
                  {"FieldName", QStringLiteral("字段名"), 20, 0},
                  {"CName", QStringLiteral("中文名"), 10, 0},
                  {"JavaType", QStringLiteral("Java类型"), 10, 0},
                  {"Desca", QStringLiteral("Desca"), 15, 0},
                  {"FieldType", QStringLiteral("类型"), 10, 0},
                  {"Prim", QStringLiteral("是否主键"), 0, 0},
                  {"Length", QStringLiteral("长度"), 4, 0},
                  {"NextPrim", QStringLiteral("第二主键"), 0, 0},
                  {"YNNull", QStringLiteral("是否可空"), 0, 0},
                  {"FKey", QStringLiteral("是否外键"), 0, 0},
                  {"Default", QStringLiteral("Default"), 10, 0}});

    QList<GridDelegate *> delegates;
    auto *text = new GridDelegate(grid);
    grid->setItemDelegate(text);
    delegates << text;
    auto column = [model](const char *name) { return model->fieldIndex(QString::fromLatin1(name)); };
    for (const char *name : {"Seq", "Length"}) {
        auto *d = new IntegerDelegate(grid);
        grid->setItemDelegateForColumn(column(name), d);
        delegates << d;
    }
    auto *javaTypes = new PickListDelegate(
        {QStringLiteral("String"), QStringLiteral("int"), QStringLiteral("Timestamp")}, grid);
    grid->setItemDelegateForColumn(column("JavaType"), javaTypes);
    auto *fieldTypes = new PickListDelegate({QStringLiteral("CHAR"), QStringLiteral("VARCHAR2"),
                                             QStringLiteral("NVARCHAR2"), QStringLiteral("NCHAR"),
                                             QStringLiteral("NUMBER"), QStringLiteral("DATE"),
                                             QStringLiteral("LONG"), QStringLiteral("FLOAT")},
                                            grid);
    grid->setItemDelegateForColumn(column("FieldType"), fieldTypes);
    delegates << javaTypes << fieldTypes;
    for (const char *name : {"Prim", "NextPrim", "YNNull", "FKey"}) {
        auto *d = new FlagDelegate(grid);
        grid->setItemDelegateForColumn(column(name), d);
        delegates << d;
    }
    for (GridDelegate *d : delegates) {
        QObject::connect(d, &GridDelegate::editorOpened, dataSet, &GridDataSet::stateChanged, Qt::QueuedConnection);
        QObject::connect(d, &GridDelegate::editorClosed, dataSet, &GridDataSet::stateChanged, Qt::QueuedConnection);
    }
    limitText(grid, model, StoreTable::Fields);
}

// The widths of a grid's shown columns by column name: stays right when columns change.
QVariantMap ColumnWidths(const DataGrid *grid, const StoreTableModel *model)
{
    QVariantMap widths;
    for (int c = 0; c < model->columnCount(); ++c)
        if (!grid->isColumnHidden(c))
            widths.insert(model->record().fieldName(c), grid->columnWidth(c));
    return widths;
}

void SetColumnWidths(DataGrid *grid, const StoreTableModel *model, const QVariantMap &widths)
{
    for (auto it = widths.begin(); it != widths.end(); ++it) {
        const int c = model->fieldIndex(it.key());
        const int width = it.value().toInt();
        if (c >= 0 && !grid->isColumnHidden(c) && width > 0)
            grid->setColumnWidth(c, width);
    }
}

} // namespace orvane
