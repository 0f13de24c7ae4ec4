// Makes the pictures of the README and of docs/user/window.md: the window on the example store
// after one Generate, one view per PAGE side by side, in Chinese or (with --english) in English.
// Usage: orvane-screenshot [--english] OUT.png [PAGE...]   (PAGE: tab caption, default "Main")

#include "main_window.h"
#include "translation.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool english = args.size() > 1 && args[1] == QLatin1String("--english");
    if (english)
        args.removeAt(1);
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: orvane-screenshot [--english] OUT.png [PAGE...]\n";
        return 2;
    }
    // The picture shows the window as it starts in its language, whatever this machine's locale.
    orvane::InstallTranslations(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                        : QLocale(QLocale::Chinese, QLocale::China));
    QTemporaryDir dir;
    // Drawn at the first start's size and place, whatever the user's window remembers.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    orvane::MainWindow form(dir.filePath(QStringLiteral("Orvane.mdb")));
    form.show();
    form.generate();
    const QStringList pages = args.size() > 2 ? args.mid(2) : QStringList{QStringLiteral("Main")};
    auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    QList<QPixmap> views;
    for (const QString &page : pages) {
        int index = -1;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == page)
                index = i;
        if (index < 0) {
            QTextStream(stderr) << "no tab " << page << "\n";
            return 2;
        }
        tabs->setCurrentIndex(index);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        views << form.grab();
    }
    // Side by side, a gap of 8 pixels between them.
    const int gap = 8;
    QPixmap picture(views.size() * views.first().width() + (views.size() - 1) * gap, views.first().height());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int i = 0; i < views.size(); ++i)
        painter.drawPixmap(i * (views.first().width() + gap), 0, views[i]);
    painter.end();
    if (!picture.save(args[1])) {
        QTextStream(stderr) << "cannot write " << args[1] << "\n";
        return 1;
    }
    return 0;
}
