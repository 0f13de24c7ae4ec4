#pragma once

#include <QList>
#include <QWidget>

namespace orvane {

class CodePane;

// The load and save buttons of one template pane. A template file is read and written as UTF-8
// text, the same files that orvane-gen reads with --import, --list-head and --list-bottom.
// The pane counts as edited while its text differs from what it started with or was last
// loaded from or saved to.
class TemplateBar : public QWidget {
    Q_OBJECT
public:
    TemplateBar(CodePane *pane, const QString &caption, QWidget *parent);

    QString caption() const { return m_caption; }
    bool isEdited() const;

    // Both return false with a message in `error` when the file cannot be read or written.
    // A file that orvane-gen would refuse is refused; `details` then gets the reader's own text.
    bool load(const QString &path, QString *error, QString *details = nullptr);
    bool save(const QString &path, QString *error);

public slots:
    // Ask for a file, then load or save; false when the user cancelled or it failed (the error was shown).
    bool loadFromChosenFile();
    bool saveToChosenFile();

private:
    void showError(const QString &message, const QString &reason = {}, const QString &details = {});

    CodePane *m_pane;
    QString m_caption;
    QString m_baseline;
};

// Before the window closes: asks whether to save the edited templates. False when the window
// should stay open (the user cancelled, or a save did not happen).
bool SaveEditedTemplates(QWidget *window, const QList<TemplateBar *> &bars);

} // namespace orvane
