// Opens the real picker on the X display for the end-to-end script; reports
// "open" once it holds the keys and "picked <label>" when a mode is picked.
#include "BootClockTimer.h"
#include "ConversionWidgetController.h"
#include "QtPanelEventWatcher.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    folimo::QtPanelEventWatcher watcher;
    folimo::BootClockTimer timer;
    folimo::ConversionWidgetController controller(watcher, timer);

    controller.show(QStringLiteral("hello"), [](folimo::CaseConversion mode) {
        std::printf("picked %s\n", folimo::label(mode).data());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    std::printf("open\n");
    std::fflush(stdout);
    return app.exec();
}
