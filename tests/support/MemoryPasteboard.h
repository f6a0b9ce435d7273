#pragma once

#include "Pasteboard.h"

namespace folimo {

// A pasteboard in memory whose change count rises on every write, as on X11.
class MemoryPasteboard final : public Pasteboard
{
public:
    // One type as an item offers it; data is absent when the owner offers the type
    // but never delivers it.
    struct Entry {
        QString type;
        std::optional<QByteArray> data;
    };
    using Item = QList<Entry>;

    static inline const QString plainTextType = QStringLiteral("text/plain");

    qint64 changeCount() override { return m_changeCount; }
    QList<QStringList> itemTypes() override;
    std::optional<QByteArray> data(qsizetype item, const QString &type) override;
    std::optional<QString> string() override;
    void clear() override;
    void setString(const QString &text) override;
    void setData(const QByteArray &data, const QString &type) override;
    void writeItems(const QList<PasteboardItem> &items) override;

    // Another program takes the pasteboard over.
    void copyFromOtherProgram(const QList<Item> &items);
    // What reading each type would give; types without data left out.
    QList<PasteboardItem> contents() const { return contentsOf(m_items); }
    static QList<PasteboardItem> contentsOf(const QList<Item> &items);

private:
    void addToFirstItem(Entry entry);

    QList<Item> m_items;
    qint64 m_changeCount = 0;
};

} // namespace folimo
