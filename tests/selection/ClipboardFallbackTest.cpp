#include "ClipboardFallback.h"

#include "MemoryPasteboard.h"
#include "QtPrinting.h"
#include "RecordingKeyboard.h"
#include "TaskResult.h"
#include "VirtualClock.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace folimo;
using namespace std::chrono_literals;

namespace {

using Item = MemoryPasteboard::Item;
using Press = RecordingKeyboard::Press;

constexpr quint16 cKey = KeyCode::c;
constexpr quint16 vKey = KeyCode::v;

const QString marker = QStringLiteral("{\"isFromEmptySelection\":true,\"mode\":\"plaintext\"}");
const QByteArray markerUtf16 = QStringEncoder(QStringConverter::Utf16LE).encode(marker);
const QByteArray markerUtf8 = marker.toUtf8();

// The person's clipboard before Folimo touches it.
const QList<Item> personsClipboard = {{{"text/plain", "my notes"}, {"image/png", "\x89PNG"}}};
const QList<Item> otherProgramsCopy = {{{"text/plain", "copied elsewhere"}}};

// The program with the selection answers Ctrl+C with its copy and reads what Ctrl+V offers.
class ClipboardFallbackTest : public testing::Test
{
protected:
    ClipboardFallbackTest()
    {
        pasteboard.copyFromOtherProgram(personsClipboard);
        keyboard.onPress = [this](quint16 key) {
            if (key == cKey && copy)
                pasteboard.copyFromOtherProgram(*copy);
            if (key == vKey)
                pasted.append({pasteboard.string().value_or(QString()), pasteboard.itemTypes().value(0)});
        };
    }

    struct Pasted {
        QString text;
        QStringList types;
    };

