/*
 * Previews Oracle table scripts and writes what the preview shows into the store. ImportFromWindow
 * asks for the script files and runs the dialog; refresh() then parses them with the current
 * choices into m_preview, and showPreview() draws that result or the lack of one. A change of
 * encoding, replace choice or package leads back to refresh(), so the tree, the warnings and the
 * import button follow a single state. accept() brings the package up to date first, then hands
 * the rows of m_preview to the store in one call.
 */
#include "import_dialog.h"

#include "grid_columns.h"
#include "settings.h"

#include "store/columns.h"
#include "store/store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <iterator>

namespace orvane {

namespace {

// The folder is remembered as soon as files are chosen, the package only after a successful
// import.
const char kFolderKey[] = "import/folder";
const char kPackageKey[] = "import/package";

// The preview's columns after the table line, captioned as in the field grid.
const char *const kPreviewColumns[] = {"Seq",  "FieldName", "FieldType", "Length",  "Scale", "JavaType", "Prim",
                                       "NextPrim", "YNNull", "FKey",   "Default", "CName", "Desca"};

// A field's value in one column as the preview shows it: integers in decimal (empty for NULL),
// flags as the grid shows them.
QString cellText(const FieldRow &f, const char *column)
{
    QString text;
    // WithMember hands the lambda set the member behind the column, and the member's C++ type
    // picks the overload: a length of 20 gives "20", an unset one an empty text, a false flag
    // "False". The column name must be one of the field table's, since its index goes unchecked
    // into the column list.
    WithMember(f, StoreColumns(StoreTable::Fields)[size_t(ColumnIndex(StoreTable::Fields, column))],
               Overloaded{[&](const qint64 &key) { text = QString::number(key); },
                          [&](const std::optional<qint64> &n) { text = n ? QString::number(*n) : QString(); },
                          [&](const bool &flag) { text = flag ? QStringLiteral("True") : QStringLiteral("False"); },
                          [&](const QString &s) { text = s; }});
    return text;
}

} // namespace

ImportDialog::ImportDialog(Store &store, const QStringList &files, QWidget *parent)
    : QDialog(parent), m_store(store), m_files(files)
{
    setObjectName(QStringLiteral("importDialog"));
    setWindowTitle(tr("导入 Oracle 建表脚本"));
    resize(760, 520);

    auto *layout = new QVBoxLayout(this);
    QStringList shown;
    for (const QString &f : files)
        shown << QDir::toNativeSeparators(f);
    auto *fileList = new QLabel(shown.join(QLatin1Char('\n')), this);
    fileList->setObjectName(QStringLiteral("importFiles"));
    fileList->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *form = new QFormLayout;
    form->addRow(tr("脚本："), fileList);
    m_package =
        new QLineEdit(WindowSettings().value(QLatin1String(kPackageKey), ImportOptions().packName).toString(), this);
    m_package->setObjectName(QStringLiteral("importPackage"));
    // The limit is the store's own for the column. It also cuts a remembered package name that is
    // longer.
    m_package->setMaxLength(TextLimit(StoreTable::Tables, "PackName"));
    m_package->setToolTip(tr("新表的包名；替换字段的表保留自己的包名"));
    form->addRow(tr("包名："), m_package);
    m_encoding = new QComboBox(this);
    m_encoding->setObjectName(QStringLiteral("importEncoding"));
    // The data is what the import takes: empty is UTF-8, with or without BOM.
    m_encoding->addItem(QStringLiteral("UTF-8"), QString());
    m_encoding->addItem(QStringLiteral("GB18030"), QStringLiteral("GB18030"));
    m_encoding->setToolTip(tr("脚本的编码：UTF-8，或者中文 Windows 工具写的 GB18030"));
    form->addRow(tr("编码："), m_encoding);
    m_replace = new QCheckBox(tr("替换已有的同名表的字段（表的类名、包名和文件头保持不变）"), this);
    m_replace->setObjectName(QStringLiteral("importReplace"));
    form->addRow(QString(), m_replace);
    layout->addLayout(form);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("importError"));
    m_error->setWordWrap(true);
    m_error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_error->setStyleSheet(QStringLiteral("color: #b00000"));
    m_error->hide();
    layout->addWidget(m_error);

