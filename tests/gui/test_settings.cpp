// What the window remembers between runs (size, place, splitter, column widths, active tab)
// and how its grids use their width.

#include "gui_support.h"

#include "find_bar.h"

#include <QHeaderView>
#include <QSplitter>
#include <QTabWidget>

using namespace orvane;
using namespace orvane::gui;

// Checks what carries over from one MainWindow to the next and how the grids share out their
// width. State travels through the settings rather than the store: a test changes and closes one
// window, then builds another on the same path and reads the values back. Those settings outlive a
// window, so init() clears them before each test; otherwise one test's sizes would be the next
// one's starting point. Columns are addressed by grid and column name through the cell in row 0,
// so the tests fill the store with tables and fields first.
class TestSettings : public GuiTestCase {
    Q_OBJECT

private slots:
    void init() { ClearSettings(); }
    void firstStart();
    void restoredInSecondWindow();
    void withoutStoreKeepsColumnWidths();
    void lastColumnStretches();
    void doubleClickOnBorderFitsColumn();
};

namespace {

int width(MainWindow &form, const char *grid, const char *column)
{
    DataGrid *g = Grid(form, grid);
    return g->columnWidth(Cell(g, 0, column).column());
}

void setWidth(MainWindow &form, const char *grid, const char *column, int pixels)
{
    DataGrid *g = Grid(form, grid);
    g->setColumnWidth(Cell(g, 0, column).column(), pixels);
}

} // namespace

void TestSettings::firstStart()
{
    auto &&[path, ids, dialogs, form] = TwoTableWindow(storePath());
    // With the settings cleared these are the window's own defaults, not remembered values.
    QCOMPARE(form.size(), QSize(763, 578));
    QCOMPARE(form.pos(), QPoint(192, 109));
    auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    QCOMPARE(tabs->currentIndex(), 0);
    // A template tab fits that size with its pane at full height; its open find bar takes room
    // from the pane, never makes the window grow.
    tabs->setCurrentIndex(tabs->count() - 1);
    Settle();
    CodePane *pane = form.pane(QStringLiteral("reBottom"));
    QCOMPARE(pane->height(), 425);
    form.findChild<FindBar *>(QStringLiteral("reBottomFind"))->open();
    Settle();
    QCOMPARE(form.size(), QSize(763, 578));
    // The pane was 425 high before, so the open bar may take at most 24 pixels of it.
    QVERIFY2(pane->height() > 400, qPrintable(QString::number(pane->height())));
}

void TestSettings::restoredInSecondWindow()
{
    const QString path = storePath();
    MakeTwoTables(path);
    QList<int> sizes;
    QList<int> findingsSizes;
    {
        MainWindow form(path);
        form.show();
        Settle();
        form.resize(1000, 700);
        form.move(40, 30);
        auto *splitter = form.findChild<QSplitter *>(QStringLiteral("Splitter1"));
        splitter->setSizes({420, 577});
        // setSizes() fits the request to the room the splitter has, so the sizes it settled on are
        // kept for the comparison, not the numbers asked for.
        sizes = splitter->sizes();
        auto *findings = form.findChild<QSplitter *>(QStringLiteral("findingsSplitter"));
        findings->setSizes({300, 180});
        findingsSizes = findings->sizes();
        setWidth(form, "DBGrid1", "PackName", 140);
        setWidth(form, "DBGrid2", "FieldType", 99);
        // The tab changes after the splitters are set, so the window closes with their page hidden
        // and their sizes must be remembered in that state too.
        form.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(3);
        Settle();
        QVERIFY(form.close());
    }
    MainWindow again(path);
    again.show();
    Settle();
    QCOMPARE(again.size(), QSize(1000, 700));
    QCOMPARE(again.pos(), QPoint(40, 30));
    auto *tabs = again.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    QCOMPARE(tabs->currentIndex(), 3);
    // A splitter on a hidden page tells no sizes.
    tabs->setCurrentIndex(0);
    Settle();
    QCOMPARE(again.findChild<QSplitter *>(QStringLiteral("Splitter1"))->sizes(), sizes);
    QCOMPARE(again.findChild<QSplitter *>(QStringLiteral("findingsSplitter"))->sizes(), findingsSizes);
    QCOMPARE(width(again, "DBGrid1", "PackName"), 140);
    QCOMPARE(width(again, "DBGrid2", "FieldType"), 99);
    QCOMPARE(width(again, "DBGrid2", "Seq"), 32); // untouched columns keep theirs
}

