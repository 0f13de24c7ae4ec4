// The window's language: Chinese, and English under an English locale. Texts fixed by the
// window's design stay as they are in both.

#include "gui_support.h"
#include "translation.h"

#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>

using namespace orvane;
using namespace orvane::gui;

class TestLanguage : public GuiTestCase {
    Q_OBJECT

private slots:
    void cleanup() { InstallTranslations(QLocale(QLocale::Chinese, QLocale::China)); }
    void chosenByLocale_data();
    void chosenByLocale();
    void englishWindow();
    void systemLocale_data();
    void systemLocale();
};

void TestLanguage::chosenByLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("english");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << true;
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << true;
    QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << false;
    QTest::newRow("zh_TW") << QLocale(QLocale::Chinese, QLocale::Taiwan) << false;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << false;
    QTest::newRow("C") << QLocale::c() << false;
}

void TestLanguage::chosenByLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, english);
    const QString path = storePath();
    MakeTwoTables(path);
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
    DialogWatcher dialogs;
    MainWindow form(path);
    form.show();
    Settle();
    // The window's own captions stay.
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("Button1"))->text(), QStringLiteral("产生代码"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("Button2"))->text(), QStringLiteral("copy"));
    auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Main"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Orvane 代码生成器 - Struts/JSP/Oracle 的 Java 代码"));
    QCOMPARE(form.pane("reVO")->toPlainText(), QStringLiteral("在这里生成java VO\n请设置好数据库，然后按\"生成代码\"\n"));
    DataGrid *fields = Grid(form, "DBGrid2");
    QCOMPARE(fields->model()->headerData(Cell(fields, 0, "Length").column(), Qt::Horizontal).toString(),
             QStringLiteral("长度"));
    auto *nav = form.findChild<RecordNavigator *>(QStringLiteral("DBNavigator1"));
    QCOMPARE(nav->button(RecordNavigator::Post)->toolTip(), QStringLiteral("Post edit (Enter)"));

    // What the program says is English; a column is still named by its caption.
    Type(fields, 0, "Length", QStringLiteral("-"));
    Press(form, "DBNavigator2", RecordNavigator::Post);
    Press(form, "DBNavigator2", RecordNavigator::Cancel);
    dialogs.answer = QMessageBox::Cancel;
    Press(form, "DBNavigator1", RecordNavigator::Delete);
    QCOMPARE(dialogs.texts, QStringList({"长度: enter an integer", "Delete the table “USERS”?\nIts 4 fields go too."}));
    // The panes' word in the status bar and the buttons the window added to its strips.
    form.generate();
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("paneState"))->text(), QStringLiteral("USERS: generated"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("exportButton"))->text(), QStringLiteral("Export…"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("importButton"))->text(), QStringLiteral("Import…"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("loadTemplate"))->text(), QStringLiteral("Load template…"));
    // A finding: its kind and place in English, the separator too.
    auto *findings = form.findChild<QListWidget *>(QStringLiteral("findingsList"));
    QVERIFY(findings->count() > 0);
    const QString finding = findings->item(0)->text();
    QVERIFY2(finding.startsWith(QStringLiteral("Warning  table: ")), qPrintable(finding));
}

void TestLanguage::systemLocale_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("tooltip");
    const QString chinese = QStringLiteral("为当前表生成代码 (Ctrl+Return, F5)");
    const QString english = QStringLiteral("Generate the code of the current table (Ctrl+Return, F5)");
    QTest::newRow("LANG=en_US.UTF-8") << QStringList({"LANG=en_US.UTF-8"}) << english;
    QTest::newRow("LC_ALL=en_GB.UTF-8 over LANG") << QStringList({"LANG=zh_CN.UTF-8", "LC_ALL=en_GB.UTF-8"}) << english;
    QTest::newRow("LANG=zh_CN.UTF-8") << QStringList({"LANG=zh_CN.UTF-8"}) << chinese;
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList({"LANG=de_DE.UTF-8"}) << chinese;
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
    for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    for (const QString &setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess peer;
    peer.setProcessEnvironment(env);
    peer.start(QStringLiteral(ORVANE_GUI_PEER), {QStringLiteral("language"), path});
    QVERIFY(peer.waitForFinished(30000));
    QCOMPARE(peer.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(peer.readAllStandardOutput()).trimmed(), tooltip);
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
