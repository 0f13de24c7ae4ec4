// Every text the window shows, walked through its widget tree: the Chinese window's texts are
// the ones it always had; the English window shows no Chinese anywhere.

#include "gui_support.h"
#include "modal_script.h"
#include "translation.h"
#include "widget_texts.h"

#include "import_dialog.h"

#include <QFile>
#include <QPushButton>
#include <QTreeWidget>


using namespace orvane;
using namespace orvane::gui;

// Builds real windows and dialogs, flattens their widget trees into strings with WidgetTexts and
// tests those strings by language. The Chinese side is read once, before the first test, into
// m_chinese, and each expected text is then a data row looked up there. The English side makes a
// fresh window for each state and has a ModalScript answer the dialogs, since a modal dialog holds
// up the call that opened it. The installed language is shared by the whole process, so a test
// that makes widgets sets it first and cleanup() puts Chinese back.
class TestWindowTexts : public GuiTestCase {
    Q_OBJECT

    QStringList m_chinese; // the Chinese window's texts on a store with two tables

private slots:
    void initTestCase();
    // QtTest runs this after each data row, a failed one too, so an English row that stops early
    // does not leave its language to the next.
    void cleanup() { InstallTranslations(QLocale(QLocale::Chinese, QLocale::China)); }
    void chineseTextsAsAlways_data();
    void chineseTextsAsAlways();
    void englishWindowHasNoChinese_data();
    void englishWindowHasNoChinese();
    void importPreviewColumns_data();
    void importPreviewColumns();
};

namespace {

// Output, not the window's words: the template panes hold the template defaults.
const QStringList kTemplatePanes = {QStringLiteral("reImport"), QStringLiteral("ListHead"), QStringLiteral("reBottom")};
// ... and after a run every pane holds generated code.
const QStringList kAllPanes = kTemplatePanes
                              + QStringList{"reVO", "reDO", "reListJsp", "reServlet", "reEditJsp", "reXML", "reOther",
                                            "reOracle"};

// The path comes back even when the file could not be written. The script's own words are plain
// ASCII, so Chinese found in the import dialog cannot stem from it.
QString writeScript(const QString &dir)
{
    const QString path = dir + QStringLiteral("/orders.sql");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("CREATE TABLE T_ORDER (\n  ORDER_ID NUMBER(9) PRIMARY KEY,\n  CUSTOMER VARCHAR2(40 CHAR)\n);\n");
    return path;
}

// The texts of the modal widget a step meets (a message box, a file dialog, the import
// dialog), which it then closes.
std::function<bool(QWidget *)> collect(QStringList *texts, const char *className = nullptr)
{
    // With no className the step takes whichever widget it meets; false means the widget is not
    // the one it waits for. The widget taken must be a QDialog, because the step ends it with
    // reject().
    return [texts, className](QWidget *w) {
        if (className && !w->inherits(className))
            return false;
        *texts += WidgetTexts(w);
        // Deferred to the event loop, so the step returns before its dialog closes; with w as
        // context the call is dropped if the dialog is gone by then.
        QTimer::singleShot(0, w, [w] { qobject_cast<QDialog *>(w)->reject(); });
        return true;
    };
}

} // namespace

void TestWindowTexts::englishWindowHasNoChinese_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("a store with two tables") << "store";
    QTest::newRow("after Generate, with findings") << "generated";
    QTest::newRow("after copy") << "copied";
    QTest::newRow("no store: a file that is none") << "no store";
    QTest::newRow("the stores opened last in the store menu") << "recent";
    QTest::newRow("the import dialog") << "import";
    QTest::newRow("the export question and folder dialog") << "export";
    QTest::newRow("the open and new dialogs") << "store dialogs";
    QTest::newRow("into a project: the plan and the result") << "sync";
}

