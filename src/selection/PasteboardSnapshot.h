#pragma once

#include "Pasteboard.h"

namespace folimo {

// Everything a pasteboard held at one moment, to put back later.
class PasteboardSnapshot
{
public:
    explicit PasteboardSnapshot(Pasteboard &pasteboard);

    // Clears the pasteboard and writes the saved items, even when there are none.
    void restore(Pasteboard &pasteboard) const;

    const QList<PasteboardItem> &items() const { return m_items; }

private:
    QList<PasteboardItem> m_items;
};

} // namespace folimo
