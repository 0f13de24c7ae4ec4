/*
 * Creates the cell editors of the grid and carries values between them and the model. createEditor
 * builds the widget and emits editorOpened, setEditorData fills it, setModelData turns its text
 * back into a value, and the inherited destroyEditor emits editorClosed. The pick list leaves its
 * two text conversions to virtual hooks, which the flag delegate replaces along with its display
 * text. Column limits reach an editor through limit().
 */
#include "delegates.h"

#include "model/editing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace orvane {

// Keeps the editor Qt picks for the value's type. The cast gives null when that is not a line
// edit, and limit() then does nothing.
QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    limit(qobject_cast<QLineEdit *>(editor), index);
    emit editorOpened();
    return editor;
}

void GridDelegate::limit(QLineEdit *line, const QModelIndex &index) const
{
    // QLineEdit counts UTF-16 units, the store characters: never more than the store takes.
    if (line && m_maxLength.contains(index.column()))
        line->setMaxLength(m_maxLength.value(index.column()));
}

// The subclasses that build their own editor do not override this, so the editorOpened they emit
// is still paired with an editorClosed.
void GridDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    QStyledItemDelegate::destroyEditor(editor, index);
    emit editorClosed();
}

// Bypasses the base createEditor, so it has to emit editorOpened itself.
QWidget *IntegerDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *line = new QLineEdit(parent);
    line->setFrame(false);
    // The validator matches the whole text: "-12" passes, "1.5" is stopped at the dot. Empty text
    // and a lone sign pass too, so IntegerFromText can be handed either.
    static const QRegularExpression integer(QStringLiteral("[+-]?[0-9]*"));
    line->setValidator(new QRegularExpressionValidator(integer, line));
    emit editorOpened();
    return line;
}

void IntegerDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        const QVariant v = index.data(Qt::EditRole);
        line->setText(v.isNull() ? QString() : v.toString());
    }
}

void IntegerDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        model->setData(index, IntegerFromText(line->text()), Qt::EditRole);
        return;
    }
    // An editor of another kind still commits through Qt's default.
    QStyledItemDelegate::setModelData(editor, model, index);
}

PickListDelegate::PickListDelegate(const QStringList &values, QObject *parent)
    : GridDelegate(parent), m_values(values)
{
}

QWidget *PickListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    auto *box = new QComboBox(parent);
    box->setEditable(true);
    box->addItems(m_values);
    // The drop-down only suggests: typed text stays exactly as typed.
    box->setCompleter(nullptr);
    // Otherwise Enter would add the typed text to this box's own list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFrame(false);
    limit(box->lineEdit(), index);
    emit editorOpened();
    return box;
}

void PickListDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box)
        return;
    // The text need not be one of the listed values. editText is virtual, so a subclass can show a
    // number as a word here.
    box->setEditText(editText(index.data(Qt::EditRole)));
    // As in a plain text cell, the first key typed replaces the value.
    box->lineEdit()->selectAll();
}

void PickListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box)
        return;
    model->setData(index, valueFromText(box->currentText()), Qt::EditRole);
}

void PickListDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    GridDelegate::updateEditorGeometry(editor, option, index);
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box)
        return;
    // Starts from the cell's rectangle and only changes the width. With a cell of 60 pixels whose
    // edit field gets 40, a longest text of 70 and an average character of 7, the editor becomes
    // 70 + 20 + 14 = 104 wide.
    QRect r = editor->geometry();
    // Its line gets what the arrow leaves of the width: enough for the longest value or the text.
    const QFontMetrics fm = box->fontMetrics();
    int text = fm.horizontalAdvance(box->currentText());
    for (const QString &v : m_values)
        text = qMax(text, fm.horizontalAdvance(v));
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = true;
    opt.frame = box->hasFrame();
    opt.rect = QRect(0, 0, r.width(), r.height());
    const QRect line = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
    // The line edit's own margins and cursor.
    const int wanted = text + (r.width() - line.width()) + 2 * fm.averageCharWidth();
    // The maximum keeps a cell that is already wide enough at its full width.
    r.setWidth(qMax(r.width(), wanted));
    editor->setGeometry(r);
}

// Counterpart of editText: a subclass that stores something other than the text overrides both.
QVariant PickListDelegate::valueFromText(const QString &typed) const { return typed; }

QString PickListDelegate::editText(const QVariant &value) const { return value.toString(); }

FlagDelegate::FlagDelegate(QObject *parent)
    : PickListDelegate({QStringLiteral("true"), QStringLiteral("false")}, parent)
{
}

QWidget *FlagDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    // The base call has already applied the column limit and emitted editorOpened; emitting again
    // would report one editor twice.
    QWidget *editor = PickListDelegate::createEditor(parent, option, index);
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        // Each nested group makes the rest of the word optional, so "t", "tr" and "true" match but
        // "tx" does not. The empty last alternative lets the cell be emptied.
        static const QRegularExpression flag(QStringLiteral("t(r(ue?)?)?|f(a(l(se?)?)?)?|"),
                                             QRegularExpression::CaseInsensitiveOption);
        box->lineEdit()->setValidator(new QRegularExpressionValidator(flag, box));
    }
    return editor;
}

namespace {

// Tells stored flags, whichever numeric type they arrive in, from text, which both callers show
// unchanged.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

QString FlagDelegate::displayText(const QVariant &value, const QLocale &) const
{
    if (value.isNull() || !value.isValid())
        return QString();
    // Text the store refused stays visible as typed.
    if (!isNumber(value))
        return value.toString();
    // As the grid always showed them: not translated.
    return value.toLongLong() != 0 ? QStringLiteral("True") : QStringLiteral("False");
}

// The validator lets unfinished words through, so FlagFromText may get "tr" or an empty string as
// well as "true".
QVariant FlagDelegate::valueFromText(const QString &typed) const { return FlagFromText(typed); }

QString FlagDelegate::editText(const QVariant &value) const
{
    if (value.isNull() || !value.isValid())
        return QString();
    if (!isNumber(value))
        return value.toString();
    // Lower case to match the entries of the drop-down, while displayText capitalises. Any number
    // but 0 counts as true, so 2 opens as "true".
    return value.toLongLong() != 0 ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace orvane
