#pragma once

#include "GlobalHotKeys.h"

#include <QList>

#include <map>

namespace folimo {

class X11Connection;

// Passive key grabs on the root window, one per key that produces the combination's
// character, each also with Caps Lock and Num Lock on. The action follows the
// release of the key, once however long it is held; the grabs follow the keymap.
class X11HotKeys final : public GlobalHotKeys
{
public:
    explicit X11HotKeys(X11Connection &connection);
    ~X11HotKeys() override;
    X11HotKeys(const X11HotKeys &) = delete;
    X11HotKeys &operator=(const X11HotKeys &) = delete;

    void registerHotKey(const QString &id, const KeyCombo &combo, std::function<void()> onKeyUp) override;
    void unregisterHotKey(const QString &id) override;
    Registration registration(const QString &id) override;
    QString keyName(qint64 keyCode) override;
    std::optional<KeyCombo> keyCombo(const QKeyEvent &event) override;

private:
    struct Grab {
        quint8 keyCode;
        quint16 modifiers;
    };
    struct HotKey {
        KeyCombo combo;
        std::function<void()> onKeyUp;
        Registration registration = Registration::unregistered;
        QList<Grab> grabs;
        bool isPressed = false;
    };

    void grab(HotKey &hotKey);
    void ungrab(HotKey &hotKey);
    void regrabAll();
    void handleKey(quint8 type, quint8 keyCode, quint16 state);

    X11Connection &m_connection;
    std::map<QString, HotKey> m_hotKeys;
};

} // namespace folimo
