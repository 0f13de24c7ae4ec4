// The columns of the window's two grids: which columns show, in what order, under which caption
// and how wide, and the editor of each.
#include "grid_columns.h"

#include "dataset.h"
#include "delegates.h"
#include "grid.h"

#include "store/columns.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// `pixels` above 0 wins over `chars`, so the 2 characters given for Seq have no effect beside its
// 32 pixels. `name` is the store's column name and serves for lookups; only `caption` may be
// translated.
struct ColumnSetup {
    const char *name;
    QString caption;
    int chars;  // display width in characters; 0: the column's default
    int pixels; // a fixed width in pixels, when given
};

// Gives the captions the translation context GridColumns, as the free functions here have no tr()
// of their own. Translations are looked up under that context, so renaming it would leave the
// captions in their source language.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(GridColumns)
};

// The shown columns of each grid in their order, captioned in the window's language.
QList<ColumnSetup> shownColumns(StoreTable table)
{
    if (table == StoreTable::Tables)
        return {{"TableName", Text::tr("表名"), 10, 0},
                {"ClassName", Text::tr("类名"), 0, 63},
                {"PackName", Text::tr("包名"), 15, 0},
                {"HeadInfo", Text::tr("文件头信息"), 20, 0},
                {"Desca", Text::tr("说明"), 50, 0}};
    return {{"Seq", Text::tr("序号"), 2, 32},
            {"FieldName", Text::tr("字段名"), 20, 0},
            {"CName", Text::tr("中文名"), 10, 0},
            {"JavaType", Text::tr("Java类型"), 10, 0},
            // The Chinese window keeps the column's own name as its caption, as it always had it.
            {"Desca", Text::tr("Desca"), 15, 0},
            {"FieldType", Text::tr("类型"), 10, 0},
            {"Prim", Text::tr("是否主键"), 0, 0},
            {"Length", Text::tr("长度"), 4, 0},
            {"Scale", Text::tr("小数位"), 4, 0},
            {"NextPrim", Text::tr("第二主键"), 0, 0},
            {"YNNull", Text::tr("是否可空"), 0, 0},
            {"FKey", Text::tr("是否外键"), 0, 0},
            {"Default", QStringLiteral("Default"), 10, 0}};
}

// The object name under which DropCaptionsOnly finds the model that ShowCaptionsOnly made.
const char *const kCaptionsOnly = "captionsOnly";

// The grid's property listing the columns of a width in pixels.
const char kFixedColumns[] = "orvaneFixedColumns";

// The narrowest a column gets when the columns are fitted into the grid: its caption.
int captionWidth(const QHeaderView *header, const QString &caption)
{
    return header->fontMetrics().horizontalAdvance(caption) + 12;
}

// The last shown column, by position: it takes the room left.
int lastShownColumn(const DataGrid *grid)
{
    const QHeaderView *header = grid->horizontalHeader();
    for (int v = header->count() - 1; v >= 0; --v)
        if (!header->isSectionHidden(header->logicalIndex(v)))
            return header->logicalIndex(v);
    return -1;
}

// Shows the columns of `shown` in their order under their captions, each as wide as it needs;
// `logicalOf` gives a column's place in the model (below 0: the model has none).
template <typename LogicalOf>
void setupColumns(DataGrid *grid, QAbstractItemModel *model, const QList<ColumnSetup> &shown, LogicalOf logicalOf)
{
    QHeaderView *header = grid->horizontalHeader();
    for (int c = 0; c < model->columnCount(); ++c)
        grid->setColumnHidden(c, true);
    const QFontMetrics fm = grid->fontMetrics();
    const QFontMetrics headerFm = header->fontMetrics();
    QVariantList fixed;
    for (int i = 0; i < shown.size(); ++i) {
        const ColumnSetup &s = shown[i];
        const int logical = logicalOf(s.name);
        if (logical < 0)
            continue;
        model->setHeaderData(logical, Qt::Horizontal, s.caption);
        grid->setColumnHidden(logical, false);
        header->moveSection(header->visualIndex(logical), i);
        // A width in pixels is the Chinese window's; an English caption may need more (the
        // header's own margins, not the 12 pixels a column fitted to its caption gets).
        int width = s.pixels > 0 ? qMax(s.pixels, headerFm.horizontalAdvance(s.caption) + 6) : 0;
        if (width > 0)
            fixed << logical;
        if (i == shown.size() - 1) {
            // The last column stretches over the room left; where there is none it keeps to its
            // caption rather than reaching out of sight.
            width = captionWidth(header, s.caption);
        } else if (width <= 0) {
            // A column without its own width is a boolean: wide enough for "False".
            const int chars = s.chars > 0 ? s.chars : 5;
            width = qMax(fm.averageCharWidth() * chars + 8, headerFm.horizontalAdvance(s.caption) + 12);
        }
        grid->setColumnWidth(logical, width);
    }
    // Columns of a width in pixels keep it when the columns are fitted.
    grid->setProperty(kFixedColumns, fixed);
}

