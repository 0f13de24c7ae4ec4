#pragma once

#include "sync/layout.h"

#include <QByteArray>
#include <QList>

namespace orvane {

class ProjectFolder;

// DIR/.orvane/project.ini: the layout and the tables synced into the project.
struct ProjectRecord {
    bool exists = false;
    ProjectLayout layout;
    QList<qint64> tableIds;
};
ProjectRecord ReadProjectRecord(ProjectFolder &project); // throws SyncFailure
QByteArray ProjectRecordText(const ProjectRecord &record);

} // namespace orvane
