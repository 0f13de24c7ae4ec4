#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvane {

// The encoding a project file declares of itself, or empty: an XML file's declaration
// (<?xml ... encoding="..."?>), a JSP's page directive (pageEncoding=, else the charset of
// contentType=). Other files declare none.
QString DeclaredEncoding(const QString &path, const QByteArray &bytes);

// Whether Qt (ICU) knows the encoding: UTF-8, GBK, GB18030, ...
bool IsKnownFileEncoding(const QString &name);
// The bytes as text, or nothing when they are not text in that encoding.
std::optional<QString> DecodeStrictly(const QByteArray &bytes, const QString &encoding);
// The text's bytes, or nothing when the encoding cannot hold one of its characters.
std::optional<QByteArray> EncodeStrictly(const QString &text, const QString &encoding);

} // namespace orvane
