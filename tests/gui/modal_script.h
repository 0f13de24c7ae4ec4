#pragma once

// Answers the window's modal dialogs in order, as a user would: each step handles the next
// dialog that opens (a message box, a file dialog, a progress dialog). A message box that no
// step expects is recorded in `unexpected` and closed, so that a test fails instead of hanging.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <deque>
#include <functional>

namespace orvane::gui {

class ModalScript : public QObject {
public:
    struct Box {
        QString text;
        QString informative;
        QString detailed;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };
    QList<Box> boxes;      // every message box the steps answered, in order
    QStringList unexpected; // texts of boxes no step expected
    QStringList fileDialogStarts; // the folder each file dialog opened in

    ModalScript()
    {
        // Zero interval: a step also runs inside the processEvents() of a long operation.
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, &ModalScript::check);
        m_timer.start();
    }

    // The next message box: click the button with this text.
    ModalScript &click(const QString &buttonText)
    {
        m_steps.push_back([this, buttonText](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box)
                return false;
            boxes << Box{box->text(), box->informativeText(), box->detailedText(), box->icon()};
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == buttonText) {
                    b->click();
                    return true;
                }
            }
            unexpected << QStringLiteral("no button '%1' in: %2").arg(buttonText, box->text());
            box->reject();
            return true;
        });
        return *this;
    }
    // The next message box: tick its check box (the one with `checkBoxText`), then click the
    // button with `buttonText`.
    ModalScript &tickAndClick(const QString &checkBoxText, const QString &buttonText)
    {
        m_steps.push_back([this, checkBoxText, buttonText](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box)
                return false;
            if (!box->checkBox() || box->checkBox()->text() != checkBoxText) {
                unexpected << QStringLiteral("no check box '%1' in: %2").arg(checkBoxText, box->text());
                box->reject();
                return true;
            }
            box->checkBox()->setChecked(true);
            boxes << Box{box->text(), box->informativeText(), box->detailedText(), box->icon()};
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == buttonText) {
                    b->click();
                    return true;
                }
            }
            unexpected << QStringLiteral("no button '%1' in: %2").arg(buttonText, box->text());
            box->reject();
            return true;
        });
        return *this;
    }
    // The next file dialog: accept `path` (a folder or a file), or cancel with an empty path.
    ModalScript &choose(const QString &path)
    {
        m_steps.push_back([this, path](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog)
                return false;
            fileDialogStarts << dialog->directory().absolutePath();
            if (path.isEmpty()) {
                dialog->reject();
            } else if (dialog->fileMode() == QFileDialog::Directory) {
                dialog->setDirectory(path);
                static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept() checks the choice
            } else {
                dialog->selectFile(path);
                static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept() checks the choice
            }
            return true;
        });
        return *this;
    }
    // The next file dialog that takes several files: accept all of `paths` (in one folder).
    ModalScript &chooseFiles(const QStringList &paths)
    {
        m_steps.push_back([this, paths](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog)
                return false;
            fileDialogStarts << dialog->directory().absolutePath();
            QStringList quoted;
            for (const QString &p : paths)
                quoted << QLatin1Char('"') + QFileInfo(p).fileName() + QLatin1Char('"');
            dialog->setDirectory(QFileInfo(paths.first()).absolutePath());
            dialog->selectFile(quoted.join(QLatin1Char(' ')));
            static_cast<QDialog *>(dialog)->accept();
            return true;
        });
        return *this;
    }
    // The next modal widget of another kind: `handle` returns false while it is not the one
    // expected. A button it presses should be pressed later (a queued click), so that what
    // opens from it is the next step's.
    ModalScript &then(std::function<bool(QWidget *)> handle)
    {
        m_steps.push_back(std::move(handle));
        return *this;
    }
    // The progress dialog: press Cancel once it shows `value` (tables done).
    ModalScript &cancelProgressAt(int value)
    {
        m_steps.push_back([value](QWidget *w) {
            auto *progress = qobject_cast<QProgressDialog *>(w);
            if (!progress || progress->value() < value)
                return false;
            progress->cancel();
            return true;
        });
        return *this;
    }
    bool done() const { return m_steps.empty(); }

private:
    void check()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || m_handled.contains(w))
            return;
        if (!m_steps.empty() && m_steps.front()(w)) {
            m_steps.pop_front();
            if (!qobject_cast<QProgressDialog *>(w))
                m_handled << w;
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            m_handled << w;
            unexpected << box->text() + QLatin1Char(' ') + box->informativeText();
            box->reject();
        }
    }

    QTimer m_timer;
    std::deque<std::function<bool(QWidget *)>> m_steps;
    QList<QPointer<QWidget>> m_handled;
};

} // namespace orvane::gui
