// The encodings of a project's files: what a file declares, and strict decoding and encoding.
#include "sync/encoding.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

namespace orvane {

namespace {

// Reads the encoding name that an XML or JSP file states in its own bytes, and converts between
// bytes and text, giving nothing when a part does not fit. DeclaredEncoding picks a reader by the
// path's ending and returns the name as written, without testing it; IsKnownFileEncoding tells
// whether Qt has a converter for it. The two strict functions build a fresh converter per call, so
// only the constant patterns outlive a call.
bool isUtf8Name(const QString &name)
{
    return name.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
}

// The declarations are ASCII in every encoding a project can be in; read as Latin-1 they are
// found without decoding the rest.
QString xmlDeclared(const QByteArray &bytes)
{
    // Anchored at the start, with an optional UTF-8 byte order mark seen as three Latin-1
    // characters; excluding the closing bracket keeps the search inside the declaration.
    static const QRegularExpression declaration(
        QStringLiteral("^(?:\\x{ef}\\x{bb}\\x{bf})?<\\?xml\\s[^>]*?\\bencoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"']"));
    const QRegularExpressionMatch m = declaration.match(QString::fromLatin1(bytes.left(512)));
    return m.hasMatch() ? m.captured(1) : QString();
}

// A pageEncoding returns at once, while a charset from contentType is held back until the
// directives are exhausted, so a pageEncoding in a later directive still wins. The first charset
// found is kept.
QString jspDeclared(const QByteArray &bytes)
{
    static const QRegularExpression pageEncoding(QStringLiteral("\\bpageEncoding\\s*=\\s*[\"']\\s*([A-Za-z0-9._:-]+)"));
    static const QRegularExpression contentType(QStringLiteral("\\bcontentType\\s*=\\s*[\"']([^\"']*)[\"']"));
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*([A-Za-z0-9._:-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString fromContentType;
    // Each directive on its own: a file is searched as bytes, only the directives are read.
    for (qsizetype at = bytes.indexOf("<%@"); at >= 0; at = bytes.indexOf("<%@", at + 3)) {
        const qsizetype end = bytes.indexOf("%>", at + 3);
        if (end < 0)
            break;
        const QByteArray directive = bytes.mid(at + 3, end - at - 3).trimmed();
        // White space must follow "page", so a directive named "pages" is passed over; the size
        // test keeps at(4) in range.
        if (!directive.startsWith("page") || directive.size() < 5 || !QChar::isSpace(uchar(directive.at(4))))
            continue;
        const QString attributes = QString::fromLatin1(directive.mid(4));
        if (const QRegularExpressionMatch m = pageEncoding.match(attributes); m.hasMatch())
            return m.captured(1);
        if (const QRegularExpressionMatch m = contentType.match(attributes); m.hasMatch() && fromContentType.isEmpty())
            if (const QRegularExpressionMatch c = charset.match(m.captured(1)); c.hasMatch())
                fromContentType = c.captured(1);
    }
    return fromContentType;
}

} // namespace

QString DeclaredEncoding(const QString &path, const QByteArray &bytes)
{
    if (path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        return xmlDeclared(bytes);
    if (path.endsWith(QLatin1String(".jsp"), Qt::CaseInsensitive) || path.endsWith(QLatin1String(".jspf"), Qt::CaseInsensitive))
        return jspDeclared(bytes);
    return {};
}

bool IsKnownFileEncoding(const QString &name)
{
    return !name.isEmpty() && QStringDecoder(name.toUtf8().constData()).isValid();
}

std::optional<QString> DecodeStrictly(const QByteArray &bytes, const QString &encoding)
{
    // Stateless takes the bytes as one whole text, so a character cut short at the end is an error
    // instead of waiting for more input.
    QStringDecoder decode = isUtf8Name(encoding) ? QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless)
                                                 : QStringDecoder(encoding.toUtf8().constData(), QStringDecoder::Flag::Stateless);
    if (!decode.isValid())
        return std::nullopt;
    // The call only prepares the conversion; assigning it to a QString runs it. The type must not
    // become auto, or hasError would be asked too early.
    QString text = decode(QByteArrayView(bytes));
    if (decode.hasError())
        return std::nullopt;
    return text;
}

std::optional<QByteArray> EncodeStrictly(const QString &text, const QString &encoding)
{
    QStringEncoder encode = isUtf8Name(encoding) ? QStringEncoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless)
                                                 : QStringEncoder(encoding.toUtf8().constData(), QStringEncoder::Flag::Stateless);
    if (!encode.isValid())
        return std::nullopt;
    // As in DecodeStrictly, the assignment runs the conversion, so the error test has to follow
    // it.
    QByteArray bytes = encode(QStringView(text));
    if (encode.hasError())
        return std::nullopt;
    return bytes;
}

} // namespace orvane
