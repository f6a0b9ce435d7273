#include "GlobalShortcuts.h"

namespace folimo {

namespace {

QString keyOf(const ShortcutName &name)
{
    return GlobalShortcuts::keyPrefix + name.name;
}

} // namespace

GlobalShortcuts::GlobalShortcuts(UserDefaults &defaults, GlobalHotKeys &hotKeys, KeyTextStyle textStyle)
    : m_defaults(defaults)
    , m_hotKeys(hotKeys)
    , m_textStyle(textStyle)
{
}

void GlobalShortcuts::addKeyUpAction(const ShortcutName &name, std::function<void()> action)
{
    createOnFirstUse(name);
    m_actions.insert(name.name, std::move(action));
    followStoredShortcut(name);
}

std::optional<KeyCombo> GlobalShortcuts::currentShortcut(const ShortcutName &name)
{
    createOnFirstUse(name);
    const std::optional<QString> stored = m_defaults.stringValue(keyOf(name));
    if (!stored)
        return std::nullopt;
    return KeyCombo::fromStoredForm(*stored);
}

void GlobalShortcuts::setShortcut(const ShortcutName &name, std::optional<KeyCombo> combo)
{
    createOnFirstUse(name);
    // False rather than nothing, so that the default doesn't come back at the next start.
    if (combo)
        m_defaults.setString(keyOf(name), combo->storedForm());
    else
        m_defaults.setBool(keyOf(name), false);
    followStoredShortcut(name);
}

QString GlobalShortcuts::shortcutText(const KeyCombo &combo)
{
    return folimo::shortcutText(combo, m_hotKeys.keyName(combo.keyCode), m_textStyle);
}

std::optional<KeyCombo> GlobalShortcuts::keyCombo(const QKeyEvent &event)
{
    return m_hotKeys.keyCombo(event);
}

GlobalHotKeys::Registration GlobalShortcuts::registration(const ShortcutName &name)
{
    return m_hotKeys.registration(name.name);
}

void GlobalShortcuts::createOnFirstUse(const ShortcutName &name)
{
    if (m_created.contains(name.name))
        return;
    m_created.insert(name.name);
    if (name.defaultShortcut && !m_defaults.contains(keyOf(name)))
        m_defaults.setString(keyOf(name), name.defaultShortcut->storedForm());
}

void GlobalShortcuts::followStoredShortcut(const ShortcutName &name)
{
    const auto action = m_actions.constFind(name.name);
    if (action == m_actions.constEnd())
        return;
    if (const std::optional<KeyCombo> combo = currentShortcut(name))
        m_hotKeys.registerHotKey(name.name, *combo, *action);
    else
        m_hotKeys.unregisterHotKey(name.name);
}

} // namespace folimo
