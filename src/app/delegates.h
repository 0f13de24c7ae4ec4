#pragma once

#include <QHash>
#include <QStringList>
#include <QStyledItemDelegate>

class QLineEdit;

namespace orvane {

// Base of every grid delegate: tells the data set when an editor opens and closes, so the
// navigator can show the row as being edited. Text editors stop at the column's limit.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    // The most characters the store takes in `column`.
    void setMaxLength(int column, int chars) { m_maxLength.insert(column, chars); }

signals:
    void editorOpened() const;
    void editorClosed() const;

protected:
    void limit(QLineEdit *line, const QModelIndex &index) const;

private:
    QHash<int, int> m_maxLength;
};

// Integer columns: an emptied cell stores NULL, never ""; the editor takes digits and a sign.
class IntegerDelegate : public GridDelegate {
    Q_OBJECT
public:
    using GridDelegate::GridDelegate;
    // A line edit, never a spin box: the cell must be able to become empty.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

// A text column with a pick list: an editable drop-down of suggestions that keeps what is typed
// (no completion, no case change).
class PickListDelegate : public GridDelegate {
    Q_OBJECT
public:
    PickListDelegate(const QStringList &values, QObject *parent);
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // At least as wide as the drop-down needs for its values: in a narrow cell the arrow would
    // otherwise hide the start of the text ("UMBER").
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    virtual QVariant valueFromText(const QString &typed) const;
    virtual QString editText(const QVariant &value) const;

private:
    QStringList m_values;
};

// Boolean columns: shown "True"/"False"; the pick list offers "true" and "false", and the
// editor takes only a leading part of either.
class FlagDelegate : public PickListDelegate {
    Q_OBJECT
public:
    explicit FlagDelegate(QObject *parent);
    QString displayText(const QVariant &value, const QLocale &locale) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

protected:
    QVariant valueFromText(const QString &typed) const override;
    QString editText(const QVariant &value) const override;
};

} // namespace orvane
