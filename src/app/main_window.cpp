#include "main_window.h"

#include <QCloseEvent>

#include "box_titles.h"
#include "code_pane.h"
#include "code_tabs.h"
#include "dataset.h"
#include "export_dialog.h"
#include "findings_panel.h"
#include "grid_columns.h"
#include "import_dialog.h"
#include "grid.h"
#include "navigator.h"
#include "pane_status.h"
#include "settings.h"
#include "shown_name.h"
#include "template_bar.h"
#include "translation.h"

#include "check/check.h"
#include "run/run.h"
#include "model/templates.h"
#include "model/editing.h"
#include "store/store.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace orvane {

namespace {

// The banner: a page shipped inside the program. It loads nothing from the network and
// hands its links to the user's browser.
class BannerBrowser : public QTextBrowser {
public:
    explicit BannerBrowser(QWidget *parent) : QTextBrowser(parent)
    {
        setOpenLinks(false);
        setOpenExternalLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl &url) { QDesktopServices::openUrl(url); });
    }

    QVariant loadResource(int type, const QUrl &name) override
    {
        if (name.scheme() == QLatin1String("qrc") || name.isRelative())
            return QTextBrowser::loadResource(type, name);
        return QVariant();
    }
};

} // namespace

MainWindow::MainWindow(const QString &storePath, QWidget *parent) : QWidget(parent)
{
    FitMessageBoxTitles();
    buildLayout();
    addShortcuts();
    openStore(storePath, true);
    restoreState();
}

MainWindow::~MainWindow()
{
    // The models use the store's connection: they go before the store closes it.
    m_tableGrid->setModel(nullptr);
    m_fieldGrid->setModel(nullptr);
    delete m_tableModel;
    delete m_fieldModel;
}

// Tabs on top (the grids, then the output panes, then the template panes), the banner below.
// Every text of the window is in its language; the tab names are the same in both.
void MainWindow::buildLayout()
{
    setObjectName(QStringLiteral("Form1"));
    // The title names the store once one is open (showStoreState).
    setWindowTitle(QStringLiteral("Orvane"));
    resize(763, 578);
    move(192, 109);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    outer->addWidget(m_tabs, 1);
    m_tabs->addTab(buildMainTab(), QStringLiteral("Main"));
    AddOutputTabs(m_tabs, m_panes);
    AddTemplateTabs(m_tabs, m_panes);
    m_tabs->setCurrentIndex(0);
    // A tab chosen by a click leaves the keyboard where it was, maybe on a page now hidden: a
    // code pane's tab gives it to its pane, so that its keys (Ctrl+F, F3) work at once.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget *page = m_tabs->widget(index);
        QWidget *focus = QApplication::focusWidget();
        if (!page || (focus && page->isAncestorOf(focus)))
            return;
        if (auto *pane = page->findChild<CodePane *>())
            pane->setFocus(Qt::TabFocusReason);
    });

    m_banner = new BannerBrowser(this);
    m_banner->setObjectName(QStringLiteral("CppWebBrowser1"));
    m_banner->setFixedHeight(80);
    outer->addWidget(m_banner);
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    outer->addWidget(m_statusBar);
    // The copy's hint follows the copy until another message takes its place: then it is done.
    connect(m_statusBar, &QStatusBar::messageChanged, this, [this](const QString &message) {
        if (m_copyId >= 0 && message != m_copyHint) {
            m_copyId = -1;
            m_copyHint.clear();
        }
    });
    // What the store allows, kept on the left of the panes' word: read-only, or no store.
    m_storeState = new QLabel(m_statusBar);
    m_storeState->setObjectName(QStringLiteral("storeState"));
    m_storeState->setContentsMargins(4, 0, 8, 0);
    m_storeState->hide();
    m_statusBar->addPermanentWidget(m_storeState);

    buildDataSets();
}

// The first tab: the command strip on top, the two grids side by side below.
QWidget *MainWindow::buildMainTab()
{
    auto *page = new QWidget(m_tabs);
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildCommandStrip(page));
    // The check's findings under the grids, in a splitter of their own.
    m_findingsSplitter = new QSplitter(Qt::Vertical, page);
    m_findingsSplitter->setObjectName(QStringLiteral("findingsSplitter"));
    m_findingsSplitter->setChildrenCollapsible(false);
    m_findingsSplitter->addWidget(buildGrids(m_findingsSplitter));
    m_findings = new FindingsPanel(m_findingsSplitter);
    m_findingsSplitter->addWidget(m_findings);
    m_findingsSplitter->setStretchFactor(0, 1);
    m_findingsSplitter->setStretchFactor(1, 0);
    m_findingsSplitter->setSizes({280, 96});
    layout->addWidget(m_findingsSplitter, 1);
    connect(m_findings, &FindingsPanel::checkRequested, this, &MainWindow::checkCurrentTable);
    connect(m_findings, &FindingsPanel::findingChosen, this, &MainWindow::goToFinding);
    connect(m_findings, &FindingsPanel::openRequested, this, &MainWindow::openStoreFile);
    connect(m_findings, &FindingsPanel::newRequested, this, &MainWindow::newStoreFile);
    return page;
}

