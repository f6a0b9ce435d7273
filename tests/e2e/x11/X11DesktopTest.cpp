// The X11 services against a real X server, window manager and programs; run
// through with-desktop.sh.

#include "ClipboardFallback.h"
#include "ClipboardOwnerProbe.h"
#include "ClipboardPasteboard.h"
#include "ConversionWidgetController.h"
#include "MemoryAccessibility.h"
#include "PasteboardSnapshot.h"
#include "QtPanelEventWatcher.h"
#include "QtPrinting.h"
#include "SelectionConverter.h"
#include "SettingsUserDefaults.h"
#include "ShortcutField.h"
#include "SystemClock.h"
#include "WidgetPanel.h"
#include "WindowClassTerminalFocus.h"
#include "X11Connection.h"
#include "X11HotKeys.h"
#include "X11PanelEventWatcher.h"
#include "XTestKeyboard.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

#define XK_MISCELLANY
#define XK_LATIN1
#include <X11/keysymdef.h>

using namespace folimo;
using namespace std::chrono_literals;

namespace {

const KeyCombo controlOptionC{8, CarbonModifier::control | CarbonModifier::option};

// Serves events, and with them the clipboard, until the condition holds or the limit passes.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit = 10s)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

QByteArray run(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    waitUntil([&] { return process.state() == QProcess::NotRunning; }, 60s);
    return process.readAllStandardOutput();
}

// What a third program reads from the clipboard.
QByteArray readClipboard(const QString &type)
{
    return run("xclip", {"-selection", "clipboard", "-out", "-target", type});
}

void runXdotool(const QStringList &arguments)
{
    run("xdotool", arguments);
}

// The clipboard road's waits stretched fourfold: their lengths are tested in virtual
// time, and a busy shared machine must not decide whether Tk answers within them.
class PatientClock final : public Clock
{
public:
    std::chrono::nanoseconds now() const override { return m_clock.now(); }
    QCoro::Task<> sleep(std::chrono::nanoseconds duration) override { return m_clock.sleep(4 * duration); }

private:
    SystemClock m_clock;
};

// A program that runs beside the test and reports on its standard output.
class Companion
{
public:
    Companion(const QString &program, const QStringList &arguments)
    {
        m_process.start(program, arguments);
    }
    ~Companion()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }

    // True when the program returned by itself, not ended by a signal.
    bool waitForNormalExit()
    {
        waitUntil([&] { return m_process.state() == QProcess::NotRunning; });
        return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit &&
               m_process.exitCode() == 0;
    }
    QByteArray errorOutput() { return m_process.readAllStandardError(); }

