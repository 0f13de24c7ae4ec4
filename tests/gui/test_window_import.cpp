// Import from the window: the scripts chosen in a file dialog, the preview of what will be
// stored, OK writing the same rows as `orvane-gen import`, and nothing written on Cancel or on
// an error.

#include "gui_support.h"
#include "modal_script.h"
#include "disk.h"
#include "program.h"
#include "store_faults.h"

#include "import_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace orvane;
using namespace orvane::gui;

class TestWindowImport : public GuiTestCase {
    Q_OBJECT

private slots:
    void init() { ClearSettings(); }
    void previewThenImport();
    void cancelImportsNothing_data();
    void cancelImportsNothing();
    void unreadableScriptImportsNothing_data();
    void unreadableScriptImportsNothing();
    void choiceInDialogMendsScript_data();
    void choiceInDialogMendsScript();
    void refusedWriteImportsNothing();
    void previewFollowsTypedPackage();
    void copyHintGivesWayToImport();
};

namespace {

const char kOrders[] = "REM the shop's tables\n"
                       "SET DEFINE OFF\n"
                       "CREATE TABLE shop.T_ORDER (\n"
                       "  ORDER_ID NUMBER(9) NOT NULL,\n"
                       "  CUSTOMER VARCHAR2(40 CHAR),\n"
                       "  AMOUNT NUMBER(8,2),\n"
                       "  CREATED DATE DEFAULT SYSDATE,\n"
                       "  CONSTRAINT PK_T_ORDER PRIMARY KEY (ORDER_ID)\n"
                       ") TABLESPACE users;\n"
                       "COMMENT ON TABLE shop.T_ORDER IS '订单';\n"
                       "COMMENT ON COLUMN shop.T_ORDER.CUSTOMER IS '客户名称。下单的人';\n";
const char kItems[] = "CREATE TABLE order_item (\n"
                      "  ITEM_ID INTEGER PRIMARY KEY,\n"
                      "  ORDER_ID NUMBER(9) REFERENCES T_ORDER\n"
                      ");\n";

// The dialog's replace checkbox as its messages name it.
const QString kTickReplace = QStringLiteral("勾选“替换已有的同名表的字段（表的类名、包名和文件头保持不变）”");

QString writeScript(const QString &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(dir).filePath(name);
    return test::WriteBytes(path, bytes) ? path : QString();
}

// Every row of both tables, in key order, for comparing two stores.
QStringList allRows(const QString &path)
{
    return StoredRows(path, QStringLiteral("SELECT * FROM TTableName ORDER BY TableID"))
           + StoredRows(path, QStringLiteral("SELECT * FROM TFieldName ORDER BY ID"));
}

// What the import dialog showed when the script reached it.
struct Seen {
    QString package;
    QString error;
    bool okEnabled = false;
    QStringList tables;        // the tables' lines
    QList<QStringList> fields; // per field row: its cells
    QStringList warnings;
    QString warningsCaption;
};

Seen look(ImportDialog *d)
{
    Seen s;
    s.package = d->findChild<QLineEdit *>(QStringLiteral("importPackage"))->text();
    auto *error = d->findChild<QLabel *>(QStringLiteral("importError"));
    s.error = error->isVisible() ? error->text() : QString();
    s.okEnabled = d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled();
    auto *tree = d->findChild<QTreeWidget *>(QStringLiteral("importPreview"));
    for (int t = 0; t < tree->topLevelItemCount(); ++t) {
        QTreeWidgetItem *table = tree->topLevelItem(t);
        s.tables << table->text(0);
        for (int f = 0; f < table->childCount(); ++f) {
            QStringList cells;
            for (int c = 0; c < tree->columnCount(); ++c)
                cells << table->child(f)->text(c);
            s.fields << cells;
        }
    }
    auto *warnings = d->findChild<QListWidget *>(QStringLiteral("importWarnings"));
    for (int i = 0; i < warnings->count(); ++i)
        s.warnings << warnings->item(i)->text();
    s.warningsCaption = d->findChild<QLabel *>(QStringLiteral("importWarningsCaption"))->text();
    return s;
}

// A step for the import dialog: `act` may change its choices, then its state is kept in
// `seen` and OK (or Cancel) is pressed once the step is over.
std::function<bool(QWidget *)> atDialog(Seen *seen, bool ok, std::function<void(ImportDialog *)> act = {})
{
    return [=](QWidget *w) {
        auto *dialog = qobject_cast<ImportDialog *>(w);
        if (!dialog)
            return false;
        if (act)
            act(dialog);
        *seen = look(dialog);
        QPushButton *button =
            dialog->findChild<QDialogButtonBox *>()->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        QTimer::singleShot(0, button, [dialog, button] {
            button->click();
            // OK refused by the store leaves the dialog open: close it.
            if (dialog->isVisible())
                dialog->reject();
        });
        return true;
    };
}

void runImport(MainWindow &form, ModalScript &script, bool byKeys = false)
{
    auto *button = form.findChild<QPushButton *>(QStringLiteral("importButton"));
    QVERIFY(button);
    if (byKeys)
        QTest::keyClick(form.findChild<QWidget *>(QStringLiteral("DBGrid2")), Qt::Key_I, Qt::ControlModifier);
    else
        button->click();
    Settle();
    QVERIFY2(script.done(), "a dialog the test expected did not open");
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char('\n'))));
}

} // namespace