// Buttons, their hints and the two navigators, placed by pixel as the window always had them.
QWidget *MainWindow::buildCommandStrip(QWidget *parent)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("Panel1"));
    strip->setFixedHeight(73);
    m_generateButton = new QPushButton(tr("产生代码"), strip);
    m_generateButton->setObjectName(QStringLiteral("Button1"));
    m_generateButton->setGeometry(16, 8, 75, 25);
    m_copyButton = new QPushButton(tr("copy"), strip);
    m_copyButton->setObjectName(QStringLiteral("Button2"));
    m_copyButton->setGeometry(104, 8, 75, 25);
    // Import and export, the buttons the window added, sit right of copy and its hints.
    m_importButton = new QPushButton(tr("导入…"), strip);
    m_importButton->setObjectName(QStringLiteral("importButton"));
    m_importButton->setToolTip(tr("从 Oracle 建表脚本（*.sql）读入表的定义，先预览再导入 (Ctrl+I)"));
    m_importButton->setGeometry(560, 8, 75, 25);
    m_exportButton = new QPushButton(tr("导出…"), strip);
    m_exportButton->setObjectName(QStringLiteral("exportButton"));
    m_exportButton->setToolTip(tr("把当前表或全部表的八个文件写入一个文件夹 (Ctrl+E)"));
    m_exportButton->setGeometry(643, 8, 75, 25);
    auto *generateHint = new QLabel(tr("选中一个表，按“产生代码”，生成的代码在各页中"), strip);
    generateHint->setObjectName(QStringLiteral("Label1"));
    generateHint->move(190, 8);
    auto *copyHint = new QLabel(tr("copy：复制当前表及它的全部字段"), strip);
    copyHint->setObjectName(QStringLiteral("Label2"));
    copyHint->move(192, 24);
    m_tableNavigator = new RecordNavigator(strip);
    m_tableNavigator->setObjectName(QStringLiteral("DBNavigator1"));
    m_tableNavigator->setGeometry(8, 40, 240, 25);
    m_fieldNavigator = new RecordNavigator(strip);
    m_fieldNavigator->setObjectName(QStringLiteral("DBNavigator2"));
    m_fieldNavigator->setGeometry(304, 40, 240, 25);
    buildStoreButton(strip)->setGeometry(560, 40, 158, 25);
    m_generateButton->setToolTip(tr("为当前表生成代码 (Ctrl+Return, F5)"));
    m_copyButton->setToolTip(tr("复制当前表及它的全部字段 (Ctrl+D)"));
    connect(m_generateButton, &QPushButton::clicked, this, &MainWindow::generate);
    connect(m_copyButton, &QPushButton::clicked, this, &MainWindow::copyTable);
    connect(m_importButton, &QPushButton::clicked, this, &MainWindow::importScripts);
    connect(m_exportButton, &QPushButton::clicked, this, &MainWindow::exportFiles);
    return strip;
}

QSplitter *MainWindow::buildGrids(QWidget *parent)
{
    auto *splitter = m_splitter = new QSplitter(Qt::Horizontal, parent);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setHandleWidth(3);
    splitter->setChildrenCollapsible(false);
    m_tableGrid = new DataGrid(splitter);
    m_tableGrid->setObjectName(QStringLiteral("DBGrid1"));
    // Table names differ at their ends (T_ORDER_ITEM, T_ORDER_LOG): the middle gives way.
    m_tableGrid->setTextElideMode(Qt::ElideMiddle);
    m_fieldGrid = new DataGrid(splitter);
    m_fieldGrid->setObjectName(QStringLiteral("DBGrid2"));
    for (DataGrid *grid : {m_tableGrid, m_fieldGrid}) {
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setSelectionBehavior(QAbstractItemView::SelectItems);
        grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                              | QAbstractItemView::AnyKeyPressed);
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
        // The last column takes the room left; a double click on a border fits a column to
        // its contents (QTableView's own handler).
        grid->horizontalHeader()->setStretchLastSection(true);
    }
    splitter->addWidget(m_tableGrid);
    splitter->addWidget(m_fieldGrid);
    // Both grids grow with the window, the field grid (more columns) by more.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({336, 763 - 336 - 3});
    return splitter;
}


