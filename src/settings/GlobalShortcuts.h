#pragma once

#include "GlobalHotKeys.h"
#include "ShortcutName.h"
#include "ShortcutText.h"
#include "UserDefaults.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace folimo {

// Named global shortcuts kept in the preferences, each under keyPrefix + its name,
// and grabbed system-wide while an action is attached. Main thread only.
class GlobalShortcuts
{
public:
    static inline const QString keyPrefix = QStringLiteral("GlobalShortcut_");

    GlobalShortcuts(UserDefaults &defaults, GlobalHotKeys &hotKeys, KeyTextStyle textStyle);

    // The action runs on every release of the shortcut's combination, whichever it is by then.
    void addKeyUpAction(const ShortcutName &name, std::function<void()> action);
    // The stored combination; nothing when it is cleared or not in the stored form.
    std::optional<KeyCombo> currentShortcut(const ShortcutName &name);
    // Records a combination, or clears the shortcut with nothing; the grab follows at once.
    void setShortcut(const ShortcutName &name, std::optional<KeyCombo> combo);
    QString shortcutText(const KeyCombo &combo);
    // The combination a key press in a recorder stands for.
    std::optional<KeyCombo> keyCombo(const QKeyEvent &event);
    // Whether the system lets the stored combination act, for the person to see.
    GlobalHotKeys::Registration registration(const ShortcutName &name);

private:
    void createOnFirstUse(const ShortcutName &name);
    void followStoredShortcut(const ShortcutName &name);

    UserDefaults &m_defaults;
    GlobalHotKeys &m_hotKeys;
    KeyTextStyle m_textStyle;
    QSet<QString> m_created;
    QHash<QString, std::function<void()>> m_actions;
};

} // namespace folimo