void TestWindowImport::previewThenImport()
{
    const QString dir = newDir();
    const QString store = dir + QStringLiteral("/s.mdb");
    MakeTwoTables(store);
    const QString orders = writeScript(dir, QStringLiteral("orders.sql"), kOrders);
    const QString items = writeScript(dir, QStringLiteral("items.sql"), kItems);
    QVERIFY(!orders.isEmpty() && !items.isEmpty());
    // The command line's result on a copy of the same store is what the window must store.
    const QString copy = dir + QStringLiteral("/cli.mdb");
    QVERIFY(QFile::copy(store, copy));
    const test::ProgramResult cli =
        test::RunProgram(QStringLiteral(ORVANE_GEN), {"--store", copy, "import", orders, items, "--package", "com.shop"});
    QCOMPARE(cli.code, 0);

    MainWindow form(store);
    form.show();
    Settle();
    Seen seen;
    QStringList starts;
    {
        ModalScript script;
        script.chooseFiles({orders, items}).then(atDialog(&seen, true, [](ImportDialog *d) {
            auto *package = d->findChild<QLineEdit *>(QStringLiteral("importPackage"));
            QCOMPARE(package->text(), QStringLiteral("com.dao")); // the default before any import
            package->setText(QStringLiteral("com.shop"));
            emit package->editingFinished();
        }));
        runImport(form, script);
        starts = script.fileDialogStarts;
    }
    QCOMPARE(starts, QStringList({QDir::homePath()}));
    QCOMPARE(seen.error, QString());
    QVERIFY(seen.okEnabled);
    QCOMPARE(seen.tables, QStringList({"T_ORDER → TOrder (com.shop)：新表，4 个字段",
                                       "order_item → OrderItem (com.shop)：新表，2 个字段"}));
    // Columns as they will be stored, captioned as in the field grid.
    QCOMPARE(seen.fields.size(), 6);
    QCOMPARE(seen.fields[0].mid(0, 10),
             QStringList({"1", "ORDER_ID", "NUMBER", "9", "", "int", "True", "False", "False", "False"}));
    QCOMPARE(seen.fields[1].mid(0, 6), QStringList({"2", "CUSTOMER", "VARCHAR2", "40", "", "String"}));
    QCOMPARE(seen.fields[1].mid(11), QStringList({"客户名称", "客户名称。下单的人"}));
    QCOMPARE(seen.fields[2].mid(0, 6), QStringList({"3", "AMOUNT", "NUMBER", "8", "2", "BigDecimal"}));
    QCOMPARE(seen.fields[3][10], QStringLiteral("SYSDATE"));
    QCOMPARE(seen.fields[5][8], QStringLiteral("True")); // REFERENCES: a foreign key
    // The warnings are the command line's, line for line.
    QCOMPARE(seen.warnings, cli.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    QVERIFY(!seen.warnings.isEmpty());
    QCOMPARE(seen.warningsCaption, QStringLiteral("%1 个警告（导入照样进行）：").arg(seen.warnings.size()));

    QCOMPARE(allRows(store), allRows(copy));
    // The grids show the new tables, the first of them current with its fields.
    QCOMPARE(form.tables()->rowCount(), 4);
    const int row = form.tables()->currentRow();
    QCOMPARE(form.tables()->value(row, QStringLiteral("TableName")).toString(), QStringLiteral("T_ORDER"));
    QCOMPARE(form.fieldTableId(), form.tables()->key(row));
    QCOMPARE(form.fields()->rowCount(), 4);
    QCOMPARE(form.fields()->value(0, QStringLiteral("FieldName")).toString(), QStringLiteral("ORDER_ID"));
    QCOMPARE(form.statusBar()->currentMessage(), QStringLiteral("已导入 2 个表。"));

    // The next import starts in the scripts' folder with the package of this one.
    Seen again;
    ModalScript second;
    second.chooseFiles({orders}).then(atDialog(&again, false));
    runImport(form, second);
    QCOMPARE(second.fileDialogStarts, QStringList({dir}));
    QCOMPARE(again.package, QStringLiteral("com.shop"));
    // T_ORDER is in the store now: without replace it cannot be imported again, and the way out
    // named is the dialog's checkbox, not the command line's option.
    QCOMPARE(second.boxes.size(), 0);
    QVERIFY(!again.okEnabled);
    QVERIFY2(again.error.contains(QStringLiteral("; %1 replaces its columns").arg(kTickReplace)), qPrintable(again.error));
    QVERIFY2(!again.error.contains(QLatin1String("--replace")), qPrintable(again.error));
}

void TestWindowImport::cancelImportsNothing_data()
{
    QTest::addColumn<bool>("atFileDialog");
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("file dialog cancelled") << true << false;
    QTest::newRow("file dialog by Ctrl+I in the field grid, cancelled") << true << true;
    QTest::newRow("preview cancelled") << false << false;
}

void TestWindowImport::cancelImportsNothing()
{
    QFETCH(bool, atFileDialog);
    QFETCH(bool, byKeys);
    const QString dir = newDir();
    const QString store = dir + QStringLiteral("/s.mdb");
    MakeTwoTables(store);
    const QString orders = writeScript(dir, QStringLiteral("orders.sql"), kOrders);
    const QByteArray before = test::FileHash(store);
    MainWindow form(store);
    form.show();
    Settle();
    Seen seen;
    ModalScript script;
    if (atFileDialog)
        script.choose(QString());
    else
        script.chooseFiles({orders}).then(atDialog(&seen, false));
    runImport(form, script, byKeys);
    if (!atFileDialog)
        QCOMPARE(seen.tables.size(), 1); // there was something to import
    QCOMPARE(form.tables()->rowCount(), 2);
    QCOMPARE(form.statusBar()->currentMessage(), QStringLiteral("s.mdb：2 个表"));
    form.close();
    QCOMPARE(test::FileHash(store), before);
    QVERIFY(!WindowSettings().contains(QStringLiteral("import/package")));
}

void TestWindowImport::unreadableScriptImportsNothing_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("where"); // FILE:LINE: and part of the core's message
    QTest::newRow("unterminated string") << QByteArray("CREATE TABLE T1 (A NUMBER(9));\n"
                                                       "COMMENT ON TABLE T1 IS 'open;\n")
                                         << "bad.sql:2:";
    QTest::newRow("unbalanced parentheses")
        << QByteArray("CREATE TABLE T1 (\n  A NUMBER(9,\n  B DATE;\n") << "bad.sql:";
    QTest::newRow("name over 50 characters")
        << QByteArray("CREATE TABLE T_" + QByteArray(50, 'X') + " (A NUMBER(9));\n") << "bad.sql:1:";
    QTest::newRow("table already in the store")
        << QByteArray("CREATE TABLE users (X NUMBER(9) PRIMARY KEY);\n") << "bad.sql:1:";
    QTest::newRow("GB18030 bytes read as UTF-8")
        << QByteArray("CREATE TABLE T1 (A NUMBER(9));\nCOMMENT ON TABLE T1 IS '\xB6\xA9\xB5\xA5';\n") << "bad.sql:2:";
}

