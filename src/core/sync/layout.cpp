// A project's layout: found from its folders, or given root by root and checked.
#include "sync/layout.h"

#include "sync/project_folder.h"
#include "text/text.h"

namespace orvane {

namespace {

const QString kMaven = QStringLiteral("Maven");

ProjectLayout layoutOf(const char *java, const char *web, const QString &name)
{
    return {QString::fromLatin1(java), QString::fromLatin1(web), QStringLiteral("sql"), name};
}

} // namespace

ProjectLayout FindLayout(ProjectFolder &project)
{
    if (project.look(QStringLiteral("pom.xml"), false).kind == PathState::File
        || project.folderExists(QStringLiteral("src/main/java")))
        return layoutOf("src/main/java", "src/main/webapp", kMaven);
    if (project.folderExists(QStringLiteral("WebContent")))
        return layoutOf("src", "WebContent", QStringLiteral("Eclipse"));
    if (project.folderExists(QStringLiteral("WebRoot")))
        return layoutOf("src", "WebRoot", QStringLiteral("MyEclipse"));
    return layoutOf("src/main/java", "src/main/webapp", kMaven);
}

std::optional<QString> CheckedRoot(const QString &root, QString &error)
{
    QString r = root;
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    if (r.isEmpty() || r.startsWith(QLatin1Char('/'))) {
        error = QStringLiteral("'%1' must be a folder relative to the project folder").arg(root);
        return std::nullopt;
    }
    const QStringList parts = r.split(QLatin1Char('/'));
    for (const QString &p : parts) {
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String("..") || p.contains(QLatin1Char('\\'))
            || HasControls(p)) {
            error = QStringLiteral("'%1' must be a plain folder inside the project folder").arg(root);
            return std::nullopt;
        }
    }
    if (parts.first().startsWith(QLatin1String(".orvane"))) {
        error = QStringLiteral("'%1' is inside .orvane, which sync keeps for its own files").arg(root);
        return std::nullopt;
    }
    return r;
}

} // namespace orvane
