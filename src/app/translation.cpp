#include "translation.h"

#include <QCoreApplication>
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
    install(programTranslator, english ? QStringLiteral("orvane_en") : QString(), QStringLiteral(":/i18n"));
    // The core's findings and import messages are English (the command line prints them so):
    // only Chinese needs their translation.
    install(coreTranslator, english ? QString() : QStringLiteral("orvane_core_zh_CN"), QStringLiteral(":/i18n"));
    install(qtTranslator, english ? QString() : QStringLiteral("qtbase_zh_CN"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return english;
}

} // namespace orvane
