#include "AccessibilityPermission.h"

#include "MemoryUserDefaults.h"
#include "RecordingAccessibilityTrust.h"
#include "RecordingSystemSettings.h"

#include <gtest/gtest.h>

using namespace folimo;

namespace {

const QString didPromptKey = "didPromptForAccessibility";

TEST(AccessibilityPermission, promptsOnceThenOpensTheSettingsPage)
{
    struct Row {
        const char *name;
        QVariant stored;
        bool prompts;
    };
    const Row rows[] = {
        {"never asked", QVariant(), true},
        {"stored false", false, true},
        {"asked before, even if trust was withdrawn since", true, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        MemoryUserDefaults defaults;
        if (row.stored.isValid())
            defaults.values.insert(didPromptKey, row.stored);
        RecordingAccessibilityTrust trust;
        RecordingSystemSettings settings;

        AccessibilityPermission(defaults, trust, settings).request();

        EXPECT_EQ(trust.promptCount, row.prompts ? 1 : 0);
        EXPECT_EQ(settings.accessibilityPageOpenCount, row.prompts ? 0 : 1);
        EXPECT_TRUE(defaults.boolValue(didPromptKey));
    }
}

TEST(AccessibilityPermission, theFlagIsStoredBeforeThePromptSoARequestDuringItOpensTheSettings)
{
    MemoryUserDefaults defaults;
    RecordingAccessibilityTrust trust;
    RecordingSystemSettings settings;
    AccessibilityPermission permission(defaults, trust, settings);
    trust.onPrompt = [&] { permission.request(); };

    permission.request();

    EXPECT_EQ(trust.promptCount, 1);
    EXPECT_EQ(settings.accessibilityPageOpenCount, 1);
}

} // namespace
