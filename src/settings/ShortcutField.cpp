#include "ShortcutField.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace folimo {

namespace {

// Shift alone would take a capital letter from every program.
constexpr qint64 requiredModifiers = CarbonModifier::control | CarbonModifier::option | CarbonModifier::command;

QString noticeFor(GlobalHotKeys::Registration registration, const QString &shortcut)
{
    switch (registration) {
    case GlobalHotKeys::Registration::heldByAnotherProgram:
        return QStringLiteral("Another program uses %1").arg(shortcut);
    case GlobalHotKeys::Registration::unavailable:
        return QStringLiteral("%1 can't be used on this keyboard").arg(shortcut);
    case GlobalHotKeys::Registration::unregistered:
    case GlobalHotKeys::Registration::registered:
        break;
    }
    return {};
}

} // namespace

ShortcutField::ShortcutField(GlobalShortcuts &shortcuts, const ShortcutName &name, QWidget *parent)
    : QWidget(parent)
    , m_shortcuts(shortcuts)
    , m_name(name)
    , m_field(new QPushButton)
    , m_clearButton(new QToolButton)
    , m_notice(new QLabel)
{
    setFocusPolicy(Qt::StrongFocus);
    // The keys belong to this widget while it records, not to the button.
    m_field->setFocusPolicy(Qt::NoFocus);
    m_field->setMinimumWidth(140);
    m_clearButton->setFocusPolicy(Qt::NoFocus);
    m_clearButton->setText(QStringLiteral("×"));
    m_clearButton->setToolTip(QStringLiteral("Clear"));
    m_notice->setWordWrap(true);
    m_notice->setStyleSheet(QStringLiteral("color: #c0392b"));

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_field, 1);
    row->addWidget(m_clearButton);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    column->addWidget(m_notice);

    connect(m_field, &QPushButton::clicked, this, [this] { m_isRecording ? stopRecording() : startRecording(); });
    connect(m_clearButton, &QToolButton::clicked, this, [this] { record(std::nullopt); });
    refresh();
}

void ShortcutField::keyPressEvent(QKeyEvent *event)
{
    if (!m_isRecording) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        stopRecording();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)) {
        record(std::nullopt);
        return;
    }
    const std::optional<KeyCombo> combo = m_shortcuts.keyCombo(*event);
    if (!combo)
        return;
    if ((combo->modifiers & requiredModifiers) == 0) {
        m_refusal = QStringLiteral("Use Ctrl, Alt or Super with the key");
        refresh();
        return;
    }
    record(combo);
}

void ShortcutField::focusOutEvent(QFocusEvent *event)
{
    stopRecording();
    QWidget::focusOutEvent(event);
}

void ShortcutField::startRecording()
{
    m_isRecording = true;
    setFocus(Qt::OtherFocusReason);
    refresh();
}

void ShortcutField::stopRecording()
{
    m_isRecording = false;
    m_refusal.clear();
    refresh();
}

void ShortcutField::record(std::optional<KeyCombo> combo)
{
    m_shortcuts.setShortcut(m_name, combo);
    stopRecording();
}

// Built from the stored shortcut each time, never kept.
void ShortcutField::refresh()
{
    const std::optional<KeyCombo> current = m_shortcuts.currentShortcut(m_name);
    const QString shortcut = current ? m_shortcuts.shortcutText(*current) : QString();
    if (m_isRecording)
        m_field->setText(QStringLiteral("Type Shortcut"));
    else
        m_field->setText(current ? shortcut : QStringLiteral("Record Shortcut"));
    m_clearButton->setVisible(current.has_value());
    const QString notice =
        m_isRecording ? m_refusal : noticeFor(m_shortcuts.registration(m_name), shortcut);
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
}

} // namespace folimo
