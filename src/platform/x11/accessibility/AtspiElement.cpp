#include <atspi/atspi.h>

#include "AtspiElement.h"

#include <utility>

namespace folimo {

// Qt counts offsets and insert lengths in UTF-16 units; GTK and the AT-SPI standard count
// offsets in characters, and GTK takes insert lengths in bytes. A wrong unit cuts the text.
enum class AtspiElement::Units { utf16, characters };

struct AtspiElement::Span {
    int start = 0;
    int end = 0;
};

namespace {

// Clears the error, answering whether there was one.
bool failed(GError *&error)
{
    if (!error)
        return false;
    g_clear_error(&error);
    return true;
}

qsizetype utf16Length(const QString &text, qsizetype characters)
{
    qsizetype position = 0;
    for (; characters > 0 && position < text.size(); --characters)
        position += text.at(position).isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
    return position;
}

int characterCount(const QString &text, qsizetype utf16Units)
{
    int count = 0;
    for (qsizetype position = 0; position < utf16Units && position < text.size(); ++count)
        position += text.at(position).isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
    return count;
}

} // namespace

AtspiElement::AtspiElement(GObjectPtr<AtspiAccessible> accessible)
    : m_accessible(std::move(accessible))
{
}

bool AtspiElement::isSecureTextField()
{
    return hasRole(ATSPI_ROLE_PASSWORD_TEXT);
}

bool AtspiElement::isTerminal()
{
    return hasRole(ATSPI_ROLE_TERMINAL);
}

bool AtspiElement::hasRole(int role)
{
    GError *error = nullptr;
    const AtspiRole actual = atspi_accessible_get_role(m_accessible.get(), &error);
    return !failed(error) && actual == role;
}

// Qt edits a read-only field through AT-SPI as if the person could, and reports it both
// editable and read-only: the state decides, not the toolkit.
bool AtspiElement::isEditable()
{
    GObjectPtr<AtspiStateSet> states(atspi_accessible_get_state_set(m_accessible.get()));
    return states && atspi_state_set_contains(states.get(), ATSPI_STATE_EDITABLE)
        && !atspi_state_set_contains(states.get(), ATSPI_STATE_READ_ONLY);
}

std::optional<QString> AtspiElement::selectedText()
{
    const std::optional<Span> span = selection();
    if (!span)
        return std::nullopt;
    if (span->start == span->end)
        return QString();
    return text(span->start, span->end);
}

std::optional<TextRange> AtspiElement::selectedRange()
{
    const std::optional<Span> span = selection();
    if (!span)
        return std::nullopt;
    if (units() == Units::utf16)
        return TextRange{span->start, span->end - span->start};
    const std::optional<QString> upToEnd = text(0, span->end);
    if (!upToEnd)
        return std::nullopt;
    const qsizetype location = utf16Length(*upToEnd, span->start);
    return TextRange{location, upToEnd->size() - location};
}

bool AtspiElement::setSelectedText(const QString &text)
{
    if (!isEditable())
        return false;
    const std::optional<Span> span = selection();
    GObjectPtr<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(m_accessible.get()));
    if (!span || !editable)
        return false;
    GError *error = nullptr;
    if (span->end > span->start) {
        const bool deleted = atspi_editable_text_delete_text(editable.get(), span->start, span->end, &error);
        if (failed(error) || !deleted)
            return false;
    }
    const QByteArray utf8 = text.toUtf8();
    const int length = units() == Units::utf16 ? int(text.size()) : int(utf8.size());
    const bool inserted = atspi_editable_text_insert_text(editable.get(), span->start, utf8.constData(), length, &error);
    return !failed(error) && inserted;
}

void AtspiElement::setSelectedRange(TextRange range)
{
    GObjectPtr<AtspiText> textInterface(atspi_accessible_get_text_iface(m_accessible.get()));
    if (!textInterface)
        return;
    Span span{int(range.location), int(range.location + range.length)};
    if (units() == Units::characters) {
        // No character holds fewer UTF-16 units than one, so this many characters reach the end.
        const std::optional<QString> upToEnd = text(0, span.end);
        if (!upToEnd)
            return;
        span = {characterCount(*upToEnd, range.location), characterCount(*upToEnd, range.location + range.length)};
    }
    GError *error = nullptr;
    if (atspi_text_set_selection(textInterface.get(), 0, span.start, span.end, &error) && !failed(error))
        return;
    g_clear_error(&error);
    // After an edit GTK has no selection left to set: add one instead.
    atspi_text_add_selection(textInterface.get(), span.start, span.end, &error);
    g_clear_error(&error);
}

std::optional<AtspiElement::Span> AtspiElement::selection()
{
    GObjectPtr<AtspiText> textInterface(atspi_accessible_get_text_iface(m_accessible.get()));
    if (!textInterface)
        return std::nullopt;
    GError *error = nullptr;
    const int count = atspi_text_get_n_selections(textInterface.get(), &error);
    if (failed(error) || count < 0)
        return std::nullopt;
    if (count == 0) {
        const int caret = atspi_text_get_caret_offset(textInterface.get(), &error);
        if (failed(error) || caret < 0)
            return std::nullopt;
        return Span{caret, caret};
    }
    AtspiRange *range = atspi_text_get_selection(textInterface.get(), 0, &error);
    if (failed(error) || !range)
        return std::nullopt;
    const Span span{std::min(range->start_offset, range->end_offset), std::max(range->start_offset, range->end_offset)};
    g_free(range);
    return span;
}

std::optional<QString> AtspiElement::text(int start, int end)
{
    GObjectPtr<AtspiText> textInterface(atspi_accessible_get_text_iface(m_accessible.get()));
    if (!textInterface)
        return std::nullopt;
    GError *error = nullptr;
    gchar *utf8 = atspi_text_get_text(textInterface.get(), start, end, &error);
    if (failed(error) || !utf8)
        return std::nullopt;
    const QString result = QString::fromUtf8(utf8);
    g_free(utf8);
    return result;
}

AtspiElement::Units AtspiElement::units()
{
    if (m_units)
        return *m_units;
    GError *error = nullptr;
    GObjectPtr<AtspiAccessible> application(atspi_accessible_get_application(m_accessible.get(), &error));
    if (failed(error) || !application)
        return Units::characters;
    gchar *toolkit = atspi_accessible_get_toolkit_name(application.get(), &error);
    if (failed(error) || !toolkit)
        return Units::characters;
    m_units = g_ascii_strcasecmp(toolkit, "Qt") == 0 ? Units::utf16 : Units::characters;
    g_free(toolkit);
    return *m_units;
}

} // namespace folimo
