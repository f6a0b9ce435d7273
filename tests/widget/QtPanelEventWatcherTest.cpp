#include "QtPanelEventWatcher.h"

#include <QTest>

using namespace folimo;
using KeyResult = PanelEventWatcher::KeyResult;

namespace {

class KeyRecordingWidget : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

} // namespace

class QtPanelEventWatcherTest : public QObject
{
    Q_OBJECT

private slots:
    // The handler sees every key first; only what it passes on reaches the panel.
    void keysGoToTheHandlerFirst()
    {
        KeyRecordingWidget panel;
        panel.show();
        QtPanelEventWatcher watcher;
        QList<int> handled;
        auto watch = watcher.watchKeys(panel, [&](const QKeyEvent &event) {
            handled.append(event.key());
            return event.key() == Qt::Key_A ? KeyResult::swallow : KeyResult::passOn;
        });
        QCOMPARE(QWidget::keyboardGrabber(), &panel);

        QTest::keyClick(&panel, Qt::Key_A);
        QTest::keyClick(&panel, Qt::Key_B);
        QCOMPARE(handled, (QList<int>{Qt::Key_A, Qt::Key_B}));
        QCOMPARE(panel.keys, QList<int>{Qt::Key_B});

        watch.reset();
        QCOMPARE(QWidget::keyboardGrabber(), nullptr);
        QTest::keyClick(&panel, Qt::Key_C);
        QCOMPARE(handled.size(), 2);
    }

    // Picking from a key closes the panel from inside the key's own handler.
    void aWatchMayEndInsideItsHandler()
    {
        KeyRecordingWidget panel;
        panel.show();
        QtPanelEventWatcher watcher;
        PanelEventWatcher::WatchPtr watch;
        watch = watcher.watchKeys(panel, [&](const QKeyEvent &) {
            watch.reset();
            return KeyResult::swallow;
        });

        QTest::keyClick(&panel, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watch);
        QVERIFY(panel.keys.isEmpty());
        QTest::keyClick(&panel, Qt::Key_Return);
        QCOMPARE(panel.keys, QList<int>{Qt::Key_Return});
    }
};

QTEST_MAIN(QtPanelEventWatcherTest)
#include "QtPanelEventWatcherTest.moc"