    VirtualClock clock;
    MemoryPasteboard pasteboard;
    RecordingKeyboard keyboard{clock};
    ClipboardFallback fallback{keyboard, clock};
    std::optional<QList<Item>> copy = QList<Item>{{{"text/plain", "selected text"}}};
    QList<Pasted> pasted;
};

TEST_F(ClipboardFallbackTest, copyReturnsTheCopiedTextUnlessItIsNoneOrMarkedEmpty)
{
    struct Row {
        const char *name;
        std::optional<QList<Item>> copy;
        std::optional<QString> text;
        bool restores;
        std::chrono::milliseconds finishesAt;
    };
    const Row rows[] = {
        {"plain text", QList<Item>{{{"text/plain", "selected text"}}}, "selected text", true, 0ms},
        {"the marker in UTF-16LE in a web-custom-data type",
         QList<Item>{{{"text/plain", "whole line"}, {"chromium/x-web-custom-data", markerUtf16}}}, std::nullopt,
         true, 0ms},
        {"the marker in UTF-8 in a vscode type",
         QList<Item>{{{"text/plain", "whole line"}, {"vscode-editor-data", markerUtf8}}}, std::nullopt, true, 0ms},
        {"the marker in a type nobody marks with",
         QList<Item>{{{"text/plain", "whole line"}, {"text/html", markerUtf8}}}, "whole line", true, 0ms},
        {"a marker type without data", QList<Item>{{{"text/plain", "line"}, {"vscode-editor-data", std::nullopt}}},
         "line", true, 0ms},
        {"only an image", QList<Item>{{{"image/png", "\x89PNG"}}}, std::nullopt, true, 0ms},
        {"an empty text", QList<Item>{{{"text/plain", ""}}}, std::nullopt, true, 0ms},
        {"nothing: twenty polls, then the pasteboard is left untouched", std::nullopt, std::nullopt, false, 500ms},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        pasteboard.copyFromOtherProgram(personsClipboard);
        keyboard.presses.clear();
        copy = row.copy;
        const qint64 countBefore = pasteboard.changeCount();
        const auto startedAt = clock.now();

        std::optional<std::optional<QString>> copied;
        storeResult(fallback.copySelection(pasteboard), copied);
        clock.runUntilIdle();

        ASSERT_TRUE(copied);
        EXPECT_EQ(*copied, row.text);
        EXPECT_EQ(clock.now() - startedAt, row.finishesAt);
        EXPECT_EQ(keyboard.presses, (QList<Press>{{cKey, startedAt}}));
        EXPECT_EQ(pasteboard.contents(), MemoryPasteboard::contentsOf(personsClipboard));
        EXPECT_EQ(pasteboard.changeCount() != countBefore, row.restores);
    }
}

TEST_F(ClipboardFallbackTest, copyTakesALateCopyAtTheNextPoll)
{
    copy.reset();
    std::optional<std::optional<QString>> copied;
    storeResult(fallback.copySelection(pasteboard), copied);

    clock.advance(110ms);
    pasteboard.copyFromOtherProgram({{{"text/plain", "slow program"}}});
    clock.advance(15ms);

    ASSERT_TRUE(copied);
    EXPECT_EQ(*copied, "slow program");
    EXPECT_EQ(pasteboard.contents(), MemoryPasteboard::contentsOf(personsClipboard));
}

TEST_F(ClipboardFallbackTest, pasteOffersTheTextAsTransientAndRestoresAfterHalfASecond)
{
    struct Row {
        const char *name;
        bool otherProgramCopiesDuringSettle;
        QList<Item> after;
    };
    const Row rows[] = {
        {"nobody else writes", false, personsClipboard},
        {"another program copies during the settle", true, otherProgramsCopy},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        pasteboard.copyFromOtherProgram(personsClipboard);
        pasted.clear();

        fallback.paste("NEW TEXT", pasteboard);
        clock.advance(300ms);
        if (row.otherProgramCopiesDuringSettle)
            pasteboard.copyFromOtherProgram(otherProgramsCopy);
        clock.advance(199ms);
        EXPECT_NE(pasteboard.contents(), MemoryPasteboard::contentsOf(personsClipboard));
        clock.advance(1ms);

        ASSERT_EQ(pasted.size(), 1);
        EXPECT_EQ(pasted[0].text, "NEW TEXT");
        EXPECT_TRUE(pasted[0].types.contains("org.nspasteboard.TransientType"));
        EXPECT_EQ(pasteboard.contents(), MemoryPasteboard::contentsOf(row.after));
    }
}

TEST_F(ClipboardFallbackTest, keysWaitUntilTheModifiersAreReleasedOrASecondHasPassed)
{
    enum class Operation { copy, paste };
    struct Row {
        const char *name;
        Operation operation;
        quint64 held;
        std::chrono::milliseconds releasedAt;
        Press press;
    };
    const quint64 controlAlt = ModifierFlag::control | ModifierFlag::option;
    const quint64 capsLock = 0x10000;
    const Row rows[] = {
        {"nothing held", Operation::copy, 0, 0ms, {cKey, 0ms}},
        {"the shortcut's keys, released at 310 ms, before a copy", Operation::copy, controlAlt, 310ms, {cKey, 325ms}},
        {"the shortcut's keys, released at 310 ms, before a paste", Operation::paste, controlAlt, 310ms,
         {vKey, 325ms}},
        {"Shift and Super held for two seconds", Operation::copy, ModifierFlag::shift | ModifierFlag::command,
         2000ms, {cKey, 1000ms}},
        {"Caps Lock is not waited for", Operation::paste, capsLock, 2000ms, {vKey, 0ms}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        keyboard.presses.clear();
        const auto startedAt = clock.now();
        keyboard.holdModifiers(row.held, startedAt + row.releasedAt);

        if (row.operation == Operation::copy)
            fallback.copySelection(pasteboard);
        else
            fallback.paste("text", pasteboard);
        clock.runUntilIdle();

        ASSERT_FALSE(keyboard.presses.isEmpty());
        EXPECT_EQ(keyboard.presses.first(), (Press{row.press.keyCode, startedAt + row.press.at}));
    }
}

// A copy or paste that saved the pasteboard while an earlier paste still had its own
// text there would put that text back for good.
TEST_F(ClipboardFallbackTest, operationsTakeTurnsSoThePersonsClipboardSurvives)
{
    enum class Operation { copy, paste };
    struct Row {
        const char *name;
        Operation first, second;
        std::chrono::milliseconds secondStartsAt;
        bool targetCopies;
        bool otherProgramCopiesAt100ms;
        QList<Item> after;
    };
    const Row rows[] = {
        {"a paste during an earlier paste's settle", Operation::paste, Operation::paste, 200ms, true, false,
         personsClipboard},
        {"a copy during a paste's settle", Operation::paste, Operation::copy, 200ms, true, false,
         personsClipboard},
        {"a paste while a copy polls in vain", Operation::copy, Operation::paste, 100ms, false, false,
         personsClipboard},
        {"a paste during a paste's settle after another program copied", Operation::paste, Operation::paste,
         200ms, true, true, otherProgramsCopy},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        pasteboard.copyFromOtherProgram(personsClipboard);
        pasted.clear();
        if (!row.targetCopies)
            copy.reset();
        QStringList pastedTexts, expectedPastes;
        std::optional<std::optional<QString>> copied[2];
        bool didStartCopy[2] = {};
        auto start = [&](Operation operation, int index) {
            if (operation == Operation::copy) {
                didStartCopy[index] = true;
                storeResult(fallback.copySelection(pasteboard), copied[index]);
                return;
            }
            const QString text = QStringLiteral("PASTE %1").arg(index + 1);
            expectedPastes.append(text);
            fallback.paste(text, pasteboard);
        };

        start(row.first, 0);
        if (row.otherProgramCopiesAt100ms) {
            clock.advance(100ms);
            pasteboard.copyFromOtherProgram(otherProgramsCopy);
            clock.advance(row.secondStartsAt - 100ms);
        } else {
            clock.advance(row.secondStartsAt);
        }
        start(row.second, 1);
        clock.runUntilIdle();

        for (const Pasted &paste : pasted)
            pastedTexts.append(paste.text);
        EXPECT_EQ(pastedTexts, expectedPastes);
        const std::optional<QString> selection =
            row.targetCopies ? std::optional<QString>("selected text") : std::nullopt;
        for (int index = 0; index < 2; ++index) {
            if (!didStartCopy[index])
                continue;
            ASSERT_TRUE(copied[index]);
            EXPECT_EQ(*copied[index], selection);
        }
        EXPECT_EQ(pasteboard.contents(), MemoryPasteboard::contentsOf(row.after));
    }
}

} // namespace
