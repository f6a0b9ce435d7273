#include "MemoryPasteboard.h"

namespace folimo {

QList<QStringList> MemoryPasteboard::itemTypes()
{
    QList<QStringList> types;
    for (const Item &item : m_items) {
        QStringList itemTypes;
        for (const Entry &entry : item)
            itemTypes.append(entry.type);
        types.append(itemTypes);
    }
    return types;
}

std::optional<QByteArray> MemoryPasteboard::data(qsizetype item, const QString &type)
{
    if (item < 0 || item >= m_items.size())
        return std::nullopt;
    for (const Entry &entry : m_items[item]) {
        if (entry.type == type)
            return entry.data;
    }
    return std::nullopt;
}

std::optional<QString> MemoryPasteboard::string()
{
    for (qsizetype item = 0; item < m_items.size(); ++item) {
        if (const auto text = data(item, plainTextType))
            return QString::fromUtf8(*text);
    }
    return std::nullopt;
}

void MemoryPasteboard::clear()
{
    m_items.clear();
    ++m_changeCount;
}

void MemoryPasteboard::setString(const QString &text)
{
    addToFirstItem({plainTextType, text.toUtf8()});
}

void MemoryPasteboard::setData(const QByteArray &data, const QString &type)
{
    addToFirstItem({type, data});
}

void MemoryPasteboard::writeItems(const QList<PasteboardItem> &items)
{
    for (const PasteboardItem &item : items) {
        Item written;
        for (const auto &[type, data] : item)
            written.append({type, data});
        m_items.append(written);
    }
    ++m_changeCount;
}

void MemoryPasteboard::copyFromOtherProgram(const QList<Item> &items)
{
    m_items = items;
    ++m_changeCount;
}

QList<PasteboardItem> MemoryPasteboard::contentsOf(const QList<Item> &items)
{
    QList<PasteboardItem> contents;
    for (const Item &item : items) {
        PasteboardItem readable;
        for (const Entry &entry : item) {
            if (entry.data)
                readable.insert_or_assign(entry.type, *entry.data);
        }
        contents.append(readable);
    }
    return contents;
}

void MemoryPasteboard::addToFirstItem(Entry entry)
{
    if (m_items.isEmpty())
        m_items.append(Item());
    m_items.first().append(std::move(entry));
    ++m_changeCount;
}

} // namespace folimo
