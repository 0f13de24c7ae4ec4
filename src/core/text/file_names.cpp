// The rules for names that become folders and files, and when two of them are one.
#include "text/file_names.h"
#include "text/text.h"

namespace orvane {

QString PlainNameRefusal(const QString &name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String(".."))
        || name == QLatin1String("."))
        return QStringLiteral("would leave its folder");
    if (const std::optional<char32_t> bad = FirstControl(name)) // NUL is one of them
        return QStringLiteral("holds a control or format character (U+%1)")
            .arg(QString::number(uint(*bad), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    return QString();
}

QString ExportNameRefusal(const QString &name)
{
    if (QString why = PlainNameRefusal(name); !why.isEmpty())
        return why;
    if (name.startsWith(QLatin1String(kExportOwnPrefix)))
        return QStringLiteral("starts with %1, which export keeps for its own folders").arg(QLatin1String(kExportOwnPrefix));
    return QString();
}

QString FolderKey(const QString &name)
{
    bool ascii = true;
    for (const QChar c : name)
        ascii = ascii && c.unicode() < 0x80;
    // ASCII is its own NFC form, and its case folding is its lower case.
    if (ascii)
        return name.toLower();
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

} // namespace orvane
