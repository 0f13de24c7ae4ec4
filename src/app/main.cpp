#include "main_window.h"

#include "store/store.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <exception>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Orvane: Java code for Struts, JSP and Oracle from table descriptions."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption storeOption(QStringLiteral("store"),
                                         QCoreApplication::translate("main", "The metadata store (default: Orvane.mdb beside the program)."),
                                         QCoreApplication::translate("main", "FILE"));
    parser.addOption(storeOption);
    parser.process(app);

    try {
        const QString store = parser.isSet(storeOption) ? parser.value(storeOption) : orvane::DefaultStorePath();
        orvane::MainWindow window(store);
        window.show();
        return app.exec();
    } catch (const std::exception &e) {
        QMessageBox::critical(nullptr, QStringLiteral("Orvane"), QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
