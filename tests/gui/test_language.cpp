// The window's language: Chinese, and English under an English locale.

#include "gui_support.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QStatusBar>
#include "modal_script.h"
#include "program.h"
#include "translation.h"

#include "import_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

using namespace orvane;
using namespace orvane::gui;

// Checks that the window speaks the language its locale asks for. The tests that run in this
// process call InstallTranslations with a locale, build a MainWindow on a store of two tables
// afterwards, and compare captions, messages, findings and import warnings word for word. The
// installed translation belongs to the whole process, so cleanup puts Chinese back for the test
// that follows. The choice made from environment variables is tested in a child process, and the
// wording of the core is compared with what the command line program prints.
class TestLanguage : public GuiTestCase {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also when a failed QCOMPARE
    // left the test early, so an English row cannot colour the next one.
    void cleanup() { InstallTranslations(QLocale(QLocale::Chinese, QLocale::China)); }
    void chosenByLocale_data();
    void chosenByLocale();
    void englishWindow();
    void systemLocale_data();
    void systemLocale();
    void coreMessages_data();
    void coreMessages();
};

// The language of the locale decides and its territory does not: en_US and en_GB both give
// English, while the other rows, German among them, fall back to Chinese.
void TestLanguage::chosenByLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("english");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << true;
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << true;
    QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << false;
    QTest::newRow("zh_TW") << QLocale(QLocale::Chinese, QLocale::Taiwan) << false;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << false;
    // QLocale::c() reports its language as QLocale::C, which is a value apart from
    // QLocale::English, so it takes the Chinese fallback like German.
    QTest::newRow("C") << QLocale::c() << false;
}

void TestLanguage::chosenByLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, english);
    const QString path = storePath();
    MakeTwoTables(path);
    // The result tells which language is in force, not success or failure: true means English, and
    // false is the right answer for zh_CN.
    QCOMPARE(InstallTranslations(locale), english);
    MainWindow form(path);
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("Button1"))->toolTip(),
             english ? QStringLiteral("Generate the code of the current table (Ctrl+Return, F5)")
                     : QStringLiteral("为当前表生成代码 (Ctrl+Return, F5)"));
    // Qt's own words in the message boxes follow (qt6-translations-l10n).
    QCOMPARE(QCoreApplication::translate("QMessageBox", "Show Details..."),
             english ? QStringLiteral("Show Details...") : QStringLiteral("显示详情..."));
}

