// Opens the real picker, or with "message" a message, on the X display for the
// end-to-end script; reports "open" once it is shown and "picked <label>" when
// a mode is picked.
#include "ConversionWidgetController.h"
#include "QtPanelEventWatcher.h"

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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    folimo::QtPanelEventWatcher watcher;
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
    std::printf("open\n");
    std::fflush(stdout);
    return app.exec();
}
