#include "SelectionConverter.h"

#include "MemoryAccessibility.h"
#include "MemoryPasteboard.h"
#include "QtPrinting.h"
#include "RecordingKeyboard.h"
#include "RecordingPicker.h"
#include "VirtualClock.h"

#include <gtest/gtest.h>

using namespace folimo;
using namespace std::chrono_literals;

namespace {

using Message = RecordingPicker::Message;
using Write = MemoryTextField::Write;

constexpr quint16 cKey = KeyCode::c;
constexpr quint16 vKey = KeyCode::v;

const QList<MemoryPasteboard::Item> personsClipboard = {{{"text/plain", "my notes"}}};
const Message nothingSelected{"Select some text first", "text.cursor"};
const Message passwordField{"Password fields can't be changed", "lock.fill"};

// A focused program: a text field seen through accessibility, or none, and the
// selection its own Copy command puts on the pasteboard.
class SelectionConverterTest : public testing::Test
{
protected:
    SelectionConverterTest()
    {
        pasteboard.copyFromOtherProgram(personsClipboard);
        keyboard.onPress = [this](quint16 key) {
            if (key == cKey && copiedByTarget)
                pasteboard.copyFromOtherProgram({{{MemoryPasteboard::plainTextType, copiedByTarget->toUtf8()}}});
            if (key == vKey)
                pasted.append(pasteboard.string().value_or(QString()));
        };
    }

    QList<quint16> keysPressed() const
    {
        QList<quint16> keys;
        for (const RecordingKeyboard::Press &press : keyboard.presses)
            keys.append(press.keyCode);
        return keys;
    }

    VirtualClock clock;
    MemoryPasteboard pasteboard;
    RecordingKeyboard keyboard{clock};
    MemoryAccessibility accessibility;
    ClipboardFallback clipboard{keyboard, clock};
    RecordingPicker picker;
    SelectionConverter converter{picker, accessibility, clipboard, pasteboard};

