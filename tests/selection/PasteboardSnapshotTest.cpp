#include "PasteboardSnapshot.h"

#include "MemoryPasteboard.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

using namespace folimo;

namespace {

using Item = MemoryPasteboard::Item;

TEST(PasteboardSnapshot, savesReadableTypesOfEveryItemInOrderAndRestoresThemAnyNumberOfTimes)
{
    struct Row {
        const char *name;
        QList<Item> held;
        QList<PasteboardItem> saved;
    };
    const Row rows[] = {
        {"an empty pasteboard", {}, {}},
        {"text and html",
         {{{"text/plain", "Hi"}, {"text/html", "<b>Hi</b>"}}},
         {{{"text/html", "<b>Hi</b>"}, {"text/plain", "Hi"}}}},
        {"a type without data is left out, the others kept",
         {{{"text/plain", "Hi"}, {"image/png", std::nullopt}}},
         {{{"text/plain", "Hi"}}}},
        {"several items keep their order",
         {{{"text/uri-list", "file:///b"}}, {{"text/uri-list", "file:///a"}}, {{"text/uri-list", "file:///c"}}},
         {{{"text/uri-list", "file:///b"}}, {{"text/uri-list", "file:///a"}}, {{"text/uri-list", "file:///c"}}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        MemoryPasteboard pasteboard;
        pasteboard.copyFromOtherProgram(row.held);
        const PasteboardSnapshot snapshot(pasteboard);
        EXPECT_EQ(snapshot.items(), row.saved);

        // Restoring twice shows the snapshot is left as it was; each restore
        // clears first, so the count moves even when nothing else changed.
        pasteboard.copyFromOtherProgram({{{"text/plain", "meanwhile"}}});
        for (int restore = 0; restore < 2; ++restore) {
            const qint64 countBefore = pasteboard.changeCount();
            snapshot.restore(pasteboard);
            EXPECT_GT(pasteboard.changeCount(), countBefore);
            EXPECT_EQ(pasteboard.contents(), row.saved);
        }
    }
}

} // namespace
