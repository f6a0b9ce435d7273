#include "PasteboardSnapshot.h"

namespace folimo {

PasteboardSnapshot::PasteboardSnapshot(Pasteboard &pasteboard)
{
    const QList<QStringList> itemTypes = pasteboard.itemTypes();
    for (qsizetype index = 0; index < itemTypes.size(); ++index) {
        PasteboardItem item;
        for (const QString &type : itemTypes[index]) {
            if (auto data = pasteboard.data(index, type))
                item.insert_or_assign(type, std::move(*data));
            else
                item.erase(type);
        }
        m_items.append(std::move(item));
    }
}

void PasteboardSnapshot::restore(Pasteboard &pasteboard) const
{
    pasteboard.clear();
    pasteboard.writeItems(m_items);
}

} // namespace folimo