// The script's fault is said once, in red inside the dialog, naming its place; no message box
// comes before it or from Enter in 包名, and the dialog cannot import.
void TestWindowImport::unreadableScriptImportsNothing()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, where);
    const QString dir = newDir();
    const QString store = dir + QStringLiteral("/s.mdb");
    MakeTwoTables(store);
    const QString bad = writeScript(dir, QStringLiteral("bad.sql"), script);
    const QByteArray before = test::FileHash(store);
    const test::ProgramResult r = test::RunProgram(QStringLiteral(ORVANE_GEN), {"--store", store, "import", bad, "--dry-run"});
    QCOMPARE(r.code, 1);
    const QString err = r.err;

    MainWindow form(store);
    form.show();
    Settle();
    Seen seen;
    QString style;
    ModalScript steps;
    steps.chooseFiles({bad}).then(atDialog(&seen, true, [&style](ImportDialog *d) {
        auto *package = d->findChild<QLineEdit *>(QStringLiteral("importPackage"));
        package->setFocus();
        QTest::keyClick(package, Qt::Key_Return);
        style = d->findChild<QLabel *>(QStringLiteral("importError"))->styleSheet();
    }));
    runImport(form, steps);
    QCOMPARE(steps.boxes.size(), 0);
    QVERIFY(!seen.okEnabled);
    // The core's message, as the command line says it, but for the way out of a table already
    // stored, which is the dialog's checkbox.
    QString told = err.trimmed();
    told.replace(QLatin1String("--replace"), kTickReplace);
    QCOMPARE(seen.error, QStringLiteral("这些脚本无法导入：") + told);
    QVERIFY2(seen.error.contains(where), qPrintable(seen.error));
    QVERIFY2(style.contains(QLatin1String("#b00000")), qPrintable(style));
    QVERIFY(seen.tables.isEmpty());
    QCOMPARE(form.tables()->rowCount(), 2);
    form.close();
    QCOMPARE(test::FileHash(store), before);
}

