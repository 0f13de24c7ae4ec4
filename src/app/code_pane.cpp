#include "code_pane.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjava.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qscilexerxml.h>
#include <QFontDatabase>

namespace orvane {

namespace {

// The SQL lexer knows the standard's words; Oracle's type names are added so that the script's
// column types stand out like its other keywords.
class OracleSqlLexer : public QsciLexerSQL {
public:
    using QsciLexerSQL::QsciLexerSQL;
    const char *keywords(int set) const override
    {
        if (set != 1)
            return QsciLexerSQL::keywords(set);
        static const QByteArray words = QByteArray(QsciLexerSQL::keywords(1))
            + " number varchar2 nvarchar2 nchar raw byte long rowid urowid binary_float binary_double nclob bfile";
        return words.constData();
    }
};

QsciLexer *makeLexer(CodePane::Language language, QObject *parent)
{
    switch (language) {
    case CodePane::Language::Java:
        return new QsciLexerJava(parent);
    case CodePane::Language::Jsp:
        // The HTML lexer reads <% ... %> as embedded script, which is what a JSP page has.
        return new QsciLexerHTML(parent);
    case CodePane::Language::Xml:
        return new QsciLexerXML(parent);
    case CodePane::Language::Sql:
        return new OracleSqlLexer(parent);
    }
    return nullptr;
}

} // namespace

CodePane::CodePane(const QString &objectName, Language language, QWidget *parent)
    : QsciScintilla(parent), m_language(language)
{
    setObjectName(objectName);
    setUtf8(true);
    setEolMode(EolUnix);
    setWrapMode(WrapNone);
    setTabWidth(8);
    setIndentationsUseTabs(true);
    // A horizontal scrollbar only for a line wider than the pane: Scintilla's scroll width
    // starts at one pixel and follows the widest line shown.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    setFont(font);
    QsciLexer *lexer = makeLexer(language, this);
    // One font for every style: the colours carry the highlighting, the columns stay aligned.
    lexer->setDefaultFont(font);
    lexer->setFont(font, -1);
    setLexer(lexer);

    setMarginType(0, NumberMargin);
    setMarginLineNumbers(0, true);
    setMarginsFont(font);
    setMarginWidth(1, 0);
    fitLineNumbers();
    connect(this, &QsciScintilla::linesChanged, this, &CodePane::fitLineNumbers);
}

void CodePane::setPlainText(const QString &text) { setText(text); }

void CodePane::appendLines(const QString &text)
{
    if (text.isEmpty())
        return;
    const int length = int(SendScintilla(SCI_GETLENGTH));
    if (length > 0 && SendScintilla(SCI_GETCHARAT, length - 1) != '\n')
        append(QStringLiteral("\n"));
    append(text);
}

void CodePane::clearHistory() { SendScintilla(SCI_EMPTYUNDOBUFFER); }

void CodePane::fitLineNumbers()
{
    const int digits = int(QString::number(qMax(1, lines())).size());
    if (digits == m_numberDigits)
        return;
    m_numberDigits = digits;
    setMarginWidth(0, QString(qMax(3, digits) + 1, QLatin1Char('9')));
}

} // namespace orvane