// Every text of every widget: the window's, the status bar's, the menus', the dialogs'.
void TestWindowTexts::englishWindowHasNoChinese()
{
    QFETCH(QString, state);
    QVERIFY(InstallTranslations(QLocale(QLocale::English, QLocale::UnitedStates)));
    ClearSettings();
    const QString dir = newDir();
    const QString path = dir + QStringLiteral("/s.mdb");
    MakeTwoTables(path);
    QString open = path;
    if (state == QLatin1String("no store")) {
        // The file exists and has a store's extension, so it is the content that makes it no
        // store.
        open = dir + QStringLiteral("/notes.mdb");
        QFile f(open);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("just text\n");
    }
    // Runs after ClearSettings(), so the store menu holds nothing from earlier rows, only what
    // these two windows leave behind.
    if (state == QLatin1String("recent"))
        for (int i = 0; i < 2; ++i)
            MainWindow(storePath()).close();
    QStringList texts;
    ModalScript steps;
    // Queued before the window is made: the message box can come up as early as the constructor.
    if (state == QLatin1String("no store"))
        steps.then(collect(&texts, "QMessageBox"));
    MainWindow form(open);
    form.show();
    Settle();
    QStringList skip = kTemplatePanes;
    if (state == QLatin1String("generated")) {
        form.generate();
        skip = kAllPanes;
    } else if (state == QLatin1String("copied")) {
        form.copyTable();
        form.tables()->cancel();
    } else if (state == QLatin1String("import")) {
        // inherits() compares with the meta-object's class name, which includes the namespace.
        steps.chooseFiles({writeScript(dir)}).then(collect(&texts, "orvane::ImportDialog"));
        form.importScripts();
    } else if (state == QLatin1String("export")) {
        // The export runs twice: the first pass reads the question and rejects it, the second
        // answers it to get as far as the folder dialog.
        steps.then(collect(&texts, "QMessageBox"));
        form.exportFiles();
        steps.then([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box)
                return false;
            texts += WidgetTexts(w);
            box->buttons().value(0)->click(); // the current table
            return true;
        });
        steps.then(collect(&texts, "QFileDialog"));
        form.exportFiles();
    } else if (state == QLatin1String("sync")) {
        // The same steps a user takes: the check box of the export question (whose texts the
        // export case reads), the project folder, the plan (its Sync button), the result.
        auto record = [&texts](const char *objectName, const QString &button) {
            // Picks the dialog by object name, which no translation changes, but the button by its
            // exact caption, so "Sync" and "OK" must match the English text.
            return [&texts, objectName, button](QWidget *w) {
                if (w->objectName() != QLatin1String(objectName))
                    return false;
                texts += WidgetTexts(w);
                for (QPushButton *b : w->findChildren<QPushButton *>())
                    if (b->text() == button)
                        QTimer::singleShot(0, b, &QPushButton::click);
                return true;
            };
        };
        steps.tickAndClick(QStringLiteral("into a project (keeps your edits)"), QStringLiteral("Current table"))
            .choose([this] {
                // This lambda is called on the spot, so the folder and its source tree exist
                // before exportFiles() starts.
                const QString project = newDir(); // a Maven project
                QDir().mkpath(project + QStringLiteral("/src/main/java"));
                return project;
            }())
            .then(record("syncPlanDialog", QStringLiteral("Sync")))
            .then(record("syncResultDialog", QStringLiteral("OK")));
        form.exportFiles();
    } else if (state == QLatin1String("store dialogs")) {
        // One step for each of the two calls below, used up in that order.
        steps.then(collect(&texts, "QFileDialog")).then(collect(&texts, "QFileDialog"));
        form.openStoreFile();
        form.newStoreFile();
    }
    Settle();
    // A dialog that never opened would add no texts, and the search for Chinese would pass without
    // having read it.
    QVERIFY2(steps.done(), "a dialog did not open");
    QVERIFY2(steps.unexpected.isEmpty(), qPrintable(steps.unexpected.join(QLatin1Char('\n'))));
    texts += WidgetTexts(&form, skip);
    QVERIFY(!texts.isEmpty());
    QStringList chinese;
    for (const QString &text : std::as_const(texts))
        if (HasCjk(text))
            chinese << text;
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
}

void TestWindowTexts::importPreviewColumns_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("table");
    // The table line follows from the inputs: ORDER_ID and CUSTOMER in writeScript() give the 2
    // fields, and com.orders is the package the test types in.
    QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China)
                             << QStringList{"序号", "字段名", "类型", "长度", "小数位", "Java类型", "是否主键", "第二主键", "是否可空",
                                            "是否外键", "Default", "中文名", "Desca"}
                             << "T_ORDER → TOrder (com.orders)：新表，2 个字段";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << QStringList{"No.", "Field name", "Type", "Length", "Scale", "Java type", "Key", "Second key",
                                            "Nullable", "Foreign key", "Default", "Display name", "Description"}
                             << "T_ORDER → TOrder (com.orders): new table, 2 fields";
}

// The preview's columns are captioned as the field grid's, in the window's language.
void TestWindowTexts::importPreviewColumns()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, columns);
    QFETCH(QString, table);
    InstallTranslations(locale);
    const QString dir = newDir();
    const QString path = dir + QStringLiteral("/s.mdb");
    MakeTwoTables(path);
    // Declared before the dialog that works on it, so it is destroyed after it.
    auto store = Store::open(path);
    ImportDialog dialog(*store, {writeScript(dir)}, nullptr);
    auto *package = dialog.findChild<QLineEdit *>(QStringLiteral("importPackage"));
    QVERIFY(package);
    package->setText(QStringLiteral("com.orders"));
    // The expected line contains the package, so the preview is rebuilt after the package is set.
    dialog.refresh();
    auto *preview = dialog.findChild<QTreeWidget *>(QStringLiteral("importPreview"));
    QStringList shown;
    for (int c = 0; c < preview->columnCount(); ++c)
        shown << preview->headerItem()->text(c);
    QCOMPARE(shown, columns);
    QCOMPARE(preview->topLevelItem(0)->text(0), table);
}
void TestWindowTexts::chineseTextsAsAlways_data()
{
    QTest::addColumn<QString>("text");
    // Each entry must be a whole WidgetTexts string, "who/kind: text"; renaming a widget's object
    // therefore breaks its rows even if the caption stays.
    static const char *const expected[] = {
#include "window_texts_zh.inc"
    };
    // Only the row name has its line breaks written as \n, to stay on one line; the text compared
    // keeps them.
    for (const char *text : expected)
        QTest::newRow(qPrintable(QString::fromUtf8(text).replace(QLatin1Char('\n'), QStringLiteral("\\n"))))
            << QString::fromUtf8(text);
}

void TestWindowTexts::initTestCase()
{
    InstallTranslations(QLocale(QLocale::Chinese, QLocale::China));
    TwoTableWindow window(storePath());
    m_chinese = WidgetTexts(&window.form, kTemplatePanes);
}

// Each text the window showed on a store before English came: still there, byte for byte.
void TestWindowTexts::chineseTextsAsAlways()
{
    QFETCH(QString, text);
    // Checks one direction only: a new text in the window passes, a changed or removed one fails
    // and the message lists all that were found.
    QVERIFY2(m_chinese.contains(text), qPrintable(m_chinese.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestWindowTexts)
#include "test_window_texts.moc"
