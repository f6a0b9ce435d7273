// Opens the real picker on the X display for the end-to-end script; reports
// "open" once it holds the keys and "picked <label>" when a mode is picked.
#include "ConversionWidgetController.h"
#include "QtPanelEventWatcher.h"

#include <QApplication>
#include <QCoro/QCoroTimer>

#include <cstdio>

namespace {

// The picker never waits; this only stands in for the program's clock.
class SteadyClock final : public folimo::Clock
{
public:
    std::chrono::nanoseconds now() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
    QCoro::Task<> sleep(std::chrono::nanoseconds duration) override
    {
        co_await QCoro::sleepFor(std::chrono::ceil<std::chrono::milliseconds>(duration));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    folimo::QtPanelEventWatcher watcher;
    SteadyClock clock;
    folimo::ConversionWidgetController controller(watcher, clock);

    controller.show(QStringLiteral("hello"), [](folimo::CaseConversion mode) {
        std::printf("picked %s\n", folimo::label(mode).data());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    std::printf("open\n");
    std::fflush(stdout);
    return app.exec();
}
