#include "BootClockTimer.h"

#include <QTest>

using namespace folimo;
using namespace std::chrono_literals;

class BootClockTimerTest : public QObject
{
    Q_OBJECT

private slots:
    void runsOnceUnlessItsContextIsGone()
    {
        BootClockTimer timer;
        QObject context;
        auto gone = std::make_unique<QObject>();
        QStringList fired;
        timer.singleShot(0ms, *gone, [&] { fired.append("gone"); });
        timer.singleShot(1ms, context, [&] { fired.append("live"); });
        gone.reset();

        // The shorter timer would have fired first.
        QTRY_COMPARE(fired, QStringList{"live"});
    }
};

QTEST_MAIN(BootClockTimerTest)
#include "BootClockTimerTest.moc"