    // Tables, and below each its columns as they will be stored, captioned as in the field grid.
    m_tables = new QTreeWidget(this);
    m_tables->setObjectName(QStringLiteral("importPreview"));
    QStringList captions;
    for (const char *column : kPreviewColumns)
        captions << ColumnCaption(StoreTable::Fields, column);
    m_tables->setHeaderLabels(captions);
    m_tables->setRootIsDecorated(true);
    m_tables->setUniformRowHeights(true);
    m_tables->header()->setStretchLastSection(true);
    layout->addWidget(m_tables, 3);

    m_warningsCaption = new QLabel(this);
    m_warningsCaption->setObjectName(QStringLiteral("importWarningsCaption"));
    layout->addWidget(m_warningsCaption);
    m_warnings = new QListWidget(this);
    m_warnings->setObjectName(QStringLiteral("importWarnings"));
    layout->addWidget(m_warnings, 1);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("导入"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &ImportDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &ImportDialog::reject);

    // Connected only after the combo box is filled: its first addItem changes the current index,
    // and a refresh() at that point would reach a tree and labels not built yet.
    connect(m_encoding, &QComboBox::currentIndexChanged, this, &ImportDialog::refresh);
    connect(m_replace, &QCheckBox::toggled, this, &ImportDialog::refresh);
    // The preview follows the package as it is typed, once the typing pauses; Tab, Enter and
    // 导入 do not wait for that pause.
    m_packageTimer = new QTimer(this);
    m_packageTimer->setSingleShot(true);
    m_packageTimer->setInterval(150);
    // Each change restarts the running timer: keys at 0, 100 and 200 ms give one timeout, at about
    // 350 ms.
    connect(m_package, &QLineEdit::textChanged, m_packageTimer, qOverload<>(&QTimer::start));
    connect(m_packageTimer, &QTimer::timeout, this, &ImportDialog::followPackage);
    connect(m_package, &QLineEdit::editingFinished, this, &ImportDialog::followPackage);
    refresh();
}

// Reached from the timer, from the end of editing and from accept(), often for the same text.
// Comparing with the package last previewed keeps the scripts from being parsed again, and a
// trailing space alone changes nothing because both sides are trimmed.
void ImportDialog::followPackage()
{
    m_packageTimer->stop();
    if (m_package->text().trimmed() != m_shownPackage)
        refresh();
}

ImportOptions ImportDialog::options() const
{
    ImportOptions o;
    // The way out of "already in the store" is this dialog's checkbox, named as it reads.
    o.replaceName = tr("勾选“%1”").arg(m_replace->text());
    // A blank field leaves the package name that ImportOptions starts with.
    const QString package = m_package->text().trimmed();
    if (!package.isEmpty())
        o.packName = package;
    o.encoding = m_encoding->currentData().toString();
    o.replace = m_replace->isChecked();
    return o;
}

void ImportDialog::refresh()
{
    // This run reads the package as it stands, so a pending timeout has nothing left to do.
    m_packageTimer->stop();
    // Emptied before the parse, so that a throw leaves no preview of earlier choices that accept()
    // could still write.
    m_preview.reset();
    // Recorded even when the parse then fails; otherwise followPackage() would repeat the same
    // failure for an unchanged name.
    m_shownPackage = m_package->text().trimmed();
    QString failure;
    QString details;
    try {
        m_preview = PreviewImportFiles(m_files, options(), m_store.tables());
    } catch (const ImportError &e) {
        failure = e.message();
    } catch (const StoreError &e) {
        failure = tr("无法读取元数据文件里已有的表。");
        details = e.message();
    }
    // Comes before the error text is set, because showPreview() hides the error label.
    showPreview();
    // Said once, here in the dialog, where a changed choice can mend it: no message box.
    if (!m_preview) {
        m_error->setText(tr("这些脚本无法导入：%1").arg(failure)
                         + (details.isEmpty() ? QString() : QLatin1Char('\n') + details));
        m_error->show();
    }
}

