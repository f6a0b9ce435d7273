#include "MenuBarPanel.h"

#include "CaseText.h"
#include "SymbolImage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace folimo {
namespace {

constexpr int panelWidth = 320;
constexpr int padding = 12;
constexpr int spacing = 10;
constexpr int modeSpacing = 6;
constexpr int minimumLines = 4;
constexpr int maximumLines = 8;
constexpr int captionPixelSize = 11;
constexpr int symbolSize = 16;

QIcon symbolIcon(const QString &name, const QWidget &widget)
{
    return QIcon(symbolImage(name, symbolSize, widget.palette().color(QPalette::ButtonText),
                             widget.devicePixelRatioF()));
}

} // namespace

MenuBarPanel::MenuBarPanel(GlobalShortcuts &shortcuts, AccessibilityTrust &trust, AccessibilityPermission &permission,
                           Pasteboard &pasteboard, std::function<void()> openSettings, QWidget *parent)
    : QWidget(parent)
    , m_shortcuts(shortcuts)
    , m_trust(trust)
    , m_permission(permission)
    , m_pasteboard(pasteboard)
    , m_isAccessibilityGranted(trust.isTrusted())
    , m_textBox(new QPlainTextEdit)
    , m_hint(new QLabel)
    , m_copyButton(new QPushButton)
{
    const std::optional<KeyCombo> combo = shortcuts.currentShortcut(ShortcutName::convertSelection);
    if (combo)
        m_shortcut = shortcuts.shortcutText(*combo);

    setFixedWidth(panelWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(spacing);
    m_textBox->setPlaceholderText(QStringLiteral("Paste text here"));
    m_textBox->setTabChangesFocus(true);
    layout->addWidget(m_textBox);
    m_modeRow = makeModeRow();
    layout->addWidget(m_modeRow);
    layout->addWidget(makeBottomBar(std::move(openSettings)));

    connect(m_textBox, &QPlainTextEdit::textChanged, this, [this] { textChanged(); });
    fitTextBox();
    updateHint();
    updateCopyButton();
}

QWidget *MenuBarPanel::makeModeRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(modeSpacing);
    for (const CaseConversion mode : allCases) {
        auto *button = new QPushButton(symbolText(mode));
        const QKeySequence keys(Qt::CTRL | Qt::Key(Qt::Key_0 + digit(mode)));
        button->setToolTip(labelText(mode) + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText)
                           + QStringLiteral(")"));
        button->setAccessibleName(labelText(mode));
        button->setShortcut(keys);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, [this, mode] { convert(mode); });
        layout->addWidget(button);
    }
    row->setEnabled(false);
    return row;
}

QWidget *MenuBarPanel::makeBottomBar(std::function<void()> openSettings)
{
    auto *bar = new QWidget;
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *gear = new QToolButton;
    gear->setIcon(symbolIcon(QStringLiteral("gearshape"), *this));
    gear->setAutoRaise(true);
    gear->setPopupMode(QToolButton::InstantPopup);
    gear->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    gear->setAccessibleName(QStringLiteral("Settings and Quit"));
    auto *menu = new QMenu(gear);
    QAction *settings = menu->addAction(QStringLiteral("Settings…"));
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    // The shortcut works while the panel is open, not only while the menu is.
    addAction(settings);
    connect(settings, &QAction::triggered, this, [openSettings = std::move(openSettings)] { openSettings(); });
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("Quit Folimo")), &QAction::triggered, qApp, &QApplication::quit);
    gear->setMenu(menu);
    layout->addWidget(gear);

    QFont caption = m_hint->font();
    caption.setPixelSize(captionPixelSize);
    m_hint->setFont(caption);
    m_hint->setForegroundRole(QPalette::PlaceholderText);
    connect(m_hint, &QLabel::linkActivated, this, [this] { m_permission.request(); });
    layout->addWidget(m_hint);
    layout->addStretch();

    connect(m_copyButton, &QPushButton::clicked, this, [this] { copy(); });
    layout->addWidget(m_copyButton);
    return bar;
}

void MenuBarPanel::refreshOnOpen()
{
    m_textBox->setFocus();
    const std::optional<KeyCombo> combo = m_shortcuts.currentShortcut(ShortcutName::convertSelection);
    m_shortcut = combo ? std::optional(m_shortcuts.shortcutText(*combo)) : std::nullopt;
    m_isAccessibilityGranted = m_trust.isTrusted();
    updateHint();
}

void MenuBarPanel::convert(CaseConversion mode)
{
    const QString converted = apply(mode, m_text);
    if (converted != m_text)
        m_textBox->setPlainText(converted);
}

void MenuBarPanel::copy()
{
    m_pasteboard.clear();
    m_pasteboard.setString(m_text);
    m_didCopy = true;
    updateCopyButton();
}

void MenuBarPanel::textChanged()
{
    const QString text = m_textBox->toPlainText();
    if (text == m_text)
        return;
    m_text = text;
    m_didCopy = false;
    m_modeRow->setEnabled(!m_text.isEmpty());
    updateCopyButton();
    fitTextBox();
}

void MenuBarPanel::updateHint()
{
    if (!m_shortcut)
        m_hint->clear();
    else if (m_isAccessibilityGranted)
        m_hint->setText(QStringLiteral("Or press ") + *m_shortcut + QStringLiteral(" in any app"));
    else
        m_hint->setText(QStringLiteral("<a href=\"#\">Set up ") + m_shortcut->toHtmlEscaped()
                        + QStringLiteral("…</a>"));
}

void MenuBarPanel::updateCopyButton()
{
    m_copyButton->setText(m_didCopy ? QStringLiteral("Copied") : QStringLiteral("Copy"));
    m_copyButton->setIcon(symbolIcon(m_didCopy ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"), *this));
    m_copyButton->setEnabled(!m_text.isEmpty());
}

// At least four lines tall, growing with the text up to eight.
void MenuBarPanel::fitTextBox()
{
    const int lines = std::clamp(m_textBox->document()->lineCount(), minimumLines, maximumLines);
    const QMargins margins = m_textBox->contentsMargins();
    const int height = lines * m_textBox->fontMetrics().lineSpacing() + int(2 * m_textBox->document()->documentMargin())
        + margins.top() + margins.bottom();
    m_textBox->setFixedHeight(height);
}

} // namespace folimo