// The editors of text columns stop where the store's CHECKs would refuse.
void limitText(DataGrid *grid, StoreTableModel *model, StoreTable table)
{
    for (const StoreColumn &c : StoreColumns(table)) {
        if (c.kind != ColumnKind::Text)
            continue;
        const int column = model->fieldIndex(QString::fromLatin1(c.name));
        // Null when the column has no delegate of its own; the grid-wide one then takes the limit.
        // That one serves several columns, so limits are set per column. The lookup needs the new
        // delegates in place, hence the call at the end of each setup.
        QAbstractItemDelegate *d = grid->itemDelegateForColumn(column);
        if (auto *delegate = qobject_cast<GridDelegate *>(d ? d : grid->itemDelegate()))
            delegate->setMaxLength(column, c.maxChars);
    }
}

// The editors of a store opened before: they go once the new ones are set.
struct OldDelegates {
    QList<GridDelegate *> delegates;
    // Lists the delegates the grid has at this moment, those of classes derived from GridDelegate
    // included.
    explicit OldDelegates(DataGrid *grid) : delegates(grid->findChildren<GridDelegate *>(Qt::FindDirectChildrenOnly)) {}
    // The view does not take ownership of delegates set on it, so without this each further setup
    // would leave a set behind for as long as the grid lives.
    ~OldDelegates() { qDeleteAll(delegates); }
};

} // namespace

void SetupTableColumns(DataGrid *grid, StoreTableModel *model, GridDataSet *dataSet)
{
    // Must come before any `new GridDelegate(grid)`: taken later, the list would hold the new
    // editor too and delete it on return.
    const OldDelegates old(grid);
    setupColumns(grid, model, shownColumns(StoreTable::Tables),
                 [model](const char *name) { return model->fieldIndex(QString::fromLatin1(name)); });
    auto *text = new GridDelegate(grid);
    grid->setItemDelegate(text);
    // Queued, so stateChanged goes out from the event loop, after the delegate's own call has
    // returned, and not in the middle of opening or closing an editor.
    QObject::connect(text, &GridDelegate::editorOpened, dataSet, &GridDataSet::stateChanged, Qt::QueuedConnection);
    QObject::connect(text, &GridDelegate::editorClosed, dataSet, &GridDataSet::stateChanged, Qt::QueuedConnection);
    limitText(grid, model, StoreTable::Tables);
}