    bool waitForLine(const QByteArray &line, qsizetype times = 1)
    {
        return waitUntil([&] {
            m_output += m_process.readAllStandardOutput();
            return m_output.split('\n').count(line) >= times;
        });
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

TEST(X11DesktopTest, snapshotAndRestoreKeepAnotherProgramsTypesByteForByte)
{
    QTemporaryDir folder;
    const auto connection = X11Connection::open();
    ClipboardOwnerProbe probe(*connection);
    ClipboardPasteboard pasteboard(*QApplication::clipboard(), probe);
    const qint64 countBefore = pasteboard.changeCount();
    Companion owner(FOLIMO_CLIPBOARD_OWNER, {folder.path(), QString::number(64 << 20)});
    ASSERT_TRUE(owner.waitForLine("ready"));
    ASSERT_TRUE(waitUntil([&] { return pasteboard.changeCount() > countBefore; }));

    const QStringList types = {"text/plain", "text/html", "image/png", "application/x-folimo-e2e"};
    QList<QByteArray> offered;
    for (const QString &type : types) {
        QFile file(folder.filePath(QString(type).replace(u'/', u'_')));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        offered.append(file.readAll());
    }
    const QList<QStringList> itemTypes = pasteboard.itemTypes();
    ASSERT_EQ(itemTypes.size(), 1);
    for (const QString &pseudoType : {"TARGETS", "TIMESTAMP", "MULTIPLE", "application/x-qt-image"})
        EXPECT_FALSE(itemTypes[0].contains(pseudoType)) << pseudoType.toStdString();
    const PasteboardSnapshot snapshot(pasteboard);
    ASSERT_EQ(snapshot.items().size(), 1);
    const PasteboardItem &saved = snapshot.items().first();
    for (qsizetype index = 0; index < types.size(); ++index) {
        ASSERT_TRUE(saved.contains(types[index])) << types[index].toStdString();
        EXPECT_TRUE(saved.at(types[index]) == offered[index]) << types[index].toStdString();
    }

    pasteboard.clear();
    pasteboard.setString("converted");
    pasteboard.setData({}, "org.nspasteboard.TransientType");
    EXPECT_EQ(readClipboard("text/plain"), "converted");
    EXPECT_EQ(readClipboard("x-kde-passwordManagerHint"), "secret");
    EXPECT_TRUE(readClipboard("TARGETS").contains("org.nspasteboard.TransientType"));

    snapshot.restore(pasteboard);
    for (qsizetype index = 0; index < types.size(); ++index)
        EXPECT_TRUE(readClipboard(types[index]) == offered[index]) << types[index].toStdString();
    EXPECT_FALSE(readClipboard("TARGETS").contains("x-kde-passwordManagerHint"));
}

class X11KeysTest : public testing::Test
{
protected:
    std::unique_ptr<X11Connection> connection = X11Connection::open();
    WindowClassTerminalFocus terminalFocus{*connection};
    XTestKeyboard keyboard{*connection, terminalFocus};
};

TEST(X11DesktopTest, anOwnerThatDoesNotAnswerCostsAtMostHalfASecondPerReadWhileEventsGoOn)
{
    QTemporaryDir folder;
    const auto connection = X11Connection::open();
    ClipboardOwnerProbe probe(*connection);
    ClipboardPasteboard pasteboard(*QApplication::clipboard(), probe);
    const qint64 countBefore = pasteboard.changeCount();
    Companion owner(FOLIMO_CLIPBOARD_OWNER, {folder.path(), "1024"});
    ASSERT_TRUE(owner.waitForLine("ready"));
    ASSERT_TRUE(waitUntil([&] { return pasteboard.changeCount() > countBefore; }));
    ASSERT_TRUE(pasteboard.data(0, "text/plain"));

    owner.signal(SIGSTOP);
    int ticks = 0;
    QTimer ticker;
    ticker.callOnTimeout([&] { ++ticks; });
    ticker.start(20ms);
    const std::pair<const char *, std::function<bool()>> reads[] = {
        {"types", [&] { return pasteboard.itemTypes().isEmpty(); }},
        {"data", [&] { return !pasteboard.data(0, "text/plain"); }},
        {"string", [&] { return !pasteboard.string(); }},
    };
    for (const auto &[name, readsNothing] : reads) {
        ticks = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_TRUE(readsNothing()) << name;
        // About half a second; the bound leaves room for a busy machine.
        EXPECT_LT(elapsed.elapsed(), 1500) << name;
        EXPECT_GE(ticks, 5) << name << ": events were not served meanwhile";
    }
    owner.signal(SIGCONT);
}

TEST(X11DesktopTest, onSigtermARestoredClipboardGoesToARunningClipboardManager)
{
    for (const bool hasManager : {true, false}) {
        SCOPED_TRACE(hasManager ? "with a clipboard manager" : "without a clipboard manager");
        std::optional<Companion> manager;
        if (hasManager) {
            manager.emplace(FOLIMO_CLIPBOARD_MANAGER, QStringList());
            ASSERT_TRUE(manager->waitForLine("ready"));
        }
        Companion folimo(FOLIMO_RESTORED_CLIPBOARD, {"the person's clipboard"});
        ASSERT_TRUE(folimo.waitForLine("ready"));
        ASSERT_EQ(readClipboard("UTF8_STRING"), "the person's clipboard");

        folimo.signal(SIGTERM);
        EXPECT_TRUE(folimo.waitForNormalExit());
        EXPECT_EQ(folimo.errorOutput(), "");
        EXPECT_EQ(readClipboard("UTF8_STRING"), hasManager ? "the person's clipboard" : "");
    }
}

TEST_F(X11KeysTest, copyAndPasteWorkInATextWidgetWithoutAccessibility)
{
    PatientClock clock;
    ClipboardOwnerProbe probe(*connection);
    ClipboardPasteboard pasteboard(*QApplication::clipboard(), probe);
    ClipboardFallback fallback(keyboard, clock);
    run("xclip", {"-selection", "clipboard", "-in"}, "the person's clipboard");
    ASSERT_TRUE(waitUntil([] { return readClipboard("text/plain") == "the person's clipboard"; }));
    Companion target("wish", {FOLIMO_TK_TARGET});
    ASSERT_TRUE(target.waitForLine("FOCUSIN"));
    EXPECT_FALSE(terminalFocus.isTerminalFocused());

    EXPECT_EQ(QCoro::waitFor(fallback.copySelection(pasteboard)), "hello");
    EXPECT_TRUE(target.waitForLine("KEY c 4"));
    EXPECT_EQ(readClipboard("text/plain"), "the person's clipboard");

    QCoro::waitFor(fallback.paste("HELLO", pasteboard));
    // Tk pastes at the cursor and keeps the selection.
    EXPECT_TRUE(target.waitForLine("TEXT helloHELLO world from tk"));
    EXPECT_EQ(readClipboard("text/plain"), "the person's clipboard");
}

TEST_F(X11KeysTest, aTerminalGetsShiftWithItsCopyAndPaste)
{
    Companion terminal("wish", {FOLIMO_TK_TARGET, "-name", "xterm"});
    ASSERT_TRUE(terminal.waitForLine("FOCUSIN"));
    EXPECT_TRUE(terminalFocus.isTerminalFocused());
    keyboard.pressWithCommand(KeyCode::v);
    EXPECT_TRUE(terminal.waitForLine("KEY V 5"));
}

TEST_F(X11KeysTest, heldModifiersComeFromTheServer)
{
    runXdotool({"keydown", "ctrl+alt"});
    EXPECT_TRUE(waitUntil([&] { return keyboard.modifierFlags() == (ModifierFlag::control | ModifierFlag::option); }));
    runXdotool({"keyup", "ctrl+alt"});
    EXPECT_TRUE(waitUntil([&] { return keyboard.modifierFlags() == 0; }));
}

// The floating panel on screen, if any.
QWidget *shownPanel()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<WidgetPanel *>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

// The program's conversion road put together as on the desktop: the global
// shortcut, the picker watched on X11, the clipboard into a Tk text widget.
class X11PickerTest : public X11KeysTest
{
protected:
    X11PickerTest()
    {
        hotKeys.registerHotKey("convertSelection", controlOptionC, [this] { converter.convertFrontmostSelection(); });
    }

    PatientClock clock;
    ClipboardOwnerProbe probe{*connection};
    ClipboardPasteboard pasteboard{*QApplication::clipboard(), probe};
    ClipboardFallback fallback{keyboard, clock};
    MemoryAccessibility accessibility;
    QtPanelEventWatcher keyWatcher;
    X11PanelEventWatcher watcher{*connection, keyWatcher};
    ConversionWidgetController controller{watcher, clock};
    SelectionConverter converter{controller, accessibility, fallback, pasteboard};
    X11HotKeys hotKeys{*connection};
};

TEST_F(X11PickerTest, theShortcutWorksInsideThePickerAndADigitPicksWhileItsModifiersAreHeld)
{
    Companion target("wish", {FOLIMO_TK_TARGET});
    ASSERT_TRUE(target.waitForLine("FOCUSIN"));

    runXdotool({"key", "ctrl+alt+c"});
    ASSERT_TRUE(waitUntil([] { return shownPanel(); }));
    const QPointer<QWidget> first = shownPanel();
    runXdotool({"key", "ctrl+alt+c"});
    EXPECT_TRUE(waitUntil([&] { return !first && shownPanel(); })) << "no new picker";
    EXPECT_TRUE(target.waitForLine("KEY c 4", 2)) << "no second copy";

    runXdotool({"keydown", "ctrl+alt"});
    runXdotool({"key", "3"});
    runXdotool({"keyup", "ctrl+alt"});
    // Tk pastes at the cursor and keeps the selection.
    EXPECT_TRUE(target.waitForLine("TEXT helloHELLO world from tk"));
    EXPECT_FALSE(shownPanel());
}

class X11HotKeysTest : public testing::Test
{
protected:
    X11HotKeysTest()
    {
        hotKeys.registerHotKey("convertSelection", controlOptionC, [this] { ++releases; });
        connection->addEventListener([this](const xcb_generic_event_t &event) {
            if ((event.response_type & 0x7f) == XCB_KEY_PRESS)
                ++presses;
        });
    }

    // Every event the server sent before now has been handled.
    void catchUp()
    {
        connection->sync();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<X11Connection> connection = X11Connection::open();
    X11HotKeys hotKeys{*connection};
    int presses = 0;
    int releases = 0;
};

TEST_F(X11HotKeysTest, firesOnceOnReleaseWhateverTheLocksHoweverLongHeld)
{
    ASSERT_EQ(hotKeys.registration("convertSelection"), GlobalHotKeys::Registration::registered);
    const quint16 numLock = connection->modifierMask(XK_Num_Lock);
    ASSERT_NE(numLock, 0);
    runXdotool({"key", "Num_Lock"});
    ASSERT_TRUE(waitUntil([&] { return connection->modifierState() & numLock; }));

    runXdotool({"keydown", "ctrl+alt+c"});
    // The server repeats a held key; each repeat must be a press only.
    EXPECT_TRUE(waitUntil([&] { return presses >= 3; }));
    EXPECT_EQ(releases, 0);
    runXdotool({"keyup", "c"});
    EXPECT_TRUE(waitUntil([&] { return releases == 1; }));
    runXdotool({"keyup", "ctrl+alt"});
    catchUp();
    EXPECT_EQ(releases, 1);

    runXdotool({"key", "Num_Lock", "Caps_Lock"});
    ASSERT_TRUE(waitUntil([&] { return (connection->modifierState() & (numLock | XCB_MOD_MASK_LOCK)) == XCB_MOD_MASK_LOCK; }));
    runXdotool({"key", "ctrl+alt+c"});
    EXPECT_TRUE(waitUntil([&] { return releases == 2; }));

    runXdotool({"key", "Caps_Lock"});
    ASSERT_TRUE(waitUntil([&] { return (connection->modifierState() & XCB_MOD_MASK_LOCK) == 0; }));
    runXdotool({"key", "ctrl+alt+c"});
    EXPECT_TRUE(waitUntil([&] { return releases == 3; }));
}

TEST_F(X11HotKeysTest, aCombinationHeldByAnotherClientIsReported)
{
    std::unique_ptr<X11Connection> otherClient = X11Connection::open();
    X11HotKeys otherHotKeys(*otherClient);
    otherHotKeys.registerHotKey("convertSelection", controlOptionC, [] {});
    EXPECT_EQ(otherHotKeys.registration("convertSelection"), GlobalHotKeys::Registration::heldByAnotherProgram);
    otherHotKeys.registerHotKey("convertSelection", KeyCombo{40, CarbonModifier::control}, [] {});
    EXPECT_EQ(otherHotKeys.registration("convertSelection"), GlobalHotKeys::Registration::registered);

    runXdotool({"key", "ctrl+alt+c"});
    EXPECT_TRUE(waitUntil([&] { return releases == 1; }));
}

TEST_F(X11HotKeysTest, theGrabFollowsTheKeymap)
{
    const QList<xcb_keycode_t> qwertyC = connection->keyCodes(XK_c);
    run("setxkbmap", {"-layout", "us", "-variant", "dvorak"});
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::processEvents();
        return connection->keyCodes(XK_c) != qwertyC;
    }));
    runXdotool({"key", "ctrl+alt+c"});
    EXPECT_TRUE(waitUntil([&] { return releases == 1; }));
    run("setxkbmap", {"-layout", "us"});
}