void TestLanguage::englishWindow()
{
    const QString path = storePath();
    MakeTwoTables(path);
    QVERIFY(InstallTranslations(QLocale(QLocale::English, QLocale::UnitedStates)));
    // Collects the texts of the message boxes the steps below bring up and closes them with the
    // button set in answer.
    DialogWatcher dialogs;
    MainWindow form(path);
    form.show();
    Settle();
    // The window's own captions and first texts are English too; the tab names are the same.
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("Button1"))->text(), QStringLiteral("Generate"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("Button2"))->text(), QStringLiteral("Copy"));
    auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Main"));
    // The title names the store, the status bar its tables.
    QCOMPARE(form.windowTitle(), QStringLiteral("Orvane — ") + QFileInfo(path).fileName());
    QCOMPARE(form.statusBar()->currentMessage(), QFileInfo(path).fileName() + QStringLiteral(": 2 tables"));
    QCOMPARE(form.pane("reVO")->toPlainText(),
             QStringLiteral("The Java VO is generated here\nSet up the metadata, then press \"Generate\"\n"));
    // Every caption of both grids as a user says it, none a column's own name.
    DataGrid *fields = Grid(form, "DBGrid2");
    // Walks the header by visual position and maps each to its logical column, so the captions
    // come out from left to right as shown on screen. Hidden sections are left out.
    const auto captions = [](DataGrid *grid) {
        QStringList shown;
        const QHeaderView *header = grid->horizontalHeader();
        for (int v = 0; v < header->count(); ++v)
            if (!header->isSectionHidden(header->logicalIndex(v)))
                shown << grid->model()->headerData(header->logicalIndex(v), Qt::Horizontal).toString();
        return shown;
    };
    QCOMPARE(captions(Grid(form, "DBGrid1")),
             QStringList({"Table name", "Class name", "Package", "File header", "Description"}));
    QCOMPARE(captions(fields), QStringList({"No.", "Field name", "Display name", "Java type", "Description", "Type", "Key",
                                            "Length", "Scale", "Second key", "Nullable", "Foreign key", "Default"}));
    // ... and each wide enough to be read, also those of a width in pixels (类名, 序号).
    for (DataGrid *grid : {Grid(form, "DBGrid1"), fields}) {
        // The caption is measured in the header's own font. The comparison is strict, so a caption
        // 40 pixels long needs a column of at least 41.
        const QHeaderView *header = grid->horizontalHeader();
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            const QString caption = grid->model()->headerData(c, Qt::Horizontal).toString();
            // Qt gives a hidden column the width 0, which would fail the comparison, so only shown
            // columns are measured.
            if (!grid->isColumnHidden(c))
                QVERIFY2(grid->columnWidth(c) > header->fontMetrics().horizontalAdvance(caption), qPrintable(caption));
        }
    }
    auto *nav = form.findChild<RecordNavigator *>(QStringLiteral("DBNavigator1"));
    QCOMPARE(nav->button(RecordNavigator::Post)->toolTip(), QStringLiteral("Post edit (Enter)"));

    // What the program says is English; a column is named by its caption.
    Type(fields, 0, "Length", QStringLiteral("-"));
    // A lone minus sign is no integer, so Post has to refuse it with the first message expected
    // below. Cancel then drops the edit, so that the row is clean before the delete button is
    // pressed.
    Press(form, "DBNavigator2", RecordNavigator::Post);
    Press(form, "DBNavigator2", RecordNavigator::Cancel);
    // Declining the question keeps USERS in the store. The later steps need it, as they generate
    // its code and read its findings.
    dialogs.answer = QMessageBox::Cancel;
    Press(form, "DBNavigator1", RecordNavigator::Delete);
    QCOMPARE(dialogs.texts, QStringList({"Length: enter an integer", "Delete the table “USERS”?\nIts 4 fields go too."}));
    // The panes' word in the status bar and the buttons the window added to its strips.
    form.generate();
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("paneState"))->text(), QStringLiteral("USERS: generated"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("exportButton"))->text(), QStringLiteral("Export…"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("importButton"))->text(), QStringLiteral("Import…"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("loadTemplate"))->text(), QStringLiteral("Load template…"));
    // A finding: its kind and place in English, the separator too.
    auto *findings = form.findChild<QListWidget *>(QStringLiteral("findingsList"));
    // Must come before item(0), which returns null for an empty list.
    QVERIFY(findings->count() > 0);
    const QString finding = findings->item(0)->text();
    // Two spaces stand between kind and place, and an ASCII colon with a space follows. The
    // Chinese form in coreMessages has a full-width colon there instead.
    QVERIFY2(finding.startsWith(QStringLiteral("Warning  table: ")), qPrintable(finding));
}

void TestLanguage::systemLocale_data()
{
    // Each entry is one NAME=value setting, and the test applies them after clearing the inherited
    // locale variables.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("tooltip");
    const QString chinese = QStringLiteral("为当前表生成代码 (Ctrl+Return, F5)");
    const QString english = QStringLiteral("Generate the code of the current table (Ctrl+Return, F5)");
    QTest::newRow("LANG=en_US.UTF-8") << QStringList({"LANG=en_US.UTF-8"}) << english;
    // LC_ALL outranks LANG, so the Chinese LANG has no effect here.
    QTest::newRow("LC_ALL=en_GB.UTF-8 over LANG") << QStringList({"LANG=zh_CN.UTF-8", "LC_ALL=en_GB.UTF-8"}) << english;
    QTest::newRow("LANG=zh_CN.UTF-8") << QStringList({"LANG=zh_CN.UTF-8"}) << chinese;
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList({"LANG=de_DE.UTF-8"}) << chinese;
    // LANGUAGE is a list separated by colons in order of preference. Its first entry, zh_CN, wins
    // over both the later en and the English LANG.
    QTest::newRow("LANGUAGE first") << QStringList({"LANG=en_US.UTF-8", "LANGUAGE=zh_CN:en"}) << chinese;
}

// The program asks QLocale::system(), which reads the environment: a process of its own each.
void TestLanguage::systemLocale()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, tooltip);
    const QString path = storePath();
    MakeTwoTables(path);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Inherited values go first: an LC_ALL from the shell that runs the tests would otherwise
    // override the LANG a row sets.
    for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    // Splits at the first equals sign: LANG=en_US.UTF-8 gives the name LANG and the value
    // en_US.UTF-8. The second section call has no end, so further equals signs would stay in the
    // value.
    for (const QString &setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    // The offscreen platform lets the child process create its window without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const test::ProgramResult peer =
        test::RunProgram(QStringLiteral(ORVANE_GUI_PEER), {QStringLiteral("language"), path}, {.env = env, .timeoutMs = 30000});
    QCOMPARE(peer.code, 0);
    QCOMPARE(peer.out.trimmed(), tooltip);
}

