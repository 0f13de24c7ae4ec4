#pragma once

// How a stored display text (a field's CName or Desca) is written into each place of the
// generated code, so that it stays text there: every character that place reads as code is
// replaced, in one pass (a replacement is never escaped again). A text without those
// characters is written as it stands.

#include <QString>

namespace orvane {

// HTML and JSP template text: & < > " ' $ # \ as character references, so that neither the
// browser nor the JSP compiler (<% %>, ${ }, #{ }, <\%) reads anything of it.
QString PageText(const QString &text);

// Inside a quoted JavaScript string of a page: \ ' " as \\ \' \", < > & $ # as \x escapes (no
// </script and no JSP delimiter), CR, LF, U+2028, U+2029 as \r \n \u2028 \u2029.
QString ScriptStringText(const QString &text);

// Inside a // comment of Java or of a page's Java block: \ as ＼ (no \u escape for javac), a
// line break (CR LF, CR or LF) as one blank, %> as %＞ (which ends a page's Java block).
QString CommentText(const QString &text);

} // namespace orvane
