#include "FocusedSelection.h"

#include "MemoryAccessibility.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

using namespace folimo;
using namespace std::chrono_literals;

namespace {

using Case = FocusedSelection::Lookup::Case;

std::shared_ptr<MemoryTextField> field(const QString &value, TextRange selection)
{
    return std::make_shared<MemoryTextField>(value, selection);
}

TEST(FocusedSelection, lookupTellsFoundFromEmptyFromSecureFromUnavailable)
{
    struct Row {
        const char *name;
        std::shared_ptr<MemoryTextField> focused;
        Case result;
        QString text;
        std::optional<TextRange> range;
    };
    auto secure = field("hunter2", {0, 7});
    secure->isSecure = true;
    auto unreadable = field("Hello world", {6, 5});
    unreadable->answersSelectedText = false;
    auto withoutRange = field("Hello world", {6, 5});
    withoutRange->answersSelectedRange = false;
    auto caretWithoutRange = field("Hello world", {6, 0});
    caretWithoutRange->answersSelectedRange = false;

    const Row rows[] = {
        {"nothing focused", nullptr, Case::unavailable, {}, {}},
        {"a password field with a selection", secure, Case::secureField, {}, {}},
        {"selected text that can't be read", unreadable, Case::unavailable, {}, {}},
        {"a selection with its range", field("Hello world", {6, 5}), Case::found, "world", TextRange{6, 5}},
        {"a selection without a range", withoutRange, Case::found, "world", std::nullopt},
        {"a caret", field("Hello world", {6, 0}), Case::empty, {}, {}},
        {"no text and no range", caretWithoutRange, Case::unavailable, {}, {}},
        {"no text but a range of some length", field("", {0, 3}), Case::unavailable, {}, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        MemoryAccessibility accessibility;
        accessibility.focusedField = row.focused;

        const FocusedSelection::Lookup lookup = FocusedSelection::lookup(accessibility);

        EXPECT_EQ(accessibility.messagingTimeout, 500ms);
        EXPECT_EQ(lookup.result, row.result);
        ASSERT_EQ(lookup.selection.has_value(), row.result == Case::found);
        if (lookup.selection) {
            EXPECT_EQ(lookup.selection->text, row.text);
            EXPECT_EQ(lookup.selection->range, row.range);
            EXPECT_EQ(lookup.selection->element, row.focused);
        }
    }
}

TEST(FocusedSelection, aPasswordFieldsTextIsNeverRead)
{
    MemoryAccessibility accessibility;
    accessibility.focusedField = field("hunter2", {0, 7});
    accessibility.focusedField->isSecure = true;

    FocusedSelection::lookup(accessibility);

    EXPECT_EQ(accessibility.focusedField->asked, QStringList{"isSecureTextField"});
}

TEST(FocusedSelection, replaceWritesSelectsTheReplacementAndVerifiesByReadingBack)
{
    using Write = MemoryTextField::Write;
    struct Row {
        const char *name;
        QString value;
        TextRange selection;
        bool answersRange;
        Write write;
        bool answersTextAfterWrite;
        QString replacement;
        bool replaced;
        QString valueAfter;
        QStringList asked;
    };
    const Row rows[] = {
        {"a longer replacement is selected by its own UTF-16 length", "hello straße", {6, 6}, true,
         Write::applies, true, "STRASSE", true, "hello STRASSE",
         {"setSelectedText STRASSE", "setSelectedRange 6 7", "selectedText"}},
        {"a replacement beyond the basic plane counts two units a letter", "x 𐐨𐐨", {2, 4}, true,
         Write::applies, true, "𐐀𐐀", true, "x 𐐀𐐀", {"setSelectedText 𐐀𐐀", "setSelectedRange 2 4", "selectedText"}},
        {"without a range the text is written and verified", "hello world", {6, 5}, false, Write::applies,
         true, "WORLD", true, "hello WORLD", {"setSelectedText WORLD", "selectedText"}},
        {"a refused write", "hello world", {6, 5}, true, Write::refused, true, "WORLD", false, "hello world",
         {"setSelectedText WORLD"}},
        {"a write accepted but not applied", "hello world", {6, 5}, true, Write::ignored, true, "WORLD", false,
         "hello world", {"setSelectedText WORLD", "setSelectedRange 6 5", "selectedText"}},
        {"a read-back that fails counts as written", "hello world", {6, 5}, true, Write::ignored, false,
         "WORLD", true, "hello world", {"setSelectedText WORLD", "setSelectedRange 6 5", "selectedText"}},
        {"an unchanged text is not read back", "hello world", {6, 5}, true, Write::ignored, true, "world",
         true, "hello world", {"setSelectedText world", "setSelectedRange 6 5"}},
        {"a canonically equal text is unchanged", "café", {0, 4}, true, Write::ignored, true,
         QStringLiteral("cafe\u0301"), true, "café", {QStringLiteral("setSelectedText cafe\u0301"), "setSelectedRange 0 5"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        MemoryAccessibility accessibility;
        accessibility.focusedField = field(row.value, row.selection);
        accessibility.focusedField->answersSelectedRange = row.answersRange;
        const FocusedSelection::Lookup lookup = FocusedSelection::lookup(accessibility);
        ASSERT_TRUE(lookup.selection);
        MemoryTextField &target = *accessibility.focusedField;
        target.write = row.write;
        target.answersSelectedText = row.answersTextAfterWrite;
        target.asked.clear();

        EXPECT_EQ(lookup.selection->replace(row.replacement), row.replaced);
        EXPECT_EQ(target.value, row.valueAfter);
        EXPECT_EQ(target.asked, row.asked);
    }
}

} // namespace
