#include "ConversionWidgetController.h"
#include "RecordingPanelEventWatcher.h"
#include "VirtualClock.h"

#include <QApplication>
#include <QTest>

using namespace folimo;
using namespace std::chrono_literals;
using KeyResult = PanelEventWatcher::KeyResult;

namespace {

QList<WidgetPanel *> visiblePanels()
{
    QList<WidgetPanel *> panels;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *panel = dynamic_cast<WidgetPanel *>(widget); panel && panel->isVisible())
            panels.append(panel);
    return panels;
}

WidgetPanel *openPanel()
{
    const QList<WidgetPanel *> panels = visiblePanels();
    return panels.size() == 1 ? panels.first() : nullptr;
}

QList<ModeButton *> modeButtons()
{
    QList<ModeButton *> buttons;
    if (WidgetPanel *panel = openPanel())
        for (QAbstractButton *button : panel->findChildren<QAbstractButton *>())
            if (auto *mode = dynamic_cast<ModeButton *>(button))
                buttons.append(mode);
    return buttons;
}

std::optional<CaseConversion> highlighted()
{
    for (ModeButton *button : modeButtons())
        if (button->isHighlighted())
            return button->mode();
    return std::nullopt;
}

ModeButton *button(CaseConversion mode)
{
    return modeButtons().value(digit(mode) - 1);
}

bool isMessage(const WidgetPanel *panel)
{
    return panel && panel->findChildren<QAbstractButton *>().isEmpty();
}

struct KeyCase
{
    QList<QKeyCombination> keys;
    std::optional<CaseConversion> picked;
    std::optional<CaseConversion> highlightedAfter; // none: the picker closed
    KeyResult lastResult;
};

} // namespace

Q_DECLARE_METATYPE(KeyCase)
Q_DECLARE_METATYPE(std::optional<CaseConversion>)

class ConversionWidgetControllerTest : public QObject
{
    Q_OBJECT

private:
    RecordingPanelEventWatcher m_watcher;
    VirtualClock m_clock;
    std::unique_ptr<ConversionWidgetController> m_controller;
    QList<CaseConversion> m_picks;

    ConversionPicker::PickAction recordPick()
    {
        return [this](CaseConversion mode) { m_picks.append(mode); };
    }

private slots:
    void init()
    {
        m_picks.clear();
        m_controller = std::make_unique<ConversionWidgetController>(m_watcher, m_clock);
    }

    void cleanup()
    {
        m_controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(visiblePanels().isEmpty());
        QVERIFY(!m_watcher.isWatching());
    }

