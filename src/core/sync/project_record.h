#pragma once

#include "sync/layout.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <utility>
#include <array>

namespace orvane {

class ProjectFolder;

// DIR/.orvane/project.ini: the layout and the tables synced into the project.
struct ProjectRecord {
    bool exists = false;
    ProjectLayout layout;
    QList<qint64> tableIds;
    QString encoding;                     // empty: UTF-8
    std::array<QString, 3> templateFiles; // import, list head, list bottom; empty: none
    // The user's own struts-config.xml, merged by its elements: the tables' actions it holds,
    // and the generated paths whose action is the user's.
    // A recorded root that is refused (java, web, sql): the sync stops unless it is given anew.
    std::array<QString, 3> rootErrors;
    bool configByElements = false;
    QList<std::pair<qint64, QString>> configActions;
    QStringList configUsers;
};
ProjectRecord ReadProjectRecord(ProjectFolder &project); // throws SyncFailure
QByteArray ProjectRecordText(const ProjectRecord &record);

} // namespace orvane