// The data sets behind the grids; they stay closed until a store is open.
void MainWindow::buildDataSets()
{
    m_tables = new GridDataSet(m_tableGrid, this);
    m_fields = new GridDataSet(m_fieldGrid, this);
    for (GridDataSet *ds : {m_tables, m_fields}) {
        ds->showError = [this](const QString &m, const QString &d) { showError(m, d); };
        ds->confirm = [this](const QString &q) { return confirm(q); };
        ds->reportNoStore = [this] { requireStore(); };
    }
    m_tableNavigator->setDataSet(m_tables);
    m_fieldNavigator->setDataSet(m_fields);
    // Every store, delete or re-read may change the table the panes were generated from. A data
    // set says stateChanged after each of them and after every move, so that is the one signal.
    m_paneStatus = new PaneStatus(m_statusBar, this);
    for (GridDataSet *ds : {m_tables, m_fields}) {
        connect(ds, &GridDataSet::stateChanged, this, [this] {
            if (!m_store)
                return;
            m_paneStatus->check(*m_store);
            forgetStaleNotes();
        });
    }
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The banner loads once the window is first shown.
    if (!m_bannerLoaded) {
        m_bannerLoaded = true;
        m_banner->setSource(QUrl(EnglishWindow() ? QStringLiteral("qrc:/banner/banner_en.html")
                                                 : QStringLiteral("qrc:/banner/banner.html")));
        // On a first start the table grid's columns fit the room the grid has.
        if (m_tableModel && !WindowSettings().contains(QStringLiteral("grids/tables")))
            FitColumns(m_tableGrid, m_tableModel);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_store && !postEdits() && !confirm(tr("正在编辑的行无法保存。关闭并放弃它吗？"))) {
        event->ignore();
        return;
    }
    if (!SaveEditedTemplates(this, m_panes.bars)) {
        event->ignore();
        return;
    }
    saveState();
    QWidget::closeEvent(event);
}

void MainWindow::setupTableGrid()
{
    m_tableModel = new StoreTableModel(*m_store, StoreTable::Tables, this);
    m_tables->attach(m_store.get(), m_tableModel, QStringLiteral("TableID"),
                     {.deleteStored = [this](qint64 key) { return deleteTableRow(key); },
                      .deletePrompt = [this](int row) { return deleteTablePrompt(row); }});
    SetupTableColumns(m_tableGrid, m_tableModel, m_tables);
    connect(m_tables, &GridDataSet::currentRowChanged, this, &MainWindow::followCurrentTable, Qt::UniqueConnection);
}

void MainWindow::setupFieldGrid()
{
    m_fieldModel = new StoreTableModel(*m_store, StoreTable::Fields, this);
    // Nothing shown until the field grid follows the first table row.
    m_fieldModel->setFilter(Store::fieldRowsFilter(-1));
    m_fields->attach(m_store.get(), m_fieldModel, QStringLiteral("ID"),
                     {.beforePost = [this](int row, QString *error) { return completeFieldRow(row, error); },
                      .beforeInsert = [this](QString *error) { return fieldTableStored(error); },
                      .deleteStored = [this](qint64 id) { return deleteFieldRow(id); },
                      .deletePrompt = [this](int row) { return deleteFieldPrompt(row); },
                      // At the end, so that an empty 序号 becomes the next number; 序号 fills
                      // itself, the field name is what the user types first.
                      .insertAtEnd = true,
                      .insertColumn = QStringLiteral("FieldName")});
    SetupFieldColumns(m_fieldGrid, m_fieldModel, m_fields);
}

bool MainWindow::deleteTableRow(qint64 tableId)
{
    // The field rows in editing belong to this table: store them or stop.
    if (!m_fields->post())
        return false;
    try {
        m_store->deleteTable(tableId);
    } catch (const StoreError &e) {
        showError(tr("表没有删除。"), e.message());
        return false;
    }
    return true;
}

bool MainWindow::fieldTableStored(QString *error) const
{
    if (m_fieldTableId >= 0)
        return true;
    *error = tr("当前的表还没有保存（或者没有当前的表）：请先保存一个表，再为它添加字段。");
    return false;
}

