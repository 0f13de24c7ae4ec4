// The store's part of the main window: opening another store or a new one, the state without a
// store, a store that may not be changed, and the stores opened last.
#include "main_window.h"

#include "dataset.h"
#include "findings_panel.h"
#include "grid.h"
#include "grid_columns.h"
#include "pane_status.h"
#include "settings.h"

#include "store/store.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

namespace orvane {

namespace {

const int kRecentStores = 5;
// The widest the 表名 column grows to show its names; a longer one is elided in the middle.
const int kTableNameChars = 24;
const QString kRecentKey = QStringLiteral("stores/recent");

QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

} // namespace

QStringList MainWindow::recentStores()
{
    QStringList recent = WindowSettings().value(kRecentKey).toStringList();
    recent.removeAll(QString());
    return recent.mid(0, kRecentStores);
}

QString MainWindow::startStore()
{
    const QStringList recent = recentStores();
    if (!recent.isEmpty() && QFileInfo(recent.first()).isFile())
        return recent.first();
    return DefaultStorePath();
}

void MainWindow::rememberStore(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList recent = recentStores();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    WindowSettings().setValue(kRecentKey, recent.mid(0, kRecentStores));
    fillStoreMenu();
}

// Right of the field grid's navigator, under import and export: the store menu.
QWidget *MainWindow::buildStoreButton(QWidget *parent)
{
    m_storeButton = new QToolButton(parent);
    m_storeButton->setObjectName(QStringLiteral("storeButton"));
    m_storeButton->setText(tr("元数据文件"));
    m_storeButton->setPopupMode(QToolButton::InstantPopup);
    m_storeButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_storeMenu = new QMenu(m_storeButton);
    m_storeMenu->setObjectName(QStringLiteral("storeMenu"));
    m_storeButton->setMenu(m_storeMenu);
    // The keys work from anywhere in the window, so the actions belong to the window too.
    auto *open = new QAction(tr("打开元数据文件…"), this);
    open->setObjectName(QStringLiteral("openStore"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    open->setShortcutContext(Qt::WindowShortcut);
    connect(open, &QAction::triggered, this, &MainWindow::openStoreFile);
    auto *create = new QAction(tr("新建元数据文件…"), this);
    create->setObjectName(QStringLiteral("newStore"));
    create->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    create->setShortcutContext(Qt::WindowShortcut);
    connect(create, &QAction::triggered, this, &MainWindow::newStoreFile);
    addAction(open);
    addAction(create);
    fillStoreMenu();
    return m_storeButton;
}

void MainWindow::fillStoreMenu()
{
    if (!m_storeMenu)
        return;
    m_storeMenu->clear();
    m_storeMenu->addAction(findChild<QAction *>(QStringLiteral("openStore"), Qt::FindDirectChildrenOnly));
    m_storeMenu->addAction(findChild<QAction *>(QStringLiteral("newStore"), Qt::FindDirectChildrenOnly));
    const QStringList recent = recentStores();
    if (recent.isEmpty())
        return;
    m_storeMenu->addSection(tr("最近打开的元数据文件"));
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        // The number is the key; a path's own & would be one too.
        QAction *a = m_storeMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QString(shown(path)).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        a->setObjectName(QStringLiteral("recentStore%1").arg(i + 1));
        a->setData(path);
        connect(a, &QAction::triggered, this, [this, path] { switchStore(path); });
    }
}

void MainWindow::openStore(const QString &storePath, bool createMissing)
{
    m_storePath = storePath;
    m_readOnly.clear();
    m_readOnlyDetails.clear();
    try {
        // A first start has no store yet: it gets the schema and the example table.
        if (createMissing && !QFileInfo::exists(storePath))
            m_store = Store::create(storePath, true);
        else
            m_store = Store::open(storePath);
        // The grids read the store through Qt, whose reads end quietly at a damaged page:
        // a damaged store is found before anything is shown or edited.
        m_store->checkIntegrity();
    } catch (const StoreError &e) {
        m_store.reset();
        m_storeError = e.message();
        ShowCaptionsOnly(m_tableGrid, StoreTable::Tables);
        ShowCaptionsOnly(m_fieldGrid, StoreTable::Fields);
        showStoreState();
        showError(tr("无法打开元数据文件 %1。").arg(shown(storePath)), e.message());
        return;
    }
    m_storeError.clear();
    // Said at once, not at the first edit: what keeps this store from being changed.
    const StoreAccess access = m_store->access();
    switch (access.limit) {
    case StoreAccess::Limit::None:
        break;
    case StoreAccess::Limit::FileReadOnly:
        m_readOnly = tr("元数据文件是只读的");
        break;
    case StoreAccess::Limit::FolderReadOnly:
        m_readOnly = tr("它所在的文件夹不可写：SQLite 需要在那里写日志文件");
        break;
    case StoreAccess::Limit::RowChangers:
        m_readOnly = tr("元数据文件里有会在背后改动行的触发器");
        break;
    }
    m_readOnlyDetails = access.reason;
    DropCaptionsOnly(m_tableGrid);
    DropCaptionsOnly(m_fieldGrid);
    setupTableGrid();
    setupFieldGrid();
    m_tables->setReadOnly(m_readOnly);
    m_fields->setReadOnly(m_readOnly);
    restoreColumnWidths();
    m_tables->reselect(0);
    fitTableNames();
    followCurrentTable();
    m_findings->clear();
    rememberStore(storePath);
    showStoreState();
    m_statusBar->showMessage(tr("%1：%n 个表", nullptr, m_tables->rowCount()).arg(QFileInfo(storePath).fileName()));
}

void MainWindow::closeStore()
{
    if (!m_store)
        return;
    saveColumnWidths();
    // Out of m_store first: what the data sets say while they let go reaches no store.
    const std::unique_ptr<Store> closing = std::move(m_store);
    m_tables->detach();
    m_fields->detach();
    // The models use the store's connection: they go before the store closes it.
    delete m_tableModel;
    delete m_fieldModel;
    m_tableModel = nullptr;
    m_fieldModel = nullptr;
    m_fieldTableId = -1;
    m_fieldFilterSet = false;
    m_copyId = -1;
    m_copyHint.clear();
    // What the panes and the list said was about the other store.
    m_paneStatus->clear();
    m_findings->clear();
    m_statusBar->clearMessage();
}

bool MainWindow::leaveStore()
{
    if (!m_store || postEdits())
        return true;
    if (!confirm(tr("正在编辑的行无法保存。放弃它，换一个元数据文件吗？")))
        return false;
    m_tables->cancel();
    m_fields->cancel();
    return true;
}

bool MainWindow::switchStore(const QString &path)
{
    if (!leaveStore())
        return false;
    closeStore();
    openStore(path, false);
    return true;
}

void MainWindow::openStoreFile()
{
    const QString start = m_storePath.isEmpty() ? QString() : QFileInfo(m_storePath).absolutePath();
    const QString path = QFileDialog::getOpenFileName(this, tr("打开元数据文件"), start,
                                                      tr("元数据文件 (*.mdb);;所有文件 (*)"));
    if (!path.isEmpty())
        switchStore(path);
}

void MainWindow::newStoreFile()
{
    QFileDialog dialog(this, tr("新建元数据文件"),
                       m_storePath.isEmpty() ? QString() : QFileInfo(m_storePath).absolutePath(),
                       tr("元数据文件 (*.mdb);;所有文件 (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("mdb"));
    // A file that is there is never replaced: the store says so below instead of a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    if (!leaveStore())
        return;
    try {
        // What `orvane-gen init` makes: the schema and its stamp, no table.
        Store::create(path);
    } catch (const StoreError &e) {
        const QString message = QFileInfo::exists(path)
                                    ? tr("没有新建元数据文件：%1 已经存在，它没有被覆盖。").arg(shown(path))
                                    : tr("无法新建元数据文件 %1。").arg(shown(path));
        showError(message, e.message());
        return;
    }
    closeStore();
    openStore(path, false);
}

bool MainWindow::requireWritable()
{
    if (m_readOnly.isEmpty())
        return true;
    showError(tr("只读：%1。这个元数据文件不能修改。").arg(m_readOnly), m_readOnlyDetails);
    return false;
}

namespace {

// Why a store could not be opened, in the window's words, from the store's own message.
QString openFailure(const QString &message)
{
    struct Case {
        const char *storeWords;
        const char *reason;
    };
    static const Case cases[] = {
        {": no such store file", QT_TRANSLATE_NOOP("orvane::MainWindow", "文件不存在")},
        {": not a file", QT_TRANSLATE_NOOP("orvane::MainWindow", "它不是一个文件")},
        {"not an Orvane store", QT_TRANSLATE_NOOP("orvane::MainWindow", "它不是 Orvane 的元数据文件")},
        {"made by a newer Orvane", QT_TRANSLATE_NOOP("orvane::MainWindow", "它是更新版本的 Orvane 做的")},
        {"the store is damaged", QT_TRANSLATE_NOOP("orvane::MainWindow", "文件已损坏")},
        {"is locked by another program", QT_TRANSLATE_NOOP("orvane::MainWindow", "另一个程序正在使用它")},
        {"read-only", QT_TRANSLATE_NOOP("orvane::MainWindow", "打开它需要写入，而它是只读的")},
    };
    for (const Case &c : cases)
        if (message.contains(QLatin1String(c.storeWords)))
            return MainWindow::tr(c.reason);
    return MainWindow::tr("无法读取它");
}

} // namespace

// The title and the status bar say what the user may do with the store open, or why none is.
void MainWindow::showStoreState()
{
    const bool readOnly = m_store && !m_readOnly.isEmpty();
    // The file's name says which store the window edits; the whole path is in the store menu's tooltip.
    const QString file = QFileInfo(m_storePath).fileName();
    if (!m_store)
        setWindowTitle(QStringLiteral("Orvane"));
    else
        setWindowTitle(QStringLiteral("Orvane — %1").arg(readOnly ? tr("%1（只读）").arg(file) : file));
    if (!m_store) {
        const QString reason = openFailure(m_storeError);
        m_storeState->setText(tr("没有打开元数据文件：%1").arg(reason));
        m_storeState->setToolTip(m_storeError);
        m_findings->showNoStore(tr("无法打开 %1：%2。请打开另一个元数据文件，或者新建一个。").arg(shown(m_storePath), reason),
                                m_storeError);
    } else if (readOnly) {
        m_storeState->setText(tr("只读：%1").arg(m_readOnly));
        m_storeState->setToolTip(m_readOnlyDetails);
    } else {
        m_storeState->clear();
        m_storeState->setToolTip(QString());
    }
    m_storeState->setVisible(!m_storeState->text().isEmpty());
    m_storeButton->setToolTip(m_store ? tr("元数据文件：%1").arg(shown(m_storePath)) : tr("没有打开元数据文件"));
    // What needs a store is off without one, and what changes it is off on a read-only one;
    // the tooltips say why.
    const struct {
        QPushButton *button;
        QString tip;
        bool changesStore;
    } commands[] = {
        {m_generateButton, tr("为当前表生成代码 (Ctrl+Return, F5)"), false},
        {m_copyButton, tr("复制当前表及它的全部字段 (Ctrl+D)"), true},
        {m_importButton, tr("从 Oracle 建表脚本（*.sql）读入表的定义，先预览再导入 (Ctrl+I)"), true},
        {m_exportButton, tr("把当前表或全部表的八个文件写入一个文件夹 (Ctrl+E)"), false},
    };
    for (const auto &c : commands) {
        QString tip = c.tip;
        if (!m_store)
            tip = tr("%1\n没有打开元数据文件：请打开一个 (Ctrl+O)，或者新建一个 (Ctrl+N)。").arg(c.tip);
        else if (readOnly && c.changesStore)
            tip = tr("%1\n只读：%2").arg(c.tip, m_readOnly);
        c.button->setEnabled(tip == c.tip);
        c.button->setToolTip(tip);
    }
}

void MainWindow::fitTableNames() { FitColumnToTexts(m_tableGrid, m_tableModel, "TableName", kTableNameChars); }

void MainWindow::saveColumnWidths() const
{
    QSettings s = WindowSettings();
    // Without a store the grids have no columns: the widths of the last run stay.
    if (m_tableModel)
        s.setValue(QStringLiteral("grids/tables"), ColumnWidths(m_tableGrid, m_tableModel));
    if (m_fieldModel)
        s.setValue(QStringLiteral("grids/fields"), ColumnWidths(m_fieldGrid, m_fieldModel));
}

void MainWindow::restoreColumnWidths()
{
    const QSettings s = WindowSettings();
    if (m_tableModel)
        SetColumnWidths(m_tableGrid, m_tableModel, s.value(QStringLiteral("grids/tables")).toMap());
    if (m_fieldModel)
        SetColumnWidths(m_fieldGrid, m_fieldModel, s.value(QStringLiteral("grids/fields")).toMap());
}

} // namespace orvane