void SetupFieldColumns(DataGrid *grid, StoreTableModel *model, GridDataSet *dataSet)
{
    const OldDelegates old(grid);
    setupColumns(grid, model, shownColumns(StoreTable::Fields),
                 [model](const char *name) { return model->fieldIndex(QString::fromLatin1(name)); });

    QList<GridDelegate *> delegates;
    auto *text = new GridDelegate(grid);
    grid->setItemDelegate(text);
    delegates << text;
    auto column = [model](const char *name) { return model->fieldIndex(QString::fromLatin1(name)); };
    // Integers and flags take the editor of their kind; of the texts, two have a pick list.
    const QList<ColumnSetup> shown = shownColumns(StoreTable::Fields);
    for (const StoreColumn &c : StoreColumns(StoreTable::Fields)) {
        const bool isShown = std::any_of(shown.begin(), shown.end(), [&](const ColumnSetup &s) { return qstrcmp(s.name, c.name) == 0; });
        if (!isShown || (c.kind != ColumnKind::Int32 && c.kind != ColumnKind::Flag))
            continue;
        GridDelegate *d = c.kind == ColumnKind::Int32 ? static_cast<GridDelegate *>(new IntegerDelegate(grid)) : new FlagDelegate(grid);
        grid->setItemDelegateForColumn(column(c.name), d);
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
    for (GridDelegate *d : delegates) {
        QObject::connect(d, &GridDelegate::editorOpened, dataSet, &GridDataSet::stateChanged, Qt::QueuedConnection);
        QObject::connect(d, &GridDelegate::editorClosed, dataSet, &GridDataSet::stateChanged, Qt::QueuedConnection);
    }
    limitText(grid, model, StoreTable::Fields);
}

void ShowCaptionsOnly(DataGrid *grid, StoreTable table)
{
    DropCaptionsOnly(grid);
    const QList<ColumnSetup> shown = shownColumns(table);
    // The model's columns are made in the order of `shown`, so a column's index in that list is
    // also its logical index.
    auto *model = new QStandardItemModel(0, int(shown.size()), grid);
    model->setObjectName(QLatin1String(kCaptionsOnly));
    grid->setModel(model);
    setupColumns(grid, model, shown, [&shown](const char *name) {
        for (int i = 0; i < shown.size(); ++i)
            if (qstrcmp(shown[i].name, name) == 0)
                return i;
        return -1;
    });
}

void DropCaptionsOnly(DataGrid *grid)
{
    if (auto *model = grid->findChild<QStandardItemModel *>(QLatin1String(kCaptionsOnly), Qt::FindDirectChildrenOnly)) {
        // The grid lets go of the model before it is deleted. If another model has been set
        // meanwhile, that one stays.
        if (grid->model() == model)
            grid->setModel(nullptr);
        delete model;
    }
}

QString ColumnCaption(StoreTable table, const char *column)
{
    // Compares the text of the names, not the pointers, and with regard to case.
    for (const ColumnSetup &s : shownColumns(table))
        if (qstrcmp(s.name, column) == 0)
            return s.caption;
    return QString::fromLatin1(column);
}

// The widths of a grid's shown columns by column name: stays right when columns change. The
// last column is the room left, not a width of its own: it is not kept.
QVariantMap ColumnWidths(const DataGrid *grid, const StoreTableModel *model)
{
    QVariantMap widths;
    const int last = lastShownColumn(grid);
    for (int c = 0; c < model->columnCount(); ++c)
        if (!grid->isColumnHidden(c) && c != last)
            widths.insert(model->record().fieldName(c), grid->columnWidth(c));
    return widths;
}

void SetColumnWidths(DataGrid *grid, const StoreTableModel *model, const QVariantMap &widths)
{
    const int last = lastShownColumn(grid);
    for (auto it = widths.begin(); it != widths.end(); ++it) {
        const int c = model->fieldIndex(it.key());
        const int width = it.value().toInt();
        // A width kept by an older run for the last column is ignored: it is the room left.
        if (c >= 0 && !grid->isColumnHidden(c) && c != last && width > 0)
            grid->setColumnWidth(c, width);
    }
}

void FitColumns(DataGrid *grid, const StoreTableModel *model)
{
    QHeaderView *header = grid->horizontalHeader();
    const int last = lastShownColumn(grid);
    if (last < 0)
        return;
    const int room = grid->viewport()->width() - captionWidth(header, model->headerData(last, Qt::Horizontal).toString());
    const QVariantList fixed = grid->property(kFixedColumns).toList();
    QList<int> columns;
    int total = 0, spare = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c) || c == last)
            continue;
        if (fixed.contains(c)) {
            total += grid->columnWidth(c);
            continue;
        }
        columns << c;
        total += grid->columnWidth(c);
        spare += qMax(0, grid->columnWidth(c) - captionWidth(header, model->headerData(c, Qt::Horizontal).toString()));
    }
    const int over = total - room;
    if (over <= 0 || spare <= 0)
        return;
    // Each column gives up its share of what is too much, from what it has beyond its caption.
    const double part = qMin(1.0, double(over) / spare);
    for (const int c : std::as_const(columns)) {
        const int floor = captionWidth(header, model->headerData(c, Qt::Horizontal).toString());
        const int above = qMax(0, grid->columnWidth(c) - floor);
        grid->setColumnWidth(c, grid->columnWidth(c) - int(std::ceil(above * part)));
    }
}

void FitColumnToTexts(DataGrid *grid, const StoreTableModel *model, const char *column, int maxChars)
{
    const int c = model->fieldIndex(QString::fromLatin1(column));
    if (c < 0 || grid->isColumnHidden(c))
        return;
    const QFontMetrics fm = grid->fontMetrics();
    int widest = captionWidth(grid->horizontalHeader(), model->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < model->rowCount(); ++r)
        widest = qMax(widest, fm.horizontalAdvance(model->index(r, c).data().toString()) + 12);
    widest = qMin(widest, fm.averageCharWidth() * maxChars + 12);
    if (grid->columnWidth(c) >= widest)
        return;
    grid->setColumnWidth(c, widest);
    // Fitting the columns into the grid leaves it the width its texts need.
    QVariantList fixed = grid->property(kFixedColumns).toList();
    if (!fixed.contains(c))
        grid->setProperty(kFixedColumns, fixed << c);
}

} // namespace orvane