// Three windows in a row: the first sets CName to 150, the second runs on a file that is no store,
// the third must still find 150. It fails if the middle run saves its missing columns over the
// remembered ones.
void TestSettings::withoutStoreKeepsColumnWidths()
{
    const QString path = storePath();
    MakeTwoTables(path);
    {
        MainWindow form(path);
        form.show();
        setWidth(form, "DBGrid2", "CName", 150);
        QVERIFY(form.close());
    }
    {
        // A run on a broken store has no columns to remember.
        const QString broken = m_dir.filePath(QStringLiteral("broken.mdb"));
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a store");
        f.close();
        DialogWatcher dialogs;
        MainWindow form(broken);
        form.show();
        Settle();
        QVERIFY(form.close());
    }
    MainWindow again(path);
    // This window is never shown, so the widths must be in place once it is constructed.
    QCOMPARE(width(again, "DBGrid2", "CName"), 150);
}

void TestSettings::lastColumnStretches()
{
    const QString path = storePath();
    MakeTwoTables(path);
    MainWindow form(path);
    form.show();
    // Leaves both grids room to spare; in a narrow one the columns could exceed the viewport and
    // the width check would say nothing about stretching.
    form.resize(3000, 700);
    form.findChild<QSplitter *>(QStringLiteral("Splitter1"))->setSizes({1400, 1597});
    Settle();
    for (const auto &[grid, last] : {std::pair{"DBGrid1", "Desca"}, std::pair{"DBGrid2", "Default"}}) {
        DataGrid *g = Grid(form, grid);
        const QHeaderView *h = g->horizontalHeader();
        const int logical = Cell(g, 0, last).column();
        // Visual positions count from 0 and hidden columns are expected behind the shown ones:
        // with 12 shown, the last must be at 11.
        QCOMPARE(h->visualIndex(logical), h->count() - h->hiddenSectionCount() - 1);
        // The shown columns fill the grid's width exactly.
        QCOMPARE(h->length(), g->viewport()->width());
    }
}

void TestSettings::doubleClickOnBorderFitsColumn()
{
    const QString path = storePath();
    MakeTwoTables(path);
    {
        auto store = Store::open(path);
        store->insertField(MakeField(1, 5, QStringLiteral("AVeryLongFieldNameThatNeedsRoom"), QStringLiteral("String")));
    }
    MainWindow form(path);
    form.show();
    Settle();
    DataGrid *g = Grid(form, "DBGrid2");
    const int logical = Cell(g, 0, "FieldName").column();
    QHeaderView *h = g->horizontalHeader();
    const int before = g->columnWidth(logical);
    const int text = g->fontMetrics().horizontalAdvance(QStringLiteral("AVeryLongFieldNameThatNeedsRoom"));
    // If the name fitted already, the double click would have nothing to prove.
    QVERIFY2(text > before, qPrintable(QStringLiteral("%1 <= %2").arg(text).arg(before)));
    // The border at the right end of the section.
    const QPoint border(h->sectionViewportPosition(logical) + h->sectionSize(logical) - 1, h->height() / 2);
    QTest::mouseDClick(h->viewport(), Qt::LeftButton, {}, border);
    Settle();
    QVERIFY2(g->columnWidth(logical) > text, qPrintable(QString::number(g->columnWidth(logical))));
    // Together with the check above this bounds the fit: for a text of 200 pixels the column must
    // be 201 to 239 wide.
    QVERIFY(g->columnWidth(logical) < text + 40);
}

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
