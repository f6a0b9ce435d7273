#include "AtspiAccessibility.h"
#include "DesktopProgram.h"
#include "FocusedSelection.h"
#include "QtPrinting.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <memory>

using namespace folimo;
using namespace std::chrono_literals;

namespace {

using Case = FocusedSelection::Lookup::Case;

enum class Target { qtLineEdit, qtTextEdit, gtkEntry };

struct TargetRow {
    const char *name;
    Target target;
};

const TargetRow textTargets[] = {
    {"Qt line edit", Target::qtLineEdit},
    {"Qt text edit", Target::qtTextEdit},
    {"GTK entry", Target::gtkEntry},
};

// A sample and where its selection starts, in characters: the keys select from there to the end.
struct Sample {
    const char *name;
    QString text;
    int selectionStart;

    QString selectedText() const { return text.mid(selectedRange().location); }
    TextRange selectedRange() const
    {
        qsizetype location = 0;
        for (int i = 0; i < selectionStart; ++i)
            location += text.at(location).isHighSurrogate() ? 2 : 1;
        return {location, text.size() - location};
    }
};

const Sample samples[] = {
    {"ASCII", "Hello world", 6},
    {"non-ASCII before and in the selection", "Grüße aus Köln", 10},
    {"emoji before and in the selection", "😀 smile 👍 ok", 2},
};

// A target program showing text in its focused field.
std::unique_ptr<DesktopProgram> openTarget(Target target, const QString &text)
{
    if (target == Target::gtkEntry) {
        auto zenity = std::make_unique<DesktopProgram>("zenity", QStringList{"--entry", "--entry-text", text});
        EXPECT_TRUE(zenity->activate());
        return zenity;
    }
    auto qt = std::make_unique<DesktopProgram>(TEXT_FIELDS_TARGET, QStringList{});
    EXPECT_EQ(qt->readLine(), "ready");
    EXPECT_TRUE(qt->activate());
    const QString field = target == Target::qtLineEdit ? "line" : "text";
    qt->write("set " + field + " " + text);
    qt->write("focus " + field);
    return qt;
}

// Selects from after the first characters to the end, as a person does with the keys.
void selectFrom(int characters)
{
    QStringList keys{"Home"};
    for (int i = 0; i < characters; ++i)
        keys.append("Right");
    keys.append("shift+End");
    pressKeys(keys);
}

// The lookup once the focus and the selection have reached the accessibility bus.
FocusedSelection::Lookup lookupWhen(Accessibility &accessibility, Case result, const QString &text = {})
{
    FocusedSelection::Lookup lookup{Case::unavailable, {}};
    waitUntil([&] {
        lookup = FocusedSelection::lookup(accessibility);
        return lookup.result == result && (!lookup.selection || lookup.selection->text == text);
    });
    return lookup;
}

TEST(AtspiAccessibility, lookupReadsTheSelectionInUtf16WhateverTheToolkitCounts)
{
    AtspiAccessibility accessibility;
    for (const TargetRow &target : textTargets) {
        for (const Sample &sample : samples) {
            SCOPED_TRACE(std::string(target.name) + ", " + sample.name);
            const auto program = openTarget(target.target, sample.text);
            selectFrom(sample.selectionStart);

            const FocusedSelection::Lookup lookup = lookupWhen(accessibility, Case::found, sample.selectedText());

            ASSERT_EQ(lookup.result, Case::found);
            EXPECT_EQ(lookup.selection->text, sample.selectedText());
            EXPECT_EQ(lookup.selection->range, sample.selectedRange());
        }
    }
}

TEST(AtspiAccessibility, aCaretWithoutASelectionIsEmpty)
{
    AtspiAccessibility accessibility;
    for (const TargetRow &target : textTargets) {
        SCOPED_TRACE(target.name);
        const auto program = openTarget(target.target, "Hello world");
        pressKeys({"End", "Left"});

        EXPECT_EQ(lookupWhen(accessibility, Case::empty).result, Case::empty);
    }
}

TEST(AtspiAccessibility, replaceWritesTheTextAndSelectsIt)
{
    const QString text = "😀 straße ok";
    const QString replacement = "STRASSE OK";
    const QString expected = "😀 STRASSE OK";
    AtspiAccessibility accessibility;
    for (const TargetRow &target : textTargets) {
        SCOPED_TRACE(target.name);
        const auto program = openTarget(target.target, text);
        selectFrom(2);
        const FocusedSelection::Lookup lookup = lookupWhen(accessibility, Case::found, "straße ok");
        ASSERT_EQ(lookup.result, Case::found);

        EXPECT_TRUE(lookup.selection->replace(replacement));

        const FocusedSelection::Lookup after = FocusedSelection::lookup(accessibility);
        ASSERT_EQ(after.result, Case::found);
        EXPECT_EQ(after.selection->text, replacement);
        EXPECT_EQ(after.selection->range, (TextRange{3, replacement.size()}));
        if (target.target == Target::gtkEntry) {
            pressKeys({"Return"});
            EXPECT_EQ(program->waitForExit(), expected + "\n");
        } else {
            program->write(target.target == Target::qtLineEdit ? "show line" : "show text");
            EXPECT_EQ(program->readLine(), expected + "\t" + replacement);
        }
    }
}

TEST(AtspiAccessibility, aReadOnlyFieldRefusesTheReplacement)
{
    AtspiAccessibility accessibility;
    for (const bool isGtk : {false, true}) {
        SCOPED_TRACE(isGtk ? "GTK text view that is not editable" : "Qt read-only line edit");
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        file.write("Hello world");
        file.flush();
        std::unique_ptr<DesktopProgram> program;
        if (isGtk) {
            program = std::make_unique<DesktopProgram>("zenity", QStringList{"--text-info", "--filename", file.fileName()});
            ASSERT_TRUE(program->activate());
        } else {
            program = std::make_unique<DesktopProgram>(TEXT_FIELDS_TARGET, QStringList{});
            ASSERT_EQ(program->readLine(), "ready");
            ASSERT_TRUE(program->activate());
            program->write("set readonly Hello world");
            program->write("focus readonly");
        }
        selectFrom(6);
        const FocusedSelection::Lookup lookup = lookupWhen(accessibility, Case::found, "world");
        ASSERT_EQ(lookup.result, Case::found);

        EXPECT_FALSE(lookup.selection->replace("WORLD"));

        EXPECT_EQ(lookupWhen(accessibility, Case::found, "world").result, Case::found);
    }
}

TEST(AtspiAccessibility, aPasswordFieldIsSecureAndNothingOfItIsRead)
{
    AtspiAccessibility accessibility;
    for (const bool isGtk : {false, true}) {
        SCOPED_TRACE(isGtk ? "GTK password entry" : "Qt password line edit");
        std::unique_ptr<DesktopProgram> program;
        if (isGtk) {
            program = std::make_unique<DesktopProgram>("zenity", QStringList{"--password"});
            ASSERT_TRUE(program->activate());
            pressKeys({"h", "u", "n", "t", "e", "r", "2"});
        } else {
            program = std::make_unique<DesktopProgram>(TEXT_FIELDS_TARGET, QStringList{});
            ASSERT_EQ(program->readLine(), "ready");
            ASSERT_TRUE(program->activate());
            program->write("set password hunter2");
            program->write("focus password");
        }
        pressKeys({"ctrl+a"});

        const FocusedSelection::Lookup lookup = lookupWhen(accessibility, Case::secureField);

        EXPECT_EQ(lookup.result, Case::secureField);
        EXPECT_FALSE(lookup.selection);
    }
}

TEST(AtspiAccessibility, aFrozenTargetIsUnavailableWithinTheTimeout)
{
    struct Row {
        const char *name;
        bool remembersTheFocus;
    };
    const Row rows[] = {
        {"focus remembered from before the target froze", true},
        {"focus searched for in the frozen target", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto accessibility = std::make_unique<AtspiAccessibility>();
        const auto program = openTarget(Target::qtLineEdit, "Hello world");
        selectFrom(6);
        ASSERT_EQ(lookupWhen(*accessibility, Case::found, "world").result, Case::found);
        if (!row.remembersTheFocus)
            accessibility = std::make_unique<AtspiAccessibility>();
        program->freeze();

        const auto start = std::chrono::steady_clock::now();
        const FocusedSelection::Lookup lookup = FocusedSelection::lookup(*accessibility);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        program->thaw();

        EXPECT_EQ(lookup.result, Case::unavailable);
        EXPECT_LT(elapsed, 1500ms);
    }
}

TEST(AtspiAccessibility, focusFollowsTheFieldsAndWindowsOfOneProgram)
{
    AtspiAccessibility accessibility;
    const auto program = openTarget(Target::qtLineEdit, "Hello world");
    program->write("set text Grüße aus Köln");
    program->write("set second Guten Tag");
    selectFrom(6);
    ASSERT_EQ(lookupWhen(accessibility, Case::found, "world").result, Case::found);

    program->write("focus text");
    selectFrom(10);
    EXPECT_EQ(lookupWhen(accessibility, Case::found, "Köln").result, Case::found);

    program->write("focus second");
    ASSERT_TRUE(program->activate("second window"));
    selectFrom(6);
    EXPECT_EQ(lookupWhen(accessibility, Case::found, "Tag").result, Case::found);
}

TEST(AtspiAccessibility, tellsATerminalFromOtherFields)
{
    AtspiAccessibility accessibility;
    const auto program = openTarget(Target::qtLineEdit, "Hello world");
    selectFrom(6);
    ASSERT_EQ(lookupWhen(accessibility, Case::found, "world").result, Case::found);
    EXPECT_FALSE(accessibility.isTerminalFocused());

    program->write("focus terminal");

    EXPECT_TRUE(waitUntil([&] { return accessibility.isTerminalFocused(); }));
}

} // namespace
