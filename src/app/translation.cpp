#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvane {

namespace {

bool wantsEnglish(const QLocale &locale)
{
    const QStringList languages = locale.uiLanguages();
    const QLocale first = languages.isEmpty() ? locale : QLocale(languages.first());
    return first.language() == QLocale::English;
}

// Replaces the translator in `slot` by one loaded from `file` in `directory`, or by none.
void install(QTranslator *&slot, const QString &file, const QString &directory)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
        slot = nullptr;
    }
    if (file.isEmpty())
        return;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, directory)) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    slot = translator;
}

// The program's .qm files: share/orvane/translations of the prefix the program is installed in,
// or, for a program run from the build tree (the window, its tests), where lrelease wrote them.
// An installed program never reads a build tree's files.
QString translationsDirectory()
{
    const QString program = QCoreApplication::applicationDirPath();
    const QString installed = QDir(program).absoluteFilePath(QStringLiteral("../share/orvane/translations"));
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    const QString build = QDir(QStringLiteral(ORVANE_BUILD_DIR)).canonicalPath();
    const QString here = QDir(program).canonicalPath();
    if (!build.isEmpty() && (here == build || here.startsWith(build + QLatin1Char('/'))))
        return QStringLiteral(ORVANE_BUILD_TRANSLATIONS);
    return installed;
}

QTranslator *programTranslator = nullptr;
QTranslator *coreTranslator = nullptr;
QTranslator *qtTranslator = nullptr;
bool english = false;

} // namespace

bool EnglishWindow() { return english; }

bool InstallTranslations(const QLocale &locale)
{
    english = wantsEnglish(locale);
    // The sources are Chinese: only English needs a translation of the program's texts. Qt's
    // own texts (dialog buttons, "Show Details...") are English unless translated.
    const QString directory = translationsDirectory();
    install(programTranslator, english ? QStringLiteral("orvane_en") : QString(), directory);
    // The core's findings and import messages are English (the command line prints them so):
    // only Chinese needs their translation.
    install(coreTranslator, english ? QString() : QStringLiteral("orvane_core_zh_CN"), directory);
    install(qtTranslator, english ? QString() : QStringLiteral("qtbase_zh_CN"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return english;
}

} // namespace orvane
