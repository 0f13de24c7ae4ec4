#pragma once

#include "import/ddl_import.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;
class QTreeWidget;

namespace orvane {

class Store;

// The preview of an import: the chosen scripts read with the package, encoding and replace
// choice shown, the tables and their columns as they will be stored, and the warnings. The
// preview is made again whenever a choice changes (the package as it is typed); a script that
// cannot be read is said once, in red in the dialog (file, line, message), and OK stays off
// until a choice makes it readable. OK writes exactly what the preview shows, through the
// store's one-transaction write; a refused write is one message box.
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    ImportDialog(Store &store, const QStringList &files, QWidget *parent);

    // The TableIDs written, in the preview's order; empty until OK wrote them.
    QList<qint64> importedIds() const { return m_imported; }

public slots:
    void accept() override;
    // Reads the scripts again with the choices in the dialog.
    void refresh();

private:
    ImportOptions options() const;
    // Re-reads when the package differs from the one of the preview shown.
    void followPackage();
    void showPreview();
    void showFailure(const QString &caption, const QString &message, const QString &details = QString());

    Store &m_store;
    QStringList m_files;
    std::optional<ImportPreview> m_preview;
    QList<qint64> m_imported;
    QString m_shownPackage; // the package of the preview shown, to skip needless re-reads

    QLineEdit *m_package;
    QTimer *m_packageTimer;
    QComboBox *m_encoding;
    QCheckBox *m_replace;
    QLabel *m_error;
    QTreeWidget *m_tables;
    QLabel *m_warningsCaption;
    QListWidget *m_warnings;
    QDialogButtonBox *m_buttons;
};

// The window's import: a file dialog for the scripts (the folder and the package of the last
// import are remembered), then the preview dialog. Returns the TableIDs written; empty when the
// user cancelled or nothing was imported.
QList<qint64> ImportFromWindow(QWidget *window, Store &store);

} // namespace orvane