void TestWindowImport::choiceInDialogMendsScript_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("table"); // the preview's line after the choice
    QTest::newRow("GB18030 chosen") << QByteArray("CREATE TABLE T1 (A NUMBER(9) PRIMARY KEY);\n"
                                                  "COMMENT ON TABLE T1 IS '\xB6\xA9\xB5\xA5';\n")
                                    << "GB18030"
                                    << "T1 → T1 (com.dao)：新表，1 个字段";
    QTest::newRow("replace chosen") << QByteArray("CREATE TABLE users (X NUMBER(9) PRIMARY KEY, Y DATE);\n")
                                    << "replace"
                                    << "USERS → User (com.dao.user)：替换 TableID 1 的 2 个字段";
}

// Scripts that cannot be read as first chosen: another encoding or the replace option in the
// dialog makes them readable, and OK imports them.
void TestWindowImport::choiceInDialogMendsScript()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, choice);
    QFETCH(QString, table);
    const QString dir = newDir();
    const QString store = dir + QStringLiteral("/s.mdb");
    const QList<qint64> ids = MakeTwoTables(store);
    const QString path = writeScript(dir, QStringLiteral("s.sql"), script);
    MainWindow form(store);
    form.show();
    Settle();
    Seen seen;
    ModalScript steps;
    steps.chooseFiles({path}).then(atDialog(&seen, true, [choice](ImportDialog *d) {
        if (choice == QLatin1String("replace"))
            d->findChild<QCheckBox *>(QStringLiteral("importReplace"))->setChecked(true);
        else
            d->findChild<QComboBox *>(QStringLiteral("importEncoding"))->setCurrentText(choice);
    }));
    runImport(form, steps);
    QCOMPARE(steps.boxes.size(), 0); // the first reading's fault was said in the dialog only
    QCOMPARE(seen.error, QString());
    QCOMPARE(seen.tables, QStringList({table}));
    const int row = form.tables()->currentRow();
    if (choice == QLatin1String("replace")) {
        // The table row stays as the user left it; its field rows are the script's.
        QCOMPARE(form.tables()->rowCount(), 2);
        QCOMPARE(form.tables()->key(row), ids[0]);
        QCOMPARE(form.tables()->value(row, QStringLiteral("ClassName")).toString(), QStringLiteral("User"));
        QCOMPARE(form.tables()->value(row, QStringLiteral("HeadInfo")).toString(), QStringLiteral("// users"));
        QCOMPARE(form.fields()->rowCount(), 2);
        QCOMPARE(form.fields()->value(1, QStringLiteral("FieldName")).toString(), QStringLiteral("Y"));
    } else {
        QCOMPARE(form.tables()->rowCount(), 3);
        QCOMPARE(form.tables()->value(row, QStringLiteral("Desca")).toString(), QStringLiteral("订单"));
    }
}

