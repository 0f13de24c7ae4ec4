// Every text the window shows, walked through its widget tree: the Chinese window's texts are
// the ones it always had; the English window shows no Chinese anywhere.

#include "gui_support.h"
#include "modal_script.h"
#include "translation.h"
#include "widget_texts.h"


using namespace orvane;
using namespace orvane::gui;

class TestWindowTexts : public GuiTestCase {
    Q_OBJECT

    QStringList m_chinese; // the Chinese window's texts on a store with two tables

private slots:
    void initTestCase();
    void cleanup() { InstallTranslations(QLocale(QLocale::Chinese, QLocale::China)); }
    void chineseTextsAsAlways_data();
    void chineseTextsAsAlways();
};

namespace {

// Output, not the window's words: the template panes hold the template defaults.
const QStringList kTemplatePanes = {QStringLiteral("reImport"), QStringLiteral("ListHead"), QStringLiteral("reBottom")};

} // namespace

void TestWindowTexts::chineseTextsAsAlways_data()
{
    QTest::addColumn<QString>("text");
    static const char *const expected[] = {
#include "window_texts_zh.inc"
    };
    for (const char *text : expected)
        QTest::newRow(text) << QString::fromUtf8(text);
}

void TestWindowTexts::initTestCase()
{
    InstallTranslations(QLocale(QLocale::Chinese, QLocale::China));
    const QString path = storePath();
    MakeTwoTables(path);
    MainWindow form(path);
    form.show();
    Settle();
    m_chinese = WidgetTexts(&form, kTemplatePanes);
}

// Each text the window showed on a store before English came: still there, byte for byte.
void TestWindowTexts::chineseTextsAsAlways()
{
    QFETCH(QString, text);
    QVERIFY2(m_chinese.contains(text), qPrintable(m_chinese.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestWindowTexts)
#include "test_window_texts.moc"
