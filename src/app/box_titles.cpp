#include "box_titles.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace orvane {

namespace {

// Room the title bar takes beside the title: its icon and buttons.
constexpr int kTitleBarExtra = 140;

class TitleFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Before the box's own show handling, which sizes it from its layout.
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                fit(box);
        return QObject::eventFilter(watched, event);
    }

private:
    static void fit(QMessageBox *box)
    {
        auto *grid = qobject_cast<QGridLayout *>(box->layout());
        if (!grid || box->property("orvaneTitleFitted").toBool())
            return;
        box->setProperty("orvaneTitleFitted", true);
        const int wanted = box->fontMetrics().horizontalAdvance(box->windowTitle()) + kTitleBarExtra;
        // QMessageBox sizes itself from its layout, so the width goes in as a spacer there.
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
};

} // namespace

void FitMessageBoxTitles()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new TitleFitter(qApp));
}

void TellUser(QWidget *window, QMessageBox::Icon icon, const QString &okText, const QString &text,
              const QString &reason, const QString &details)
{
    QMessageBox box(icon, window->windowTitle(), text, QMessageBox::Ok, window);
    box.setInformativeText(reason);
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.button(QMessageBox::Ok)->setText(okText);
    box.exec();
}

} // namespace orvane