TEST_F(X11HotKeysTest, aCombinationRecordedInTheFieldReplacesTheGrabAtOnce)
{
    QTemporaryDir preferences;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferences.path());
    SettingsUserDefaults defaults;
    GlobalShortcuts shortcuts(defaults, hotKeys, KeyTextStyle::words);
    shortcuts.addKeyUpAction(ShortcutName::convertSelection, [this] { ++releases; });
    ShortcutField field(shortcuts, ShortcutName::convertSelection);
    field.show();
    field.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return field.isActiveWindow(); }));
    auto *button = field.findChild<QPushButton *>();
    EXPECT_EQ(button->text(), "Ctrl+Alt+C");

    button->click();
    runXdotool({"key", "ctrl+shift+k"});
    const KeyCombo controlShiftK{40, CarbonModifier::control | CarbonModifier::shift};
    EXPECT_TRUE(waitUntil([&] { return shortcuts.currentShortcut(ShortcutName::convertSelection) == controlShiftK; }));
    EXPECT_EQ(defaults.stringValue("GlobalShortcut_convertSelection"), controlShiftK.storedForm());
    EXPECT_EQ(button->text(), "Ctrl+Shift+K");

    // The old combination is free for other programs again.
    std::unique_ptr<X11Connection> otherClient = X11Connection::open();
    X11HotKeys otherHotKeys(*otherClient);
    otherHotKeys.registerHotKey("convertSelection", controlOptionC, [] {});
    EXPECT_EQ(otherHotKeys.registration("convertSelection"), GlobalHotKeys::Registration::registered);
    runXdotool({"key", "ctrl+shift+k"});
    EXPECT_TRUE(waitUntil([&] { return releases == 1; }));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
