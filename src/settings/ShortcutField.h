#pragma once

#include "GlobalShortcuts.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace folimo {

// Shows a global shortcut and records a new one: click, then type the combination;
// Escape cancels, Backspace or the clear button clears. Every change is stored and
// grabbed at once, and a combination that can't act is reported under the field.
class ShortcutField final : public QWidget
{
public:
    ShortcutField(GlobalShortcuts &shortcuts, const ShortcutName &name, QWidget *parent = nullptr);

    bool isRecording() const { return m_isRecording; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void startRecording();
    void stopRecording();
    void record(std::optional<KeyCombo> combo);
    void refresh();

    GlobalShortcuts &m_shortcuts;
    ShortcutName m_name;
    bool m_isRecording = false;
    QString m_refusal;
    QPushButton *m_field;
    QToolButton *m_clearButton;
    QLabel *m_notice;
};

} // namespace folimo