    std::optional<QString> copiedByTarget;
    QStringList pasted;
};

std::shared_ptr<MemoryTextField> field(const QString &value, TextRange selection, Write write = Write::applies)
{
    auto field = std::make_shared<MemoryTextField>(value, selection);
    field->write = write;
    return field;
}

TEST_F(SelectionConverterTest, eachLookupTakesItsRoadFromCaptureToWrite)
{
    struct Row {
        const char *name;
        std::shared_ptr<MemoryTextField> focused;
        std::optional<QString> copiedByTarget;
        std::optional<CaseConversion> pick;
        QStringList shown;
        QList<Message> messages;
        QString fieldAfter;
        QStringList pasted;
        QList<quint16> keys;
    };
    auto secure = field("hunter2", {0, 7});
    secure->isSecure = true;
    auto emptyWithoutRange = field("say hello", {4, 0});
    emptyWithoutRange->answersSelectedRange = false;

    const Row rows[] = {
        {"found: written through accessibility", field("say hello", {4, 5}), {}, CaseConversion::upper,
         {"hello"}, {}, "say HELLO", {}, {}},
        {"found, write refused: pasted", field("say hello", {4, 5}, Write::refused), {}, CaseConversion::upper,
         {"hello"}, {}, "say hello", {"HELLO"}, {vKey}},
        {"found, write without effect: pasted", field("say hello", {4, 5}, Write::ignored), {},
         CaseConversion::upper, {"hello"}, {}, "say hello", {"HELLO"}, {vKey}},
        {"found, a pick that changes nothing: no paste", field("say hello", {4, 5}, Write::ignored), {},
         CaseConversion::lower, {"hello"}, {}, "say hello", {}, {}},
        {"unavailable: copied, picked, pasted", nullptr, "hello there", CaseConversion::title, {"hello there"}, {},
         {}, {"Hello There"}, {cKey, vKey}},
        {"empty text without a range: the clipboard road", emptyWithoutRange, "say hello", CaseConversion::upper,
         {"say hello"}, {}, "say hello", {"SAY HELLO"}, {cKey, vKey}},
        {"unavailable, the picker closed without a pick: nothing written", nullptr, "hello", std::nullopt,
         {"hello"}, {}, {}, {}, {cKey}},
        {"unavailable and nothing copied: the message", nullptr, std::nullopt, std::nullopt, {},
         {nothingSelected}, {}, {}, {cKey}},
        {"empty: the message, no copy", field("say hello", {4, 0}), "say hello", std::nullopt, {},
         {nothingSelected}, "say hello", {}, {}},
        {"a password field: the message, no copy", secure, "hunter2", std::nullopt, {}, {passwordField},
         "hunter2", {}, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        picker.shownTexts.clear();
        picker.messages.clear();
        accessibility.focusedField = row.focused;
        copiedByTarget = row.copiedByTarget;
        keyboard.presses.clear();
        pasted.clear();

        converter.convertFrontmostSelection();
        clock.runUntilIdle();
        EXPECT_FALSE(converter.isCapturing());
        if (row.pick)
            picker.pick(*row.pick);
        else
            picker.dismiss();
        clock.runUntilIdle();

        EXPECT_EQ(picker.shownTexts, row.shown);
        EXPECT_EQ(picker.messages, row.messages);
        if (row.focused)
            EXPECT_EQ(row.focused->value, row.fieldAfter);
        EXPECT_EQ(pasted, row.pasted);
        EXPECT_EQ(keysPressed(), row.keys);
        EXPECT_EQ(pasteboard.contents(), MemoryPasteboard::contentsOf(personsClipboard));
    }
}

TEST_F(SelectionConverterTest, aSecondPressWhileCapturingDoesNothing)
{
    copiedByTarget.reset();
    converter.convertFrontmostSelection();
    clock.advance(100ms);
    ASSERT_TRUE(converter.isCapturing());

    const QCoro::Task<> second = converter.convertFrontmostSelection();
    EXPECT_TRUE(second.isReady());
    pasteboard.copyFromOtherProgram({{{MemoryPasteboard::plainTextType, "late copy"}}});
    clock.runUntilIdle();

    EXPECT_EQ(picker.shownTexts, QStringList{"late copy"});
    EXPECT_TRUE(picker.messages.isEmpty());
    EXPECT_EQ(keysPressed(), QList<quint16>{cKey});
}

TEST_F(SelectionConverterTest, aPressWhileThePickerIsOpenCapturesAnewAndOnlyTheNewPickWrites)
{
    accessibility.focusedField = field("first second", {0, 5});
    converter.convertFrontmostSelection();
    accessibility.focusedField->selection = {6, 6};
    converter.convertFrontmostSelection();
    clock.runUntilIdle();
    EXPECT_EQ(accessibility.focusedField->value, "first second");

    picker.pick(CaseConversion::upper);
    clock.runUntilIdle();

    EXPECT_EQ(picker.shownTexts, (QStringList{"first", "second"}));
    EXPECT_EQ(accessibility.focusedField->value, "first SECOND");
}

TEST_F(SelectionConverterTest, thePickConvertsTheTextCapturedAtThePress)
{
    copiedByTarget = "hello";
    converter.convertFrontmostSelection();
    clock.runUntilIdle();
    copiedByTarget = "selected since";

    picker.pick(CaseConversion::upper);
    clock.runUntilIdle();

    EXPECT_EQ(pasted, QStringList{"HELLO"});
}

// The person converts twice in a row on the clipboard road, the second time while
// the first paste still waits to restore the clipboard.
TEST_F(SelectionConverterTest, conversionsBackToBackLeaveThePersonsClipboard)
{
    copiedByTarget = "one";
    converter.convertFrontmostSelection();
    clock.runUntilIdle();
    picker.pick(CaseConversion::upper);
    clock.advance(200ms);

    copiedByTarget = "two";
    converter.convertFrontmostSelection();
    clock.runUntilIdle();
    picker.pick(CaseConversion::title);
    clock.runUntilIdle();

    EXPECT_EQ(picker.shownTexts, (QStringList{"one", "two"}));
    EXPECT_EQ(pasted, (QStringList{"ONE", "Two"}));
    EXPECT_EQ(pasteboard.contents(), MemoryPasteboard::contentsOf(personsClipboard));
}

} // namespace

TEST_F(SelectionConverterTest, aPressWhileThePickerIsOpenClosesItBeforeTheCopyKeys)
{
    copiedByTarget = "hello";
    converter.convertFrontmostSelection();
    clock.runUntilIdle();
    ASSERT_TRUE(picker.isOpen());
    bool wasOpenAtTheCopy = true;
    keyboard.onPress = [this, &wasOpenAtTheCopy, copy = keyboard.onPress](quint16 key) {
        wasOpenAtTheCopy = picker.isOpen();
        copy(key);
    };

    converter.convertFrontmostSelection();
    clock.runUntilIdle();

    EXPECT_FALSE(wasOpenAtTheCopy);
    EXPECT_EQ(picker.shownTexts, (QStringList{"hello", "hello"}));
    EXPECT_TRUE(picker.isOpen());
}
