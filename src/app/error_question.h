#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class QWidget;

namespace orvane {

class Store;

// What the user said to the check's errors of the tables code is about to leave the window for.
struct ErrorAnswer {
    enum class Choice {
        Go,   // no table has an error, or the user goes on anyway
        Stop, // the user does not go on
        View, // the user wants to see the errors: viewTableId is the first table that has some
    };
    Choice choice = Choice::Go;
    int tablesWithErrors = 0;
    qint64 viewTableId = -1;

    bool go() const { return choice == Choice::Go; }
};

// Before an export or a sync: checks the tables `tableIds` (in one read, with every table row
// for the rule across tables) and, when any has an error, lists the errors (table, field and
// the finding's own message) and asks whether to go on. `question` ends the box's text (e.g.
// "仍然导出吗？"), `goButton` goes on anyway, `stopButton`, the default and Esc, does not.
// Warnings do not ask. Throws StoreError when the tables cannot be read.
ErrorAnswer AskAboutCheckErrors(QWidget *window, const Store &store, const QList<qint64> &tableIds,
                                const QString &question, const QString &goButton, const QString &stopButton);

} // namespace orvane