bool MainWindow::completeFieldRow(int row, QString *error)
{
    if (!fieldTableStored(error))
        return false;
    // An empty or 0 Seq takes the record number; the row belongs to the table the field grid
    // shows, which is the current table row.
    const int seq = m_fieldModel->fieldIndex(QStringLiteral("Seq"));
    const int tableId = m_fieldModel->fieldIndex(QStringLiteral("TableID"));
    const QVariant oldSeq = m_fieldModel->data(m_fieldModel->index(row, seq), Qt::EditRole);
    const QVariant newSeq = SeqToStore(oldSeq, row + 1);
    if (newSeq != oldSeq || oldSeq.isNull())
        m_fieldModel->setData(m_fieldModel->index(row, seq), newSeq, Qt::EditRole);
    m_fieldModel->setData(m_fieldModel->index(row, tableId), QVariant(qlonglong(m_fieldTableId)), Qt::EditRole);
    return true;
}

bool MainWindow::deleteFieldRow(qint64 id)
{
    try {
        m_store->deleteField(id);
    } catch (const StoreError &e) {
        showError(tr("字段没有删除。"), e.message());
        return false;
    }
    return true;
}

void MainWindow::followCurrentTable()
{
    if (!m_store)
        return;
    const qint64 id = m_tables->key(m_tables->currentRow());
    if (m_fieldFilterSet && id == m_fieldTableId)
        return;
    // Re-filtering drops cached edits: the field row in editing is stored for its own table first.
    if (m_fields->isEditing() && !m_fields->post()) {
        const int back = m_tables->rowOfKey(m_fieldTableId);
        if (back >= 0)
            m_tables->setCurrent(back);
        return;
    }
    m_fieldTableId = id;
    m_fieldFilterSet = true;
    m_fieldModel->setFilter(Store::fieldRowsFilter(id));
    m_fields->reselect(0);
}

bool MainWindow::postEdits()
{
    if (!m_tables->post())
        return false;
    followCurrentTable();
    return m_fields->post();
}

bool MainWindow::requireStore()
{
    if (m_store)
        return true;
    showError(tr("没有打开元数据文件，所以没有可以显示、编辑或生成的内容。\n"
                 "请打开另一个元数据文件 (Ctrl+O)，或者新建一个 (Ctrl+N)。"),
              m_storeError);
    return false;
}

QString MainWindow::deleteTablePrompt(int row) const
{
    QString name = m_tables->value(row, QStringLiteral("TableName")).toString();
    const qint64 id = m_tables->key(row);
    int fields = 0;
    if (id >= 0) {
        try {
            fields = int(m_store->fields(id, FieldSet::AllFields).size());
            // A copy shares its table name: the question tells which one goes.
            if (const std::optional<TableRow> table = m_store->table(id); table && !name.isEmpty())
                name = DistinctName(*table, m_store->tables());
        } catch (const StoreError &) {
            // Counted from the grid instead when the store cannot say.
            fields = id == m_fieldTableId ? m_fields->rowCount() : 0;
        }
    }
    const QString table = name.isEmpty() ? tr("删除这个没有表名的表吗？") : tr("删除表“%1”吗？").arg(name);
    if (fields == 0)
        return table;
    return table + QLatin1Char('\n') + tr("它的 %n 个字段也会一起删除。", nullptr, fields);
}

QString MainWindow::deleteFieldPrompt(int row) const
{
    const QString name = m_fields->value(row, QStringLiteral("FieldName")).toString();
    return name.isEmpty() ? tr("删除这个没有字段名的字段吗？") : tr("删除字段“%1”吗？").arg(name);
}

CodePane *MainWindow::pane(OutputKind which) const { return m_panes.outputs[static_cast<int>(which)]; }

CodePane *MainWindow::pane(const QString &objectName) const
{
    for (CodePane *p : m_panes.outputs)
        if (p->objectName() == objectName)
            return p;
    for (CodePane *p : {m_panes.importTemplate, m_panes.listHead, m_panes.bottom})
        if (p->objectName() == objectName)
            return p;
    return nullptr;
}

Templates MainWindow::templates() const
{
    return Templates{m_panes.importTemplate->toPlainText(), m_panes.listHead->toPlainText(),
                     m_panes.bottom->toPlainText()};
}

void MainWindow::exportFiles()
{
    if (!requireStore() || !postEdits())
        return;
    const qint64 view = ExportFromWindow(this, *m_store, m_tables->key(m_tables->currentRow()), templates());
    if (view < 0)
        return;
    // The user chose to see the errors instead: their table becomes current with its findings.
    const int row = m_tables->rowOfKey(view);
    if (row >= 0 && m_tables->moveTo(row))
        checkCurrentTable();
}

