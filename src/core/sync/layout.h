#pragma once

#include <QString>
#include <optional>

namespace orvane {

class ProjectFolder;

// Where a project keeps its Java sources, its web pages and its scripts, relative to DIR.
struct ProjectLayout {
    QString javaRoot;
    QString webRoot;
    QString sqlRoot;
    QString name; // how it was found: "Maven", "Eclipse", "MyEclipse", or empty when given

    bool operator==(const ProjectLayout &o) const
    {
        return javaRoot == o.javaRoot && webRoot == o.webRoot && sqlRoot == o.sqlRoot;
    }
};

// The layout a project without a recorded one has: Maven's when pom.xml or src/main/java is
// there, Eclipse's (src + WebContent) or MyEclipse's (src + WebRoot) when their web folder is,
// else Maven's.
ProjectLayout FindLayout(ProjectFolder &project);

// A root as given: relative, "/"-separated, no "." or ".." or empty part, not inside .orvane.
// Returns the root without a trailing "/", or an error text.
std::optional<QString> CheckedRoot(const QString &root, QString &error);

} // namespace orvane
