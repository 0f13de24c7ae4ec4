// Display texts escaped for the place they stand: page text, a script string, a // comment.
#include "text/escapes.h"

namespace orvane {

namespace {

// One pass over `text`: each character `replace` gives a replacement for is written as that,
// every other as it stands. The text itself when nothing is replaced.
template <typename Replace> QString EachCharacter(const QString &text, Replace &&replace)
{
    QString out;
    qsizetype copied = 0; // text before this index is in `out`
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QLatin1StringView with = replace(text, i);
        if (with.isNull())
            continue;
        if (out.isEmpty())
            out.reserve(text.size() + 16);
        out.append(QStringView(text).mid(copied, i - copied)).append(with);
        copied = i + 1;
    }
    if (copied == 0)
        return text;
    out.append(QStringView(text).mid(copied));
    return out;
}

} // namespace

QString PageText(const QString &text)
{
    return EachCharacter(text, [](const QString &t, qsizetype i) {
        switch (t.at(i).unicode()) {
        case u'&': return QLatin1StringView("&amp;");
        case u'<': return QLatin1StringView("&lt;");
        case u'>': return QLatin1StringView("&gt;");
        case u'"': return QLatin1StringView("&quot;");
        case u'\'': return QLatin1StringView("&#39;");
        case u'$': return QLatin1StringView("&#36;");
        case u'#': return QLatin1StringView("&#35;");
        case u'\\': return QLatin1StringView("&#92;");
        default: return QLatin1StringView();
        }
    });
}

QString ScriptStringText(const QString &text)
{
    return EachCharacter(text, [](const QString &t, qsizetype i) {
        switch (t.at(i).unicode()) {
        case u'\\': return QLatin1StringView("\\\\");
        case u'\'': return QLatin1StringView("\\'");
        case u'"': return QLatin1StringView("\\\"");
        case u'<': return QLatin1StringView("\\x3c");
        case u'>': return QLatin1StringView("\\x3e");
        case u'&': return QLatin1StringView("\\x26");
        case u'$': return QLatin1StringView("\\x24");
        case u'#': return QLatin1StringView("\\x23");
        case u'\r': return QLatin1StringView("\\r");
        case u'\n': return QLatin1StringView("\\n");
        case 0x2028: return QLatin1StringView("\\u2028");
        case 0x2029: return QLatin1StringView("\\u2029");
        default: return QLatin1StringView();
        }
    });
}

QString CommentText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool changed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            out.append(QChar(0xFF3C));
            changed = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out.append(QLatin1Char(' '));
            changed = true;
        } else if (c == u'%' && i + 1 < text.size() && text.at(i + 1) == u'>') {
            out.append(QLatin1Char('%')).append(QChar(0xFF1E));
            ++i;
            changed = true;
        } else {
            out.append(c);
        }
    }
    return changed ? out : text;
}

} // namespace orvane
