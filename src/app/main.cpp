#include "main_window.h"
#include "translation.h"

#include "store/store.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <exception>
#include <malloc.h>

int main(int argc, char *argv[])
{
    // The heap is kept once grown rather than given back after every table: an export of many
    // tables would otherwise shrink it and fault it in again for each one.
    ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
    ::mallopt(M_TOP_PAD, 16 << 20);
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    orvane::InstallTranslations(QLocale::system());
    QApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Orvane：根据表的描述生成 Struts、JSP 和 Oracle 的 Java 代码。"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption storeOption(QStringLiteral("store"),
                                         QCoreApplication::translate("main", "元数据文件（默认：上次打开的元数据文件，或者程序旁边的 Orvane.mdb）。"),
                                         QCoreApplication::translate("main", "文件"));
    parser.addOption(storeOption);
    parser.process(app);

    try {
        // Without --store, the store of the last run while it is there.
        const QString store = parser.isSet(storeOption) ? parser.value(storeOption) : orvane::MainWindow::startStore();
        orvane::MainWindow window(store);
        window.show();
        return app.exec();
    } catch (const std::exception &e) {
        QMessageBox::critical(nullptr, QStringLiteral("Orvane"), QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
