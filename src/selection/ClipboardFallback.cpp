#include "ClipboardFallback.h"

#include "PasteboardSnapshot.h"

#include <QStringEncoder>

#include <chrono>

namespace folimo {

namespace {

using namespace std::chrono_literals;

constexpr quint64 watchedModifiers =
    ModifierFlag::shift | ModifierFlag::control | ModifierFlag::option | ModifierFlag::command;
constexpr auto sleepStep = 25ms;
constexpr int modifierPollCount = 40;
constexpr int copyPollCount = 20;
constexpr auto pasteSettleTime = 500ms;

// Clipboard managers leave alone what carries this type.
const QString transientType = QStringLiteral("org.nspasteboard.TransientType");

// Editors that copy the whole line when nothing is selected say so with this marker.
bool carriesEmptySelectionMarker(Pasteboard &pasteboard)
{
    static const QString marker = QStringLiteral("\"isFromEmptySelection\":true");
    static const QByteArray encodedMarkers[] = {
        QStringEncoder(QStringConverter::Utf16LE).encode(marker),
        marker.toUtf8(),
    };
    const QList<QStringList> itemTypes = pasteboard.itemTypes();
    for (qsizetype item = 0; item < itemTypes.size(); ++item) {
        for (const QString &type : itemTypes[item]) {
            if (!type.contains(u"web-custom-data") && !type.contains(u"vscode"))
                continue;
            const std::optional<QByteArray> data = pasteboard.data(item, type);
            if (!data)
                continue;
            for (const QByteArray &encoded : encodedMarkers) {
                if (data->contains(encoded))
                    return true;
            }
        }
    }
    return false;
}

} // namespace

ClipboardFallback::ClipboardFallback(Keyboard &keyboard, Clock &clock)
    : m_keyboard(keyboard)
    , m_clock(clock)
{
}

QCoro::Task<std::optional<QString>> ClipboardFallback::copySelection(Pasteboard &pasteboard)
{
    const TurnQueue::Turn turn = co_await m_turns.next();
    co_await waitForModifierRelease();
    const PasteboardSnapshot snapshot(pasteboard);
    const qint64 countBeforeCopy = pasteboard.changeCount();
    m_keyboard.pressWithCommand(KeyCode::c);
    for (int poll = 0; poll < copyPollCount && pasteboard.changeCount() == countBeforeCopy; ++poll)
        co_await m_clock.sleep(sleepStep);
    if (pasteboard.changeCount() == countBeforeCopy)
        co_return std::nullopt;
    if (carriesEmptySelectionMarker(pasteboard)) {
        snapshot.restore(pasteboard);
        co_return std::nullopt;
    }
    const std::optional<QString> text = pasteboard.string();
    snapshot.restore(pasteboard);
    if (!text || text->isEmpty())
        co_return std::nullopt;
    co_return text;
}

QCoro::Task<> ClipboardFallback::paste(QString text, Pasteboard &pasteboard)
{
    const TurnQueue::Turn turn = co_await m_turns.next();
    co_await waitForModifierRelease();
    const PasteboardSnapshot snapshot(pasteboard);
    pasteboard.clear();
    pasteboard.setString(text);
    pasteboard.setData({}, transientType);
    const qint64 countAfterWrite = pasteboard.changeCount();
    m_keyboard.pressWithCommand(KeyCode::v);
    co_await m_clock.sleep(pasteSettleTime);
    // A newer copy by someone else wins over what we saved.
    if (pasteboard.changeCount() == countAfterWrite)
        snapshot.restore(pasteboard);
}

// The shortcut's own keys would otherwise turn Copy into Ctrl+Alt+C.
QCoro::Task<> ClipboardFallback::waitForModifierRelease()
{
    for (int poll = 0; poll < modifierPollCount; ++poll) {
        if ((m_keyboard.modifierFlags() & watchedModifiers) == 0)
            co_return;
        co_await m_clock.sleep(sleepStep);
    }
}

} // namespace folimo
