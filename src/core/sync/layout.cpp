// Where a project keeps its sources, pages and scripts: found from its folders and its pom.xml.
#include "sync/layout.h"

#include "sync/project_folder.h"
#include "text/text.h"

#include <QStringList>
#include <QXmlStreamReader>

#include <cstring>

namespace orvane {

namespace {

// Works out the Java, web and SQL roots of a project from the folders that exist and, where there
// is a pom.xml, from the source directories it names. FindLayout reads the pom first and passes
// those directories through CheckedRoot, then tries the Eclipse folders, then Maven's, and ends
// with Maven's default roots for a folder it does not recognise. A pom directory that cannot be
// followed ends the search with a refusal before those folders are tried.
const QString kMaven = QStringLiteral("Maven");


} // namespace

FoundLayout FindLayout(ProjectFolder &project)
{
    FoundLayout found;
    QString sourceDirectory, warSourceDirectory;
    const PathState pom = project.look(QStringLiteral("pom.xml"));
    if (pom.kind == PathState::File) {
        // project/build/sourceDirectory and the war plugin's configuration/warSourceDirectory.
        QXmlStreamReader reader(pom.bytes);
        // The names of the open elements, outermost first; joined with slashes they tell where the
        // reader stands.
        QStringList path;
        QString artifact;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                path << reader.name().toString();
                const QString at = path.join(QLatin1Char('/'));
                // readElementText also consumes the end tag, so the EndElement branch does not see
                // this element and its name has to come off the path here. Otherwise the paths
                // after it would be one name too long.
                if (at == QLatin1String("project/build/sourceDirectory"))
                    sourceDirectory = reader.readElementText().trimmed(), path.removeLast();
                else if (at == QLatin1String("project/build/plugins/plugin/artifactId"))
                    artifact = reader.readElementText().trimmed(), path.removeLast();
                else if (at == QLatin1String("project/build/plugins/plugin/configuration/warSourceDirectory")
                         && artifact == QLatin1String("maven-war-plugin"))
                    warSourceDirectory = reader.readElementText().trimmed(), path.removeLast();
            } else if (token == QXmlStreamReader::EndElement) {
                // Forget the id at the plugin's end, or the next plugin's warSourceDirectory could
                // be taken for the war plugin's.
                if (path.join(QLatin1Char('/')) == QLatin1String("project/build/plugins/plugin"))
                    artifact.clear();
                path.removeLast();
            }
        }
        for (QString *dir : {&sourceDirectory, &warSourceDirectory}) {
            if (dir->isEmpty())
                continue;
            QString d = *dir;
            // From ${basedir}/web/src the prefix of 10 characters goes, leaving /web/src, and the
            // loop below makes that web/src.
            for (const char *base : {"${project.basedir}", "${basedir}"})
                if (d.startsWith(QLatin1String(base)))
                    d = d.mid(qsizetype(std::strlen(base)));
            // Only a slash left over from the prefix is dropped. A directory written as /opt/src
            // keeps its slash, so CheckedRoot refuses it.
            while (d.startsWith(QLatin1Char('/')) && !dir->startsWith(QLatin1Char('/')))
                d.remove(0, 1);
            const QString element = dir == &sourceDirectory ? QStringLiteral("sourceDirectory") : QStringLiteral("warSourceDirectory");
            QString error;
            if (d.contains(QLatin1String("${"))) {
                found.refusal = QStringLiteral("pom.xml: <%1> %2 names a property other than ${basedir}; give --%3-root")
                                    .arg(element, EscapeText(*dir), dir == &sourceDirectory ? QStringLiteral("java") : QStringLiteral("web"));
                return found;
            }
            const std::optional<QString> checked = CheckedRoot(d, error);
            if (!checked) {
                found.refusal = QStringLiteral("pom.xml: <%1> %2: %3; give --%4-root")
                                    .arg(element, EscapeText(*dir), error, dir == &sourceDirectory ? QStringLiteral("java") : QStringLiteral("web"));
                return found;
            }
            *dir = *checked;
        }
    }
    auto layoutWith = [&](const QString &java, const QString &web, const QString &name) {
        found.layout = {java, web, QStringLiteral("sql"), name};
        return found;
    };
    const bool hasPom = pom.kind == PathState::File;
    // WebContent is tried before WebRoot, and the folder found is the web root even when the pom
    // names a war directory.
    for (const auto &[folder, name] : {std::pair{"WebContent", "Eclipse"}, {"WebRoot", "MyEclipse"}})
        if (project.folderExists(QLatin1String(folder))) {
            const QString java = !sourceDirectory.isEmpty() ? sourceDirectory
                                 : project.folderExists(QStringLiteral("src/main/java")) ? QStringLiteral("src/main/java")
                                                                                          : QStringLiteral("src");
            return layoutWith(java, QLatin1String(folder), QLatin1String(name));
        }
    if (hasPom || project.folderExists(QStringLiteral("src/main/java")))
        return layoutWith(sourceDirectory.isEmpty() ? QStringLiteral("src/main/java") : sourceDirectory,
                          warSourceDirectory.isEmpty() ? QStringLiteral("src/main/webapp") : warSourceDirectory, kMaven);
    // Nothing was recognised: Maven's roots are still filled in, and webApp becomes false when
    // neither src nor WEB-INF exists. refusal stays empty here.
    found = layoutWith(QStringLiteral("src/main/java"), QStringLiteral("src/main/webapp"), kMaven);
    found.webApp = project.folderExists(QStringLiteral("src")) || project.folderExists(QStringLiteral("WEB-INF"));
    return found;
}

// Judges the text alone and looks up nothing on disk. On failure error holds the reason; on
// success it is left untouched.
std::optional<QString> CheckedRoot(const QString &root, QString &error)
{
    QString r = root;
    // "web//" becomes "web", but a lone "/" keeps its one character and is caught by the test for
    // an absolute root.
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
    // Only the first part matters, since sync's own folder stands directly in the project folder.
    if (parts.first().startsWith(QLatin1String(".orvane"))) {
        error = QStringLiteral("'%1' is inside .orvane, which sync keeps for its own files").arg(root);
        return std::nullopt;
    }
    return r;
}

} // namespace orvane
