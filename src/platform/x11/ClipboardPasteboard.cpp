#include "ClipboardPasteboard.h"

#include "ClipboardOwnerProbe.h"

#include <QClipboard>
#include <QMimeData>

namespace folimo {

namespace {

const QString plainTextType = QStringLiteral("text/plain");
const QString transientType = QStringLiteral("org.nspasteboard.TransientType");
// KDE's clipboard manager, and those that follow it, keep no history of such contents.
const QString passwordManagerHintType = QStringLiteral("x-kde-passwordManagerHint");
const QByteArray secretHint = QByteArrayLiteral("secret");

// Targets that describe the selection rather than hold its contents, and Qt's own
// image alias, which would make Qt offer conversions the owner never offered.
bool isPseudoType(const QString &type)
{
    static const QStringList pseudoTypes = {
        QStringLiteral("TARGETS"),          QStringLiteral("MULTIPLE"),
        QStringLiteral("TIMESTAMP"),        QStringLiteral("SAVE_TARGETS"),
        QStringLiteral("DELETE"),           QStringLiteral("INSERT_SELECTION"),
        QStringLiteral("INSERT_PROPERTY"),  QStringLiteral("application/x-qt-image"),
    };
    return pseudoTypes.contains(type);
}

} // namespace

ClipboardPasteboard::ClipboardPasteboard(QClipboard &clipboard, ClipboardOwnerProbe &probe)
    : m_clipboard(clipboard), m_probe(probe)
{
    m_changed = QObject::connect(&clipboard, &QClipboard::changed, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            ++m_changeCount;
    });
}

ClipboardPasteboard::~ClipboardPasteboard()
{
    QObject::disconnect(m_changed);
}

QList<QStringList> ClipboardPasteboard::itemTypes()
{
    const QMimeData *contents = readableContents();
    const QStringList types = contents ? offeredTypes(*contents) : QStringList();
    if (types.isEmpty())
        return {};
    return {types};
}

std::optional<QByteArray> ClipboardPasteboard::data(qsizetype item, const QString &type)
{
    const QMimeData *contents = item == 0 ? readableContents() : nullptr;
    // Qt reads a refused conversion as empty data, so an offered type always has data.
    if (!contents || !offeredTypes(*contents).contains(type))
        return std::nullopt;
    return contents->data(type);
}

std::optional<QString> ClipboardPasteboard::string()
{
    const QMimeData *contents = readableContents();
    if (!contents || !contents->hasText())
        return std::nullopt;
    return contents->text();
}

void ClipboardPasteboard::clear()
{
    m_written.clear();
    m_clipboard.clear(QClipboard::Clipboard);
}

void ClipboardPasteboard::setString(const QString &text)
{
    m_written.insert_or_assign(plainTextType, text.toUtf8());
    publish();
}

void ClipboardPasteboard::setData(const QByteArray &data, const QString &type)
{
    m_written.insert_or_assign(type, data);
    if (type == transientType)
        m_written.insert_or_assign(passwordManagerHintType, secretHint);
    publish();
}

void ClipboardPasteboard::writeItems(const QList<PasteboardItem> &items)
{
    // The CLIPBOARD holds one item; a type of a later item doesn't replace an earlier one's.
    for (const PasteboardItem &item : items)
        m_written.insert(item.begin(), item.end());
    publish();
}

// Qt hands over Folimo's own contents without asking; another owner must answer first.
const QMimeData *ClipboardPasteboard::readableContents()
{
    if (!m_clipboard.ownsClipboard() && !m_probe.ownerAnswers())
        return nullptr;
    return m_clipboard.mimeData(QClipboard::Clipboard);
}

QStringList ClipboardPasteboard::offeredTypes(const QMimeData &contents)
{
    QStringList types = contents.formats();
    types.removeIf(isPseudoType);
    types.removeDuplicates();
    return types;
}

void ClipboardPasteboard::publish()
{
    // An empty offer would only claim the cleared clipboard.
    if (m_written.empty())
        return;
    auto *contents = new QMimeData;
    for (const auto &[type, data] : m_written)
        contents->setData(type, data);
    m_clipboard.setMimeData(contents, QClipboard::Clipboard);
}

} // namespace folimo
