#include "XTestKeyboard.h"

#include "MacKeyTable.h"
#include "X11Connection.h"

#include <xcb/xtest.h>
#define XK_MISCELLANY
#include <X11/keysymdef.h>

namespace folimo {

namespace {

struct HeldModifier {
    uint16_t xMask;
    quint64 flag;
};

// Alt and Super sit on Mod1 and Mod4 in every common keymap.
const HeldModifier heldModifiers[] = {
    {XCB_MOD_MASK_SHIFT, ModifierFlag::shift},
    {XCB_MOD_MASK_CONTROL, ModifierFlag::control},
    {XCB_MOD_MASK_1, ModifierFlag::option},
    {XCB_MOD_MASK_4, ModifierFlag::command},
};

} // namespace

XTestKeyboard::XTestKeyboard(X11Connection &connection, TerminalFocus &terminalFocus)
    : m_connection(connection)
    , m_terminalFocus(terminalFocus)
{
}

// A key missing from the keymap is left out of the stroke, as the stroke is sent
// in any case.
void XTestKeyboard::pressWithCommand(quint16 keyCode)
{
    QList<xcb_keysym_t> modifierKeys = {XK_Control_L};
    if (m_terminalFocus.isTerminalFocused())
        modifierKeys.append(XK_Shift_L);
    QList<xcb_keycode_t> modifierCodes;
    for (xcb_keysym_t keySym : modifierKeys)
        modifierCodes.append(m_connection.keyCodes(keySym).value(0));
    const std::optional<quint32> keySym = MacKeyTable::keySym(keyCode);
    const xcb_keycode_t code = keySym ? m_connection.keyCodes(*keySym).value(0) : 0;

    for (xcb_keycode_t modifier : modifierCodes)
        fakeKey(modifier, true);
    fakeKey(code, true);
    fakeKey(code, false);
    for (auto modifier = modifierCodes.crbegin(); modifier != modifierCodes.crend(); ++modifier)
        fakeKey(*modifier, false);
    m_connection.sync();
}

quint64 XTestKeyboard::modifierFlags()
{
    const uint16_t state = m_connection.modifierState();
    quint64 flags = 0;
    for (const HeldModifier &modifier : heldModifiers) {
        if (state & modifier.xMask)
            flags |= modifier.flag;
    }
    return flags;
}

void XTestKeyboard::fakeKey(quint8 keyCode, bool isPress)
{
    if (keyCode == 0)
        return;
    xcb_test_fake_input(m_connection.handle(), isPress ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keyCode, XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
}

} // namespace folimo
