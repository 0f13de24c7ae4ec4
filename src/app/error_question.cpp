/*
 * Turns the check's findings into one modal question and returns the answer as a value. The check
 * runs first and its error findings become lines of text, while the answer counts the tables
 * behind them and keeps the first one's id. Only when that count is above zero is a box built, and
 * the button clicked in it decides the choice.
 */
#include "error_question.h"
#include "shown_name.h"

#include "check/check_tables.h"
#include "store/store.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace orvane {

namespace {

// Errors named in the box itself; every one is in its details when there are more.
constexpr int kListedErrors = 10;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(AskAboutCheckErrors)
};

QString errorLine(const Finding &f, const QString &table)
{
    // The arguments go in through one call, so a "%1" inside a table name or a message stays as it
    // is.
    if (f.hasField())
        return Text::tr("%1，字段 %2：%3").arg(table, f.FieldName, f.message);
    return Text::tr("%1：%2").arg(table, f.message);
}

} // namespace

ErrorAnswer AskAboutCheckErrors(QWidget *window, const Store &store, const QList<qint64> &tableIds,
                                const QString &question, const QString &goButton, const QString &stopButton)
{
    // Starts as Go with a count of zero, so both early returns let the caller go on without a box.
    ErrorAnswer answer;
    QStringList lines;
    if (tableIds.isEmpty())
        return answer; // for CheckTables, no table is every table
    {
        // The chosen tables and the rows the rule across tables reads, as they are now.
        const CheckedTables checked = CheckTables(store, tableIds, 0);
        for (const CheckedTable &t : checked.tables) {
            if (!HasError(t.findings))
                continue;
            // The count is compared before it grows, so only the first table with errors sets the
            // id.
            if (answer.tablesWithErrors++ == 0)
                answer.viewTableId = t.table.TableID;
            const QString name = DistinctName(t.table, checked.storeTables);
            for (const Finding &f : t.findings)
                if (f.severity == Severity::Error)
                    lines << errorLine(f, name);
        }
    }
    if (answer.tablesWithErrors == 0)
        return answer;

    QMessageBox box(QMessageBox::Warning, window->windowTitle(),
                    Text::tr("%n 个表有检查错误：它们生成的代码不能编译、加载或运行。", nullptr, answer.tablesWithErrors)
                        + QLatin1Char('\n') + question,
                    QMessageBox::NoButton, window);
    QString listed = lines.mid(0, kListedErrors).join(QLatin1Char('\n'));
    // With 13 errors the box shows ten lines and a remainder of 3, and the details hold all 13.
    if (lines.size() > kListedErrors) {
        listed += QLatin1Char('\n') + Text::tr("……另有 %1 个错误").arg(lines.size() - kListedErrors);
        box.setDetailedText(lines.join(QLatin1Char('\n')));
    }
    box.setInformativeText(listed);
    QPushButton *go = box.addButton(goButton, QMessageBox::AcceptRole);
    QPushButton *view = box.addButton(Text::tr("查看"), QMessageBox::ActionRole);
    view->setToolTip(Text::tr("让第一个有错误的表成为当前表，并在表格下列出它的检查结果"));
    QPushButton *stop = box.addButton(stopButton, QMessageBox::RejectRole);
    box.setDefaultButton(stop);
    box.setEscapeButton(stop);
    box.exec();
    // Custom buttons have no standard result code from exec(), so the clicked button is compared
    // by pointer.
    if (box.clickedButton() == go)
        answer.choice = ErrorAnswer::Choice::Go;
    else if (box.clickedButton() == view)
        answer.choice = ErrorAnswer::Choice::View;
    else
        answer.choice = ErrorAnswer::Choice::Stop;
    return answer;
}

} // namespace orvane