void ImportDialog::showPreview()
{
    m_tables->clear();
    m_warnings->clear();
    m_error->hide();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_preview.has_value() && !m_preview->tables.isEmpty());
    if (!m_preview) {
        m_warningsCaption->clear();
        return;
    }
    for (const ImportedTable &t : m_preview->tables) {
        // tr() fills in %n from the count and arg() then fills %1: 12 fields replacing those of
        // table 7 read "替换 TableID 7 的 12 个字段".
        const QString what =
            t.replaces() ? tr("替换 TableID %1 的 %n 个字段", nullptr, int(t.fields.size())).arg(t.table.TableID)
                         : tr("新表，%n 个字段", nullptr, int(t.fields.size()));
        auto *table = new QTreeWidgetItem(m_tables);
        // The four texts go in with one arg() call, so a percent sign followed by a digit inside a
        // name is not taken for a placeholder.
        table->setText(
            0, tr("%1 → %2 (%3)：%4").arg(t.table.TableName, t.table.ClassName, t.table.PackName, what));
        table->setToolTip(0, QStringLiteral("%1:%2").arg(QDir::toNativeSeparators(t.file)).arg(t.line));
        // Spanning takes effect only for an item already in a tree, which the constructor above
        // has seen to.
        table->setFirstColumnSpanned(true);
        for (const FieldRow &f : t.fields) {
            auto *row = new QTreeWidgetItem(table);
            for (int c = 0; c < int(std::size(kPreviewColumns)); ++c)
                row->setText(c, cellText(f, kPreviewColumns[c]));
        }
    }
    // Expanded before the columns are measured, so that the field rows count towards the widths.
    // The last column is left out below, as it stretches over the remaining room.
    m_tables->expandAll();
    for (int c = 0; c + 1 < m_tables->columnCount(); ++c)
        m_tables->resizeColumnToContents(c);
    // Scripts that parse but hold no table still give a preview, so refresh() adds no message of
    // its own; the import button is already disabled above.
    if (m_preview->tables.isEmpty()) {
        m_error->setText(tr("这些脚本里没有 CREATE TABLE，没有可导入的表。"));
        m_error->show();
    }
    for (const ImportMessage &w : m_preview->warnings)
        m_warnings->addItem(w.text());
    m_warningsCaption->setText(m_preview->warnings.isEmpty()
                                   ? tr("没有警告。")
                                   : tr("%n 个警告（导入照样进行）：", nullptr, int(m_preview->warnings.size())));
}

void ImportDialog::accept()
{
    // What is written is the preview of the package as it is typed now.
    followPackage();
    // followPackage() may just have rebuilt the preview and failed. The dialog then stays open
    // with the reason in its error label.
    if (!m_preview || m_preview->tables.isEmpty())
        return;
    try {
        m_imported = m_store.writeImport(m_preview->storeRows());
    } catch (const StoreError &e) {
        // One transaction: nothing of it is in the store.
        showFailure(tr("表没有导入。"), QString(), e.message());
        return;
    }
    // Saves the name actually used: trimmed, or the default where the field is blank.
    WindowSettings().setValue(QLatin1String(kPackageKey), options().packName);
    QDialog::accept();
}

void ImportDialog::showFailure(const QString &caption, const QString &message, const QString &details)
{
    // A hidden dialog cannot carry the message box, so its parent window does. With no parent
    // either, the box takes its title from the dialog.
    QWidget *parent = isVisible() ? static_cast<QWidget *>(this) : parentWidget();
    QMessageBox box(QMessageBox::Critical, parent ? parent->windowTitle() : windowTitle(), caption, QMessageBox::Ok,
                    parent);
    // The script's place and fault are what the user needs to mend it; the store's own text is
    // technical and goes to 详细信息.
    box.setInformativeText(message);
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
}

// Returns an empty list when either the file choice or the dialog is cancelled. The dialog keeps a
// reference to the store, which must therefore outlive the call.
QList<qint64> ImportFromWindow(QWidget *window, Store &store)
{
    QString folder = WindowSettings().value(QLatin1String(kFolderKey)).toString();
    // A remembered folder may have been deleted or moved since; the home folder stands in for it.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QStringList files = QFileDialog::getOpenFileNames(window, ImportDialog::tr("导入 Oracle 建表脚本"), folder,
                                                            ImportDialog::tr("SQL 脚本 (*.sql);;所有文件 (*)"));
    if (files.isEmpty())
        return {};
    WindowSettings().setValue(QLatin1String(kFolderKey), QFileInfo(files.first()).absolutePath());
    ImportDialog dialog(store, files, window);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.importedIds();
}

} // namespace orvane
