// Makes the README's picture: the window on the example store after one Generate.
// Usage: orvane-screenshot OUT.png [PAGE]   (PAGE: tab caption, default "Main")

#include "main_window.h"

#include <QApplication>
#include <QPixmap>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: orvane-screenshot OUT.png [PAGE]\n";
        return 2;
    }
    QTemporaryDir dir;
    // Drawn at the first start's size and place, whatever the user's window remembers.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    orvane::MainWindow form(dir.filePath(QStringLiteral("Orvane.mdb")));
    form.show();
    form.generate();
    if (args.size() > 2) {
        auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == args[2])
                tabs->setCurrentIndex(i);
    }
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    if (!form.grab().save(args[1])) {
        QTextStream(stderr) << "cannot write " << args[1] << "\n";
        return 1;
    }
    return 0;
}