// The store refuses the write (another program stored a table of that name after the preview):
// a message box, nothing of the import in the store, the dialog still open.
void TestWindowImport::refusedWriteImportsNothing()
{
    const QString dir = newDir();
    const QString store = dir + QStringLiteral("/s.mdb");
    MakeTwoTables(store);
    const QString orders = writeScript(dir, QStringLiteral("orders.sql"), kOrders);
    const QString items = writeScript(dir, QStringLiteral("items.sql"), kItems);
    MainWindow form(store);
    form.show();
    Settle();
    Seen seen;
    bool stillOpen = false;
    ModalScript steps;
    steps.chooseFiles({orders, items}).then(atDialog(&seen, true, [store](ImportDialog *) {
        TableRow other;
        other.TableName = QStringLiteral("order_item");
        other.ClassName = QStringLiteral("Other");
        Store::open(store)->insertTable(other);
    }));
    steps.then([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box)
            return false;
        steps.boxes << ModalScript::Box{box->text(), box->informativeText(), box->detailedText()};
        stillOpen = qobject_cast<ImportDialog *>(box->parentWidget()) && box->parentWidget()->isVisible();
        box->accept();
        return true;
    });
    runImport(form, steps);
    QCOMPARE(steps.boxes.size(), 1);
    QCOMPARE(steps.boxes[0].text, QStringLiteral("表没有导入。"));
    QVERIFY2(steps.boxes[0].detailed.contains(QStringLiteral("order_item")), qPrintable(steps.boxes[0].detailed));
    QVERIFY(stillOpen);
    QCOMPARE(Store::open(store)->tables().size(), 3); // the two, and the other program's
    QCOMPARE(test::RawValue(store, QStringLiteral("SELECT count(*) FROM TTableName WHERE TableName = 'T_ORDER'")),
             QStringLiteral("0"));
    QVERIFY(!WindowSettings().contains(QStringLiteral("import/package")));
}

// Typing in 包名 remakes the preview without Tab or Enter; 导入 right after the last key writes
// the package typed.
void TestWindowImport::previewFollowsTypedPackage()
{
    const QString dir = newDir();
    const QString store = dir + QStringLiteral("/s.mdb");
    MakeTwoTables(store);
    const QString orders = writeScript(dir, QStringLiteral("orders.sql"), kOrders);
    MainWindow form(store);
    form.show();
    Settle();
    QStringList typed;   // the preview's line after the pause
    Seen seen;
    ModalScript steps;
    steps.chooseFiles({orders}).then(atDialog(&seen, true, [&typed](ImportDialog *d) {
        auto *package = d->findChild<QLineEdit *>(QStringLiteral("importPackage"));
        auto *tree = d->findChild<QTreeWidget *>(QStringLiteral("importPreview"));
        package->setFocus();
        package->selectAll();
        QTest::keyClicks(package, QStringLiteral("com.typed"));
        QTRY_COMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("T_ORDER → TOrder (com.typed)：新表，4 个字段"));
        typed << tree->topLevelItem(0)->text(0);
        // No pause before 导入: what is written is still what is typed.
        QTest::keyClicks(package, QStringLiteral(".now"));
    }));
    runImport(form, steps);
    QCOMPARE(typed.size(), 1);
    QCOMPARE(StoredRows(store, QStringLiteral("SELECT PackName FROM TTableName WHERE TableName = 'T_ORDER'")),
             QStringList({"com.typed.now"}));
}


// A message that follows the copy's hint takes its place for good: what the copy still needs is
// not said again over it.
void TestWindowImport::copyHintGivesWayToImport()
{
    const QString dir = newDir();
    const QString store = dir + QStringLiteral("/s.mdb");
    MakeTwoTables(store);
    const QString orders = writeScript(dir, QStringLiteral("orders.sql"), kOrders);
    MainWindow form(store);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Grid(form, "DBGrid1")->setFocus();
    Settle();
    QTest::keyClick(Grid(form, "DBGrid1"), Qt::Key_D, Qt::ControlModifier);
    Settle();
    QCOMPARE(form.statusBar()->currentMessage(), QStringLiteral("已复制表“USERS（User）”：副本还需要类名和包名。"));
    Seen seen;
    ModalScript script;
    script.chooseFiles({orders}).then(atDialog(&seen, true));
    runImport(form, script);
    QCOMPARE(form.tables()->rowCount(), 4);
    QCOMPARE(form.statusBar()->currentMessage(), QStringLiteral("已导入 1 个表。"));
    // Moving about the grids, or giving the copy its class name (after which it needs only a
    // package), leaves the import's message.
    Press(form, "DBNavigator1", RecordNavigator::First);
    Press(form, "DBNavigator1", RecordNavigator::Next);
    QCOMPARE(form.statusBar()->currentMessage(), QStringLiteral("已导入 1 个表。"));
    const int copy = form.tables()->rowOfKey(3);
    QCOMPARE(form.tables()->value(copy, "ClassName").toString(), QString());
    Type(Grid(form, "DBGrid1"), copy, "ClassName", QStringLiteral("UserCopy"));
    Press(form, "DBNavigator1", RecordNavigator::Post);
    QCOMPARE(form.tables()->value(copy, "ClassName").toString(), QStringLiteral("UserCopy"));
    QCOMPARE(form.statusBar()->currentMessage(), QStringLiteral("已导入 1 个表。"));
}

QTEST_MAIN(TestWindowImport)
#include "test_window_import.moc"
