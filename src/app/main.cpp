#include "main_window.h"
#include "translation.h"

#include "store/store.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QMessageBox>
#include <cstdio>
#include <cstring>
#include <exception>
#include <malloc.h>
#include <memory>

namespace {

// --help and --version print and end: they need no display, so they get no QApplication, which
// would stop without one (a terminal over ssh).
bool onlyPrints(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        for (const char *option : {"-h", "--help", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // The heap is kept once grown rather than given back after every table: an export of many
    // tables would otherwise shrink it and fault it in again for each one.
    ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
    ::mallopt(M_TOP_PAD, 16 << 20);
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    const std::unique_ptr<QCoreApplication> app =
        onlyPrints(argc, argv) ? std::make_unique<QCoreApplication>(argc, argv) : std::make_unique<QApplication>(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    orvane::InstallTranslations(QLocale::system());
    QApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    // The desktop matches the window to its menu entry and icon (share/applications/orvane.desktop).
    if (qobject_cast<QApplication *>(app.get())) {
        QGuiApplication::setDesktopFileName(QStringLiteral("orvane"));
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("orvane")));
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Orvane：根据表的描述生成 Struts、JSP 和 Oracle 的 Java 代码。"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption storeOption(QStringLiteral("store"),
                                         QCoreApplication::translate("main", "元数据文件（默认：上次打开的元数据文件，或者默认的 Orvane.mdb，见 man orvane）。"),
                                         QCoreApplication::translate("main", "文件"));
    parser.addOption(storeOption);
    // A file manager or the menu entry (Exec=orvane %f) gives the store as the one argument.
    parser.addPositionalArgument(QCoreApplication::translate("main", "文件"),
                                 QCoreApplication::translate("main", "要打开的元数据文件，同 --store 文件。"),
                                 QCoreApplication::translate("main", "[文件]"));
    parser.process(*app);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1 || (files.size() == 1 && parser.isSet(storeOption))) {
        std::fputs(qPrintable(QCoreApplication::translate("main", "orvane：只能打开一个元数据文件：给一个文件，或者 --store 文件。")
                              + QLatin1Char('\n') + parser.helpText()),
                   stderr);
        return 2;
    }

    try {
        // Without a file, the store of the last run while it is there.
        const QString store = !files.isEmpty()            ? files.first()
                              : parser.isSet(storeOption) ? parser.value(storeOption)
                                                          : orvane::MainWindow::startStore();
        orvane::MainWindow window(store);
        window.show();
        return app->exec();
    } catch (const std::exception &e) {
        QMessageBox::critical(nullptr, QStringLiteral("Orvane"), QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