    void keys_data()
    {
        using enum CaseConversion;
        const auto closed = std::optional<CaseConversion>();
        QTest::addColumn<KeyCase>("keyCase");
        QTest::newRow("Return picks the highlight") << KeyCase{{Qt::Key_Return}, upper, closed, KeyResult::swallow};
        QTest::newRow("keypad Enter picks") << KeyCase{{Qt::KeypadModifier | Qt::Key_Enter}, upper, closed, KeyResult::swallow};
        QTest::newRow("Return with Ctrl picks") << KeyCase{{Qt::ControlModifier | Qt::Key_Return}, upper, closed, KeyResult::swallow};
        QTest::newRow("Tab moves right") << KeyCase{{Qt::Key_Tab}, {}, lower, KeyResult::swallow};
        QTest::newRow("Shift-Tab moves right too") << KeyCase{{Qt::ShiftModifier | Qt::Key_Backtab}, {}, lower, KeyResult::swallow};
        QTest::newRow("Right moves right") << KeyCase{{Qt::Key_Right}, {}, lower, KeyResult::swallow};
        QTest::newRow("Left on the first wraps to the last") << KeyCase{{Qt::Key_Left}, {}, title, KeyResult::swallow};
        QTest::newRow("Right on the last wraps to the first") << KeyCase{{Qt::Key_Left, Qt::Key_Right}, {}, upper, KeyResult::swallow};
        QTest::newRow("Return picks where the highlight moved") << KeyCase{{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, invert, closed, KeyResult::swallow};
        QTest::newRow("3 picks invert, whatever is highlighted") << KeyCase{{Qt::Key_Right, Qt::Key_3}, invert, closed, KeyResult::swallow};
        QTest::newRow("keypad 5 picks title") << KeyCase{{Qt::KeypadModifier | Qt::Key_5}, title, closed, KeyResult::swallow};
        QTest::newRow("4 with Ctrl+Alt still held picks sentence") << KeyCase{{Qt::ControlModifier | Qt::AltModifier | Qt::Key_4}, sentence, closed, KeyResult::swallow};
        QTest::newRow("Escape closes without a pick") << KeyCase{{Qt::Key_Escape}, {}, closed, KeyResult::swallow};
        for (const auto &[name, key] : {std::pair{"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}, {"0", Qt::Key_0},
                                        {"6", Qt::Key_6}, {"9", Qt::Key_9}, {"a letter", Qt::Key_A},
                                        {"F1, no characters", Qt::Key_F1}, {"Shift+1", Qt::Key_Exclam}})
            QTest::newRow(qPrintable(QString("%1 is passed on").arg(name))) << KeyCase{{key}, {}, upper, KeyResult::passOn};
    }

    void keys()
    {
        QFETCH(KeyCase, keyCase);
        m_controller->show("hello world", recordPick());

        std::optional<KeyResult> result;
        for (QKeyCombination key : keyCase.keys)
            result = m_watcher.pressKey(key);

        QCOMPARE(result, keyCase.lastResult);
        QCOMPARE(m_picks, keyCase.picked ? QList{*keyCase.picked} : QList<CaseConversion>{});
        QCOMPARE(openPanel() != nullptr, keyCase.highlightedAfter.has_value());
        QCOMPARE(highlighted(), keyCase.highlightedAfter);
    }

    void opensWithTheSuggestedMode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<CaseConversion>>("expected");
        QTest::newRow("inverted words") << "hELLO wORLD" << std::optional(CaseConversion::invert);
        QTest::newRow("ordinary text") << "Hello world" << std::optional(CaseConversion::upper);
        QTest::newRow("empty text") << "" << std::optional(CaseConversion::upper);
    }

    void opensWithTheSuggestedMode()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<CaseConversion>, expected);
        m_controller->show(text, recordPick());
        QCOMPARE(highlighted(), expected);
    }

    void hoverMovesTheHighlightAndLeavingKeepsIt()
    {
        m_controller->show("hello", recordPick());
        const QSize size = openPanel()->size();

        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(button(CaseConversion::title), &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button(CaseConversion::title), &leave);
        QCOMPARE(highlighted(), CaseConversion::title);
        QCOMPARE(openPanel()->size(), size);

        m_watcher.pressKey(Qt::Key_Return);
        QCOMPARE(m_picks, QList{CaseConversion::title});
    }

    // A click and a key back to back still pick once; the action runs with
    // the panel and every watch already gone.
    void pickRunsOnceAfterThePanelIsGone()
    {
        bool wasPanelGone = false;
        m_controller->show("hello", [&](CaseConversion mode) {
            wasPanelGone = visiblePanels().isEmpty() && !m_watcher.isWatching();
            m_picks.append(mode);
        });
        QTest::mouseClick(button(CaseConversion::lower), Qt::LeftButton);
        m_watcher.pressKey(Qt::Key_Return);

        QCOMPARE(m_picks, QList{CaseConversion::lower});
        QVERIFY(wasPanelGone);
    }

    void closesWithoutAPick_data()
    {
        QTest::addColumn<std::function<void(ConversionWidgetControllerTest &)>>("close");
        QTest::newRow("a click in another program") << std::function([](ConversionWidgetControllerTest &t) { t.m_watcher.clickOutside(); });
        QTest::newRow("losing the keyboard") << std::function([](ConversionWidgetControllerTest &t) { t.m_watcher.loseKeyStatus(); });
        QTest::newRow("dismiss") << std::function([](ConversionWidgetControllerTest &t) { t.m_controller->dismiss(); });
        QTest::newRow("a new picker") << std::function([](ConversionWidgetControllerTest &t) { t.m_controller->show("new", {}); });
        QTest::newRow("a message") << std::function([](ConversionWidgetControllerTest &t) { t.m_controller->showMessage("Select some text first", "text.cursor"); });
    }

    void closesWithoutAPick()
    {
        using Close = std::function<void(ConversionWidgetControllerTest &)>;
        QFETCH(Close, close);
        m_controller->show("hello", recordPick());
        const WidgetPanel *picker = openPanel();
        close(*this);
        m_watcher.pressKey(Qt::Key_Return);

        QVERIFY(m_picks.isEmpty());
        QVERIFY(!visiblePanels().contains(picker));
        QVERIFY(visiblePanels().size() <= 1);
    }

    void messageIsClickThroughAndTakesNoKeys()
    {
        m_controller->showMessage("Password fields can't be changed", "lock.fill");
        WidgetPanel *message = openPanel();
        QVERIFY(isMessage(message));
        QVERIFY(message->windowFlags().testFlag(Qt::WindowTransparentForInput));
        QVERIFY(message->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(m_watcher.pressKey(Qt::Key_Escape), std::nullopt);

        m_watcher.clickOrKeyElsewhere();
        QVERIFY(visiblePanels().isEmpty());
    }

    // The first message's time runs out while the second is shown.
    void messageStaysForItsOwnFullTime()
    {
        m_controller->showMessage("Select some text first", "text.cursor");
        m_clock.advance(1000ms);
        m_controller->showMessage("Password fields can't be changed", "lock.fill");
        QCOMPARE(visiblePanels().size(), 1);

        m_clock.advance(1599ms);
        QVERIFY(isMessage(openPanel()));
        m_clock.advance(1ms);
        QVERIFY(visiblePanels().isEmpty());
    }

    void messageTimeLeavesALaterPickerOpen()
    {
        m_controller->showMessage("Select some text first", "text.cursor");
        m_controller->show("hello", recordPick());
        QCOMPARE(visiblePanels().size(), 1);

        m_clock.advance(1600ms);
        QVERIFY(openPanel() && !isMessage(openPanel()));
    }

    void messageTimeAfterTheControllerIsGoneDoesNothing()
    {
        m_controller->showMessage("Select some text first", "text.cursor");
        m_controller.reset();
        QVERIFY(visiblePanels().isEmpty());
        m_clock.advance(1600ms);
    }

    void dismissWithNothingOpenDoesNothing()
    {
        m_controller->dismiss();
        QVERIFY(visiblePanels().isEmpty());
        QVERIFY(!m_watcher.isWatching());
    }
};

QTEST_MAIN(ConversionWidgetControllerTest)
#include "ConversionWidgetControllerTest.moc"
