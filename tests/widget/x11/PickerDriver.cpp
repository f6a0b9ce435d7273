// Opens the real picker, or with "message" a message, on the X display for the
// end-to-end scripts, watched as the program watches it on X11; reports "open"
// once it is shown, "picked <label>" when a mode is picked and "closed" when
// the panel is gone.
#include "ConversionWidgetController.h"
#include "QtPanelEventWatcher.h"
#include "WidgetPanel.h"
#include "X11Connection.h"
#include "X11PanelEventWatcher.h"

#include <QApplication>

#include <coroutine>
#include <cstdio>

namespace {

// Time stands still, so a message stays until the script ends the driver.
class StoppedClock final : public folimo::Clock
{
public:
    std::chrono::nanoseconds now() const override { return {}; }
    QCoro::Task<> sleep(std::chrono::nanoseconds) override { co_await std::suspend_always(); }
};

void report(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void reportWhenClosed()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<folimo::WidgetPanel *>(window))
            QObject::connect(window, &QObject::destroyed, [] { report("closed"); });
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const auto connection = folimo::X11Connection::open();
    if (!connection)
        return 1;
    folimo::QtPanelEventWatcher keyWatcher;
    folimo::X11PanelEventWatcher watcher(*connection, keyWatcher);
    StoppedClock clock;
    folimo::ConversionWidgetController controller(watcher, clock);

    if (app.arguments().contains(QStringLiteral("message"))) {
        controller.showMessage(QStringLiteral("Select some text first"), QStringLiteral("text.cursor"));
    } else {
        controller.show(QStringLiteral("hello"), [](folimo::CaseConversion mode) {
            std::printf("picked %s\n", folimo::label(mode).data());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    reportWhenClosed();
    report("open");
    return app.exec();
}