void MainWindow::importScripts()
{
    if (!requireStore() || !requireWritable() || !postEdits())
        return;
    const QList<qint64> ids = ImportFromWindow(this, *m_store);
    if (ids.isEmpty())
        return;
    // The grids show the new tables, the first of them current; a table whose field rows the
    // import replaced may be the current one already, so the field grid reads again too.
    m_tables->reselect(0);
    const int row = m_tables->rowOfKey(ids.first());
    if (row >= 0)
        m_tables->setCurrent(row);
    m_fields->reselect(0);
    fitTableNames();
    m_statusBar->showMessage(tr("已导入 %n 个表。", nullptr, int(ids.size())));
    // What the check says of the first of them, before anything is generated from it.
    checkCurrentTable();
}

void MainWindow::copyTable()
{
    if (!requireStore() || !requireWritable() || !postEdits())
        return;
    const qint64 tableId = m_tables->key(m_tables->currentRow());
    if (tableId < 0) {
        showInfo(tr("没有可以复制的当前表。"));
        return;
    }
    qint64 copy = -1;
    try {
        copy = m_store->copyTable(tableId);
    } catch (const StoreError &e) {
        showError(tr("表没有复制。"), e.message());
        return;
    }
    // The source is named as it is told apart from its copy from now on.
    m_copySource = m_tables->value(m_tables->currentRow(), QStringLiteral("TableName")).toString();
    try {
        if (const std::optional<TableRow> source = m_store->table(tableId))
            m_copySource = DistinctName(*source, m_store->tables());
    } catch (const StoreError &) {
        // The grid's name, then.
    }
    // The copy becomes the current row, and its class name is the first thing it needs.
    m_tables->reselect(0);
    const int row = m_tables->rowOfKey(copy);
    if (row < 0)
        return;
    m_tables->setCurrent(row, m_tableModel->fieldIndex(QStringLiteral("ClassName")));
    m_tableGrid->setFocus();
    m_tables->edit();
    m_copyId = copy;
    m_copyHint = copyNeeds(row);
    m_statusBar->showMessage(m_copyHint);
}

void MainWindow::addShortcuts()
{
    // Generate from anywhere in the window; a cell in editing is stored first.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter),
                                     QKeySequence(Qt::Key_F5)}) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &MainWindow::generate);
    }
    // The check, like Generate, from anywhere in the window.
    auto *check = new QShortcut(QKeySequence(Qt::Key_F7), this);
    connect(check, &QShortcut::activated, this, &MainWindow::checkCurrentTable);
    // Import and export close the cycle from the keyboard, from anywhere in the window.
    auto *import = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this);
    connect(import, &QShortcut::activated, this, &MainWindow::importScripts);
    auto *exportFiles = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this);
    connect(exportFiles, &QShortcut::activated, this, &MainWindow::exportFiles);
    // Copy only on the Main tab, where the table it copies is shown.
    auto *copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), m_tabs->widget(0));
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, &MainWindow::copyTable);
}

void MainWindow::restoreState()
{
    const QSettings s = WindowSettings();
    // A first start keeps the size and place set in buildLayout.
    if (s.contains(QStringLiteral("window/geometry")))
        restoreGeometry(s.value(QStringLiteral("window/geometry")).toByteArray());
    if (s.contains(QStringLiteral("window/splitter")))
        m_splitter->restoreState(s.value(QStringLiteral("window/splitter")).toByteArray());
    if (s.contains(QStringLiteral("window/findingsSplitter")))
        m_findingsSplitter->restoreState(s.value(QStringLiteral("window/findingsSplitter")).toByteArray());
    const int tab = s.value(QStringLiteral("window/tab"), 0).toInt();
    if (tab >= 0 && tab < m_tabs->count())
        m_tabs->setCurrentIndex(tab);
}

void MainWindow::saveState() const
{
    QSettings s = WindowSettings();
    s.setValue(QStringLiteral("window/geometry"), saveGeometry());
    s.setValue(QStringLiteral("window/splitter"), m_splitter->saveState());
    s.setValue(QStringLiteral("window/findingsSplitter"), m_findingsSplitter->saveState());
    s.setValue(QStringLiteral("window/tab"), m_tabs->currentIndex());
    saveColumnWidths();
}

void MainWindow::showError(const QString &message, const QString &details)
{
    QMessageBox box(QMessageBox::Critical, windowTitle(), message, QMessageBox::Ok, isVisible() ? this : nullptr);
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
}

void MainWindow::showInfo(const QString &message)
{
    QMessageBox box(QMessageBox::Information, windowTitle(), message, QMessageBox::Ok, isVisible() ? this : nullptr);
    box.exec();
}

bool MainWindow::confirm(const QString &question)
{
    QMessageBox box(QMessageBox::Question, windowTitle(), question, QMessageBox::Ok | QMessageBox::Cancel,
                    isVisible() ? this : nullptr);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

} // namespace orvane
