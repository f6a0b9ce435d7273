#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace folimo {

// One item's contents as written back: each type with its data.
using PasteboardItem = std::map<QString, QByteArray>;

// The system clipboard, shared with every other program.
class Pasteboard
{
public:
    virtual ~Pasteboard() = default;

    // Rises whenever anyone changes the owner or the contents.
    virtual qint64 changeCount() = 0;
    // The types of each item, one list per item, both in the pasteboard's order.
    virtual QList<QStringList> itemTypes() = 0;
    // Nothing when the owner offers the type but gives no data for it.
    virtual std::optional<QByteArray> data(qsizetype item, const QString &type) = 0;
    // The plain-text string; nothing when there is none.
    virtual std::optional<QString> string() = 0;

    virtual void clear() = 0;
    // The setters add to what was written since the last clear.
    virtual void setString(const QString &text) = 0;
    virtual void setData(const QByteArray &data, const QString &type) = 0;
    virtual void writeItems(const QList<PasteboardItem> &items) = 0;
};

} // namespace folimo
