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

// The layout a project without a recorded one has. An existing WebContent (Eclipse) or WebRoot
// (MyEclipse) is the web root, also beside a pom.xml; its Java root is the pom's
// <sourceDirectory>, else src/main/java when it exists, else src. Else with a pom.xml or
// src/main/java, Maven's, as far as the pom names <sourceDirectory> and the war plugin's
// <warSourceDirectory> (${basedir} and ${project.basedir} expanded). `refusal` is set when a
// pom names a folder that cannot be followed, and for a folder that has none of pom.xml, src,
// WEB-INF, WebContent, WebRoot.
struct FoundLayout {
    ProjectLayout layout;
    QString refusal;       // empty: found
    bool webApp = true;    // false: the folder does not look like a web application
};
FoundLayout FindLayout(ProjectFolder &project);

// A root as given: relative, "/"-separated, no "." or ".." or empty part, not inside .orvane.
// Returns the root without a trailing "/", or an error text.
std::optional<QString> CheckedRoot(const QString &root, QString &error);

} // namespace orvane
