// The window's layout at its first size and in a taller window: no empty band above the
// template panes, no strip for a closed find bar, the table grid without a horizontal
// scrollbar, cell editors that show their text, message boxes whose title fits; both grids
// growing with the window, the 表名 column as wide as its names, code panes that scroll
// sideways only for a line wider than they are.

#include "gui_support.h"

#include "find_bar.h"
#include "grid_columns.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>

using namespace orvane;
using namespace orvane::gui;

namespace {

QTabWidget *tabsOf(MainWindow &form) { return form.findChild<QTabWidget *>(QStringLiteral("PageControl1")); }

void showTabOf(MainWindow &form, CodePane *pane)
{
    QTabWidget *tabs = tabsOf(form);
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(pane))
            tabs->setCurrentIndex(i);
    Settle();
}

// The room of the pane's tab page that neither the pane nor a visible strip above it uses.
int emptyBand(CodePane *pane)
{
    QWidget *page = pane->parentWidget();
    int used = pane->height();
    for (QWidget *child : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child != pane && child->isVisible())
            used += child->height();
    return page->height() - used;
}

} // namespace

class TestWindowLayout : public GuiTestCase {
    Q_OBJECT

private slots:
    void init() { ClearSettings(); }

    void codePanesFillTheirTabs_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("pane");
        QTest::addColumn<bool>("strip"); // buttons above the pane while the find bar is closed
        for (const QSize size : {QSize(763, 578), QSize(1100, 800)}) {
            const QString at = QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(at + "ListHead")) << size << "ListHead" << true;
            QTest::newRow(qPrintable(at + "ListBottom")) << size << "reBottom" << true;
            QTest::newRow(qPrintable(at + "import")) << size << "reImport" << true;
            QTest::newRow(qPrintable(at + "VO")) << size << "reVO" << false;
            QTest::newRow(qPrintable(at + "oracle")) << size << "reOracle" << false;
        }
    }

    // Each pane reaches from its strip (or the tab's top) to the tab's bottom, with the find bar
    // closed and open.
    void codePanesFillTheirTabs()
    {
        QFETCH(QSize, size);
        QFETCH(QString, pane);
        QFETCH(bool, strip);
        auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
        form.resize(size);
        CodePane *code = form.pane(pane);
        QVERIFY(code);
        showTabOf(form, code);
        QCOMPARE(form.size(), size);
        QCOMPARE(code->geometry().bottom(), code->parentWidget()->height() - 1);
        QCOMPARE(emptyBand(code), 0);
        if (strip)
            QVERIFY2(code->y() > 0 && code->y() < 45, qPrintable(QString::number(code->y())));
        else
            QCOMPARE(code->y(), 0);
        auto *find = form.findChild<FindBar *>(pane + QStringLiteral("Find"));
        QVERIFY(find);
        find->open();
        Settle();
        QVERIFY(find->isVisible());
        QVERIFY(code->y() >= find->mapTo(code->parentWidget(), QPoint(0, find->height())).y());
        QCOMPARE(code->geometry().bottom(), code->parentWidget()->height() - 1);
        QCOMPARE(form.size(), size);
        find->dismiss();
        Settle();
        QCOMPARE(emptyBand(code), 0);
        QCOMPARE(code->y() == 0, !strip);
    }

    // At the first size the table grid shows every column without scrolling; its last column
    // takes the room left and is not kept, so a wide window leaves no too-wide column behind.
    void tableGridFitsWithoutScrollbar()
    {
        const QString path = storePath();
        MakeTwoTables(path);
        {
            MainWindow form(path);
            form.show();
            Settle();
            DataGrid *grid = Grid(form, "DBGrid1");
            QVERIFY(!grid->horizontalScrollBar()->isVisible());
            QCOMPARE(grid->horizontalHeader()->length(), grid->viewport()->width());
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                if (!grid->isColumnHidden(c))
                    QVERIFY2(grid->columnWidth(c) >= grid->horizontalHeader()->fontMetrics().horizontalAdvance(
                                 grid->model()->headerData(c, Qt::Horizontal).toString()),
                             qPrintable(grid->model()->headerData(c, Qt::Horizontal).toString()));
            // A wide window stretches the last column; closing keeps the widths.
            form.resize(1600, 800);
            QList<int> sizes = {900, 700 - 3};
            form.findChild<QSplitter *>(QStringLiteral("Splitter1"))->setSizes(sizes);
            Settle();
            form.close();
        }
        QVERIFY(!WindowSettings().value(QStringLiteral("grids/tables")).toMap().contains(QStringLiteral("Desca")));
        MainWindow again(path);
        again.resize(763, 578);
        again.findChild<QSplitter *>(QStringLiteral("Splitter1"))->setSizes({336, 763 - 336 - 3});
        again.show();
        Settle();
        DataGrid *grid = Grid(again, "DBGrid1");
        auto *model = qobject_cast<StoreTableModel *>(grid->model());
        const int desca = model->fieldIndex(QStringLiteral("Desca"));
        QVERIFY2(grid->columnWidth(desca) < grid->viewport()->width(), qPrintable(QString::number(grid->columnWidth(desca))));
    }

    // The pick-list editors are wide enough for the value they open with.
    void pickListEditorShowsItsText_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::newRow("类型 NUMBER") << "FieldType" << "NUMBER";
        QTest::newRow("类型 NVARCHAR2") << "FieldType" << "NVARCHAR2";
        QTest::newRow("Java类型 Timestamp") << "JavaType" << "Timestamp";
        QTest::newRow("是否主键") << "Prim" << "false";
    }

    void pickListEditorShowsItsText()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
        DataGrid *fields = Grid(form, "DBGrid2");
        // Row 1 of USERS, LoginName: a String, not a key.
        const QModelIndex cell = Cell(fields, 1, column.toLatin1().constData());
        if (column != QLatin1String("Prim"))
            fields->model()->setData(cell, value, Qt::EditRole);
        fields->setCurrentIndex(cell);
        fields->edit(cell);
        Settle();
        QComboBox *box = nullptr;
        for (QObject *child : fields->viewport()->children())
            if (auto *b = qobject_cast<QComboBox *>(child); b && b->isVisible())
                box = b;
        QVERIFY(box);
        QCOMPARE(box->currentText(), value);
        QLineEdit *line = box->lineEdit();
        // The whole text fits the line: none of it is scrolled out on the left.
        QVERIFY2(line->width() >= line->fontMetrics().horizontalAdvance(value) + 4,
                 qPrintable(QStringLiteral("%1 < %2").arg(line->width()).arg(line->fontMetrics().horizontalAdvance(value))));
    }

    // A message box with the window's title is wide enough to show it.
    void messageBoxTitleFits()
    {
        auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
        int width = 0;
        int wanted = 0;
        QTimer::singleShot(0, &form, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            width = box->width();
            wanted = box->fontMetrics().horizontalAdvance(box->windowTitle());
        });
        // A short question with a long title: copy with no current table says one short line.
        QMessageBox box(QMessageBox::Information, form.windowTitle(), QStringLiteral("好"), QMessageBox::Ok, &form);
        QTimer::singleShot(50, &box, &QMessageBox::accept);
        box.exec();
        QVERIFY(wanted > 0);
        QVERIFY2(width > wanted, qPrintable(QStringLiteral("%1 <= %2").arg(width).arg(wanted)));
    }

    // A wider and taller window gives both grids more room, not the field grid alone.
    void gridsGrowWithTheWindow()
    {
        auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
        DataGrid *tables = Grid(form, "DBGrid1");
        DataGrid *fields = Grid(form, "DBGrid2");
        const QSize before[] = {tables->size(), fields->size()};
        form.resize(1400, 900);
        Settle();
        QVERIFY2(tables->width() > before[0].width() + 150, qPrintable(QString::number(tables->width())));
        QVERIFY2(fields->width() > before[1].width() + 150, qPrintable(QString::number(fields->width())));
        QVERIFY(tables->height() > before[0].height() + 200);
    }

    void tableNamesFitTheirColumn_data()
    {
        QTest::addColumn<int>("tables");
        QTest::addColumn<int>("nameLength");
        QTest::addColumn<bool>("whole"); // every name shown whole, or cut at the limit
        QTest::newRow("200 tables of 16 characters") << 200 << 16 << true;
        QTest::newRow("names of 50 characters") << 3 << 50 << false;
    }

    // The 表名 column takes its longest name, up to a limit beyond which names are elided in
    // the middle, where names that share their start and end differ.
    void tableNamesFitTheirColumn()
    {
        QFETCH(int, tables);
        QFETCH(int, nameLength);
        QFETCH(bool, whole);
        const QString path = storePath();
        QStringList names;
        {
            auto store = Store::create(path);
            for (int i = 0; i < tables; ++i) {
                TableRow t;
                const QString number = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
                t.TableName = QStringLiteral("T_").leftJustified(nameLength - 3, QLatin1Char('X')) + number.right(3);
                t.ClassName = QStringLiteral("C") + number;
                t.PackName = QStringLiteral("com.dao");
                store->insertTable(t);
                names << t.TableName;
            }
        }
        QCOMPARE(names.first().size(), nameLength);
        MainWindow form(path);
        form.show();
        Settle();
        DataGrid *grid = Grid(form, "DBGrid1");
        const int column = Cell(grid, 0, "TableName").column();
        const int width = grid->columnWidth(column);
        const int longest = grid->fontMetrics().horizontalAdvance(names.last());
        if (whole)
            QVERIFY2(width > longest, qPrintable(QStringLiteral("%1 <= %2").arg(width).arg(longest)));
        else
            QVERIFY2(width < longest && width > grid->fontMetrics().averageCharWidth() * 16,
                     qPrintable(QStringLiteral("%1 against %2").arg(width).arg(longest)));
        QCOMPARE(grid->textElideMode(), Qt::ElideMiddle);
    }

    void codePanesScrollSidewaysOnlyWhenNeeded_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<int>("width");      // of the window
        QTest::addColumn<int>("lineLength"); // 0: the pane as the window starts it
        QTest::addColumn<bool>("scrollbar");
        QTest::newRow("import template") << "reImport" << 763 << 0 << false;
        QTest::newRow("ListBottom template") << "reBottom" << 763 << 0 << false;
        // Its widest line is about as wide as the first window.
        QTest::newRow("ListHead template, wide window") << "ListHead" << 1200 << 0 << false;
        QTest::newRow("VO before a run") << "reVO" << 763 << 0 << false;
        QTest::newRow("a template with a long line") << "reBottom" << 763 << 400 << true;
        QTest::newRow("an output pane with a long line") << "reDO" << 763 << 400 << true;
    }

    void codePanesScrollSidewaysOnlyWhenNeeded()
    {
        QFETCH(QString, pane);
        QFETCH(int, width);
        QFETCH(int, lineLength);
        QFETCH(bool, scrollbar);
        auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
        form.resize(width, 578);
        CodePane *code = form.pane(pane);
        QVERIFY(code);
        if (lineLength > 0)
            code->setPlainText(QStringLiteral("short\n") + QString(lineLength, QLatin1Char('x')) + QStringLiteral("\n"));
        showTabOf(form, code);
        // The widest line drawn sets the width to scroll over; Scintilla then shows the
        // scrollbar on its next tick.
        code->viewport()->repaint();
        const int widest = int(code->SendScintilla(QsciScintillaBase::SCI_GETSCROLLWIDTH));
        int text = code->viewport()->width() - int(code->SendScintilla(QsciScintillaBase::SCI_GETMARGINLEFT))
                   - int(code->SendScintilla(QsciScintillaBase::SCI_GETMARGINRIGHT));
        for (int m = 0; m < 5; ++m)
            text -= int(code->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, m));
        QCOMPARE(widest > text, scrollbar);
        if (scrollbar)
            QTRY_VERIFY(code->horizontalScrollBar()->isVisible());
        else
            QVERIFY(!code->horizontalScrollBar()->isVisible());
    }
};

QTEST_MAIN(TestWindowLayout)
#include "test_window_layout.moc"
