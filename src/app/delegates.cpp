#include "delegates.h"

#include "model/editing.h"

#include <QComboBox>
#include <QLineEdit>

namespace orvane {

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    emit editorOpened();
    return editor;
}

void GridDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    QStyledItemDelegate::destroyEditor(editor, index);
    emit editorClosed();
}

QWidget *IntegerDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *line = new QLineEdit(parent);
    line->setFrame(false);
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
    QStyledItemDelegate::setModelData(editor, model, index);
}

PickListDelegate::PickListDelegate(const QStringList &values, QObject *parent)
    : GridDelegate(parent), m_values(values)
{
}

QWidget *PickListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *box = new QComboBox(parent);
    box->setEditable(true);
    box->addItems(m_values);
    // The drop-down only suggests: typed text stays exactly as typed.
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFrame(false);
    emit editorOpened();
    return box;
}

void PickListDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box)
        return;
    box->setEditText(editText(index.data(Qt::EditRole)));
}

void PickListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box)
        return;
    model->setData(index, valueFromText(box->currentText()), Qt::EditRole);
}

QVariant PickListDelegate::valueFromText(const QString &typed) const { return typed; }

QString PickListDelegate::editText(const QVariant &value) const { return value.toString(); }

FlagDelegate::FlagDelegate(QObject *parent)
    : PickListDelegate({QStringLiteral("true"), QStringLiteral("false")}, parent)
{
}

namespace {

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
    return value.toLongLong() != 0 ? tr("True") : tr("False");
}

QVariant FlagDelegate::valueFromText(const QString &typed) const { return FlagFromText(typed); }

QString FlagDelegate::editText(const QVariant &value) const
{
    if (value.isNull() || !value.isValid())
        return QString();
    if (!isNumber(value))
        return value.toString();
    return value.toLongLong() != 0 ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace orvane
