// What the window calls a table when another one has the same 表名 (as after copy): the status
// bar, the findings' caption and the delete question name it by its class, or by its TableID
// when the class names agree too; a table whose name is its own keeps just its name.

#include "gui_support.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

using namespace orvane;
using namespace orvane::gui;

class TestTableNames : public GuiTestCase {
    Q_OBJECT

private slots:
    void init() { ClearSettings(); }

    void tablesToldApart_data()
    {
        QTest::addColumn<QString>("secondClass"); // of a second table named DEPT
        QTest::addColumn<QString>("first");       // what the window calls the first DEPT
        QTest::addColumn<QString>("second");      // and the second
        QTest::newRow("other class") << "DeptCopy" << "DEPT（Dept）" << "DEPT（DeptCopy）";
        QTest::newRow("same class") << "Dept" << "DEPT（TableID 2）" << "DEPT（TableID 3）";
        QTest::newRow("no class yet, as after copy") << "" << "DEPT（Dept）" << "DEPT（TableID 3）";
    }

    void tablesToldApart()
    {
        QFETCH(QString, secondClass);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QString path = storePath();
        const QList<qint64> ids = MakeTwoTables(path);
        {
            auto s = Store::open(path);
            TableRow t;
            t.TableName = QStringLiteral("DEPT");
            t.ClassName = secondClass;
            t.PackName = QStringLiteral("com.dao.other");
            const qint64 id = s->insertTable(t);
            QCOMPARE(id, ids[1] + 1);
            s->insertField(MakeField(id, 1, QStringLiteral("DeptID"), QStringLiteral("int"), true));
        }
        DialogWatcher dialogs;
        dialogs.answer = QMessageBox::Cancel;
        MainWindow form(path);
        form.show();
        Settle();
        auto *word = form.findChild<QLabel *>(QStringLiteral("paneState"));
        auto *caption = form.findChild<QLabel *>(QStringLiteral("findingsCaption"));
        const QStringList names = {QStringLiteral("USERS"), first, second};
        for (int row = 0; row < 3; ++row) {
            QVERIFY(form.tables()->moveTo(row));
            Settle();
            form.generate();
            Settle();
            QCOMPARE(word->text(), names[row] + QStringLiteral("：已生成"));
            QVERIFY2(caption->text().startsWith(names[row] + QStringLiteral(" 的检查结果")), qPrintable(caption->text()));
            Press(form, "DBNavigator1", RecordNavigator::Delete);
            QVERIFY2(!dialogs.texts.isEmpty(), "no question before the delete");
            QVERIFY2(dialogs.texts.last().startsWith(QStringLiteral("删除表“%1”吗？").arg(names[row])),
                     qPrintable(dialogs.texts.last()));
        }
        QCOMPARE(form.tables()->rowCount(), 3);
        // Once the names differ again, the word says just the name.
        QVERIFY(form.tables()->moveTo(2));
        Type(Grid(form, "DBGrid1"), 2, "TableName", QStringLiteral("DEPT2"));
        Press(form, "DBNavigator1", RecordNavigator::Post);
        form.generate();
        Settle();
        QCOMPARE(word->text(), QStringLiteral("DEPT2：已生成"));
        QVERIFY(form.tables()->moveTo(1));
        form.generate();
        Settle();
        QCOMPARE(word->text(), QStringLiteral("DEPT：已生成"));
    }
};

QTEST_MAIN(TestTableNames)
#include "test_table_names.moc"
