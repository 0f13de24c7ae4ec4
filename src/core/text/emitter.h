#pragma once

#include <QString>
#include <QUtf8StringView>
#include <QVarLengthArray>

namespace orvane {

// Writes generated text line by line, so that a generator reads like the lines it produces:
//
//     Emitter e;
//     e.set("ClassName", ctx.ClassName);
//     e.line(1, "public class «ClassName» {");
//
// A line has an absolute level (level times eight blanks; 0 or less gives none) and a UTF-8
// literal in which «Name» stands for the value last bound to Name. Values are inserted as they
// stand and never scanned again, so stored names cannot inject placeholders. A placeholder
// with no value bound is a fault of the generator: the program stops with its name and line.
class Emitter {
public:
    // Binds «name» for the lines written after; binding a name again replaces its value
    // (a row's values are bound at the top of each pass of the row loop).
    Emitter &set(QUtf8StringView name, const QString &value);
    Emitter &set(QUtf8StringView name, QString &&value);
    Emitter &set(QUtf8StringView name, qsizetype number); // decimal, no padding

    // One line: the blanks of `level`, the text with its placeholders replaced, then "\n".
    void line(int level, QUtf8StringView text);

    // Everything written so far.
    QString text();
    // The same without its final "\n": for a section whose last line break is the pane's.
    // The break is taken off what is written, so a line after it would follow without one.
    QString textWithoutLastBreak();

private:
    struct Binding {
        quint32 key; // size and first and last byte of the name: most lookups end at the key
        QUtf8StringView name;
        QString value;
    };

    Binding *find(QUtf8StringView name);
    void add(QUtf8StringView name, QString &&value);
    [[noreturn]] static void unbound(QUtf8StringView name, QUtf8StringView line);
    // Room for `more` characters after the m_size written; the start of the buffer.
    QChar *reserve(qsizetype more)
    {
        if (m_size + more > m_out.size())
            grow(more);
        return m_out.data();
    }
    void grow(qsizetype more);

    QVarLengthArray<Binding, 16> m_values;
    // An open-addressed index over m_values by key: slot value is the position plus one.
    static constexpr int kSlots = 64;
    quint8 m_slots[kSlots] = {};
    QString m_out; // m_size characters are written; the rest is room to grow
    qsizetype m_size = 0;
};

} // namespace orvane
