// What a grid cell stores for typed text: flags, integers and Seq.
#include "model/editing.h"

namespace orvane {

// Turns what was typed in a grid cell into the value to store, with a null QVariant for blank text
// and the untrimmed original for unrecognised text.
QVariant FlagFromText(const QString &typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return QVariant();
    // The empty test must come first, since every string starts with an empty one; "T" and "tru"
    // give 1, "truex" does not.
    if (QStringLiteral("true").startsWith(t, Qt::CaseInsensitive))
        return QVariant(qlonglong(1));
    if (QStringLiteral("false").startsWith(t, Qt::CaseInsensitive))
        return QVariant(qlonglong(0));
    return QVariant(typed);
}

QVariant IntegerFromText(const QString &typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return QVariant();
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    return ok ? QVariant(v) : QVariant(typed);
}

QVariant SeqToStore(const QVariant &seq, int recNo)
{
    if (seq.isNull() || (seq.typeId() == QMetaType::QString && seq.toString().trimmed().isEmpty()))
        return QVariant(qlonglong(recNo));
    bool ok = false;
    const qlonglong v = seq.toLongLong(&ok);
    // A failed conversion also yields 0, so ok keeps "abc" from being replaced by recNo.
    if (ok && v == 0)
        return QVariant(qlonglong(recNo));
    return seq;
}

} // namespace orvane
