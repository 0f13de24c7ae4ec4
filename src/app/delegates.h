#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

namespace orvane {

// Base of every grid delegate: tells the data set when an editor opens and closes, so the
// navigator can show the row as being edited.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

signals:
    void editorOpened() const;
    void editorClosed() const;
};

// Integer columns: an emptied cell stores NULL, never "".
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

protected:
    virtual QVariant valueFromText(const QString &typed) const;
    virtual QString editText(const QVariant &value) const;

private:
    QStringList m_values;
};

// Boolean columns: shown "True"/"False"; the pick list offers "true" and "false".
class FlagDelegate : public PickListDelegate {
    Q_OBJECT
public:
    explicit FlagDelegate(QObject *parent);
    QString displayText(const QVariant &value, const QLocale &locale) const override;

protected:
    QVariant valueFromText(const QString &typed) const override;
    QString editText(const QVariant &value) const override;
};

} // namespace orvane
