#pragma once

#include "Pasteboard.h"

#include <QMetaObject>

class QMimeData;

class QClipboard;

namespace folimo {

class ClipboardOwnerProbe;

// The X11 CLIPBOARD selection through QClipboard: one item whose types are the
// MIME types the owner offers. An owner that does not answer reads as an empty
// clipboard within the probe's bound.
class ClipboardPasteboard final : public Pasteboard
{
public:
    ClipboardPasteboard(QClipboard &clipboard, ClipboardOwnerProbe &probe);
    ~ClipboardPasteboard() override;
    ClipboardPasteboard(const ClipboardPasteboard &) = delete;
    ClipboardPasteboard &operator=(const ClipboardPasteboard &) = delete;

    qint64 changeCount() override { return m_changeCount; }
    QList<QStringList> itemTypes() override;
    std::optional<QByteArray> data(qsizetype item, const QString &type) override;
    std::optional<QString> string() override;
    void clear() override;
    void setString(const QString &text) override;
    void setData(const QByteArray &data, const QString &type) override;
    void writeItems(const QList<PasteboardItem> &items) override;

private:
    const QMimeData *readableContents();
    static QStringList offeredTypes(const QMimeData &contents);
    void publish();

    QClipboard &m_clipboard;
    ClipboardOwnerProbe &m_probe;
    // X11 has no change count: QClipboard reports every change of owner or content once.
    qint64 m_changeCount = 0;
    QMetaObject::Connection m_changed;
    // What was written since the last clear; every write offers all of it anew.
    PasteboardItem m_written;
};

} // namespace folimo
