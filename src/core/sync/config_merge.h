#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace orvane {

// What the generator puts into a struts-config.xml that is the user's, line by line ("\n").
struct ConfigParts {
    QString formBeansOpen, formBean, formBeansClose; // each one line
    QString actionMappingsOpen, actionMappingsClose; // each one line
    QString allBaseAction;                           // one line
    struct Action {
        qint64 tableId = 0;
        QString path;    // "/account"
        QString element; // whole lines
    };
    QList<Action> actions; // the project's tables, in TableID order
};

// The generated actions a merged struts-config.xml holds: table -> path, as recorded.
using ConfigActions = QList<std::pair<qint64, QString>>;

struct ConfigMerge {
    QString text;             // "\n" line ends
    QString error;            // not well-formed: "LINE: the parser's message"
    ConfigActions generated;  // the tables' actions it now holds
    QStringList usersPaths;   // generated paths whose action is the user's own
};

// The user's own struts-config.xml (in "\n" line ends) with, and only with, what is missing of
// the parts inserted as whole lines: the form bean, each table's action (one the user already
// has of that path stays theirs), the /allBaseAction action; the form-beans and action-mappings
// elements in the DTD's place when the file has none. Every other character stays.
ConfigMerge MergeIntoUsersConfig(const QString &file, const ConfigParts &parts, const QStringList &usersPaths);

// The generated side of a merged file from its base, what the last sync wrote: each recorded
// table's action replaced by its new element (or removed when the table left the project), the
// new tables' actions added before </action-mappings>. A path of `usersPaths` whose action the
// user's file no longer has (`file`) is handed back: the generated action takes its place.
ConfigMerge RegenerateUsersConfig(const QString &base, const ConfigParts &parts, const ConfigActions &recorded,
                                  const QStringList &usersPaths, const QString &file = QString());

} // namespace orvane