void TestLanguage::coreMessages_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China);
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
}

// What the core says, a finding of the check and a warning of the import, in the window's
// language: Chinese in the Chinese window, in the English one the command line's English.
void TestLanguage::coreMessages()
{
    QFETCH(QLocale, locale);
    // The returned flag also picks the expectations further down, so the data rows need no column
    // for the language.
    const bool english = InstallTranslations(locale);
    const QString dir = newDir();
    const QString path = dir + QStringLiteral("/s.mdb");
    const QList<qint64> ids = MakeTwoTables(path);
    {
        // The Java type double is the one thing the check must object to under java-type; both
        // languages are then compared on this one finding.
        FieldRow wide = MakeField(ids[0], 5, QStringLiteral("Wide"), QStringLiteral("String"));
        wide.JavaType = QStringLiteral("double");
        Store::open(path)->insertField(wide);
    }
    const QString script = dir + QStringLiteral("/orders.sql");
    {
        // The inner block closes the file, and so flushes it, before the command line program and
        // the dialog read it.
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("CREATE TABLE T_ORDER (\n  ORDER_ID NUMBER(9) PRIMARY KEY,\n  CUSTOMER VARCHAR2(40 CHAR)\n);\n");
    }
    // Other exit codes than -1 are accepted, because the check has an error finding to report
    // here.
    const test::ProgramResult check = test::RunProgram(QStringLiteral(ORVANE_GEN), {"--store", path, "check", QString::number(ids[0])});
    QVERIFY(check.code != -1);
    const test::ProgramResult import = test::RunProgram(QStringLiteral(ORVANE_GEN), {"--store", path, "import", script, "--dry-run"});
    QVERIFY(import.code != -1);
    const QString &checkOut = check.out;
    const QString &importErr = import.err;

    MainWindow form(path);
    form.show();
    Settle();
    form.generate();
    Settle();
    QString finding;
    auto *list = form.findChild<QListWidget *>(QStringLiteral("findingsList"));
    // The tooltip holds the rule's identifier, which is the same in both languages, so it finds
    // the item whatever its text. Without a match finding stays empty and the comparison fails.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->toolTip() == QLatin1String("java-type"))
            finding = list->item(i)->text();
    if (english) {
        // The output line is split at tabs: field 1 is USERS.Wide, field 2 is error, and
        // everything from field 3 on is the message the window must repeat.
        const QStringList lines = checkOut.split(QLatin1Char('\n')).filter(QStringLiteral("\tUSERS.Wide\terror\t"));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(finding, QStringLiteral("Error  Wide: ") + lines.first().section(QLatin1Char('\t'), 3));
    } else {
        QCOMPARE(finding, QStringLiteral("错误  Wide：Java类型 \"double\" 不完全是 int、long、String、Timestamp 或 "
                                         "BigDecimal：Action 类的 getBean 没有办法把请求参数读成这个类型，因而无法编译（javac）。"));
    }

    QStringList warnings;
    ModalScript steps;
    // The steps are laid down before the click, since the dialogs can come up before click()
    // returns.
    steps.chooseFiles({script}).then([&](QWidget *w) {
        auto *dialog = qobject_cast<ImportDialog *>(w);
        if (!dialog)
            return false;
        auto *shown = dialog->findChild<QListWidget *>(QStringLiteral("importWarnings"));
        for (int i = 0; i < shown->count(); ++i)
            warnings << shown->item(i)->text();
        // The zero timer lets this callback return before the dialog closes. Having the dialog as
        // context drops the call if the dialog is destroyed first, and reject() leaves without
        // importing.
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        return true;
    });
    form.findChild<QPushButton *>(QStringLiteral("importButton"))->click();
    Settle();
    QVERIFY2(steps.done(), "the import dialog did not open");
    QVERIFY2(steps.unexpected.isEmpty(), qPrintable(steps.unexpected.join(QLatin1Char('\n'))));
    if (english)
        QCOMPARE(warnings, importErr.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    else
        QCOMPARE(warnings, QStringList{script + QStringLiteral(":3: T_ORDER.CUSTOMER: CHAR 长度语义：写回时按 40 个字节")});
    // Needed for the English branch above all, where two empty lists would compare equal.
    QCOMPARE(warnings.size(), 1);
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
