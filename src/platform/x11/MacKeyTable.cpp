#include "MacKeyTable.h"

#include "KeyCombo.h"

#include <xcb/xproto.h>
#define XK_MISCELLANY
#define XK_LATIN1
#include <X11/keysymdef.h>

#include <QChar>

namespace folimo::MacKeyTable {

namespace {

struct Key {
    qint64 macKeyCode;
    quint32 keySym;
    // Empty for keys named by their character.
    const char *name = "";
};

// Key codes of Carbon's Events.h (kVK_ANSI_A = 0 and onwards).
const Key keys[] = {
    {0, XK_a}, {1, XK_s}, {2, XK_d}, {3, XK_f}, {4, XK_h}, {5, XK_g}, {6, XK_z}, {7, XK_x},
    {8, XK_c}, {9, XK_v}, {11, XK_b}, {12, XK_q}, {13, XK_w}, {14, XK_e}, {15, XK_r},
    {16, XK_y}, {17, XK_t}, {18, XK_1}, {19, XK_2}, {20, XK_3}, {21, XK_4}, {22, XK_6},
    {23, XK_5}, {24, XK_equal}, {25, XK_9}, {26, XK_7}, {27, XK_minus}, {28, XK_8},
    {29, XK_0}, {30, XK_bracketright}, {31, XK_o}, {32, XK_u}, {33, XK_bracketleft},
    {34, XK_i}, {35, XK_p}, {36, XK_Return, "Return"}, {37, XK_l}, {38, XK_j},
    {39, XK_apostrophe}, {40, XK_k}, {41, XK_semicolon}, {42, XK_backslash}, {43, XK_comma},
    {44, XK_slash}, {45, XK_n}, {46, XK_m}, {47, XK_period}, {48, XK_Tab, "Tab"},
    {49, XK_space, "Space"}, {50, XK_grave}, {51, XK_BackSpace, "Backspace"},
    {53, XK_Escape, "Esc"}, {64, XK_F17, "F17"}, {65, XK_KP_Decimal, "Num+."},
    {67, XK_KP_Multiply, "Num+*"}, {69, XK_KP_Add, "Num++"}, {75, XK_KP_Divide, "Num+/"},
    {76, XK_KP_Enter, "Enter"}, {78, XK_KP_Subtract, "Num+-"}, {79, XK_F18, "F18"},
    {80, XK_F19, "F19"}, {81, XK_KP_Equal, "Num+="}, {82, XK_KP_0, "Num+0"},
    {83, XK_KP_1, "Num+1"}, {84, XK_KP_2, "Num+2"}, {85, XK_KP_3, "Num+3"},
    {86, XK_KP_4, "Num+4"}, {87, XK_KP_5, "Num+5"}, {88, XK_KP_6, "Num+6"},
    {89, XK_KP_7, "Num+7"}, {90, XK_F20, "F20"}, {91, XK_KP_8, "Num+8"},
    {92, XK_KP_9, "Num+9"}, {96, XK_F5, "F5"}, {97, XK_F6, "F6"}, {98, XK_F7, "F7"},
    {99, XK_F3, "F3"}, {100, XK_F8, "F8"}, {101, XK_F9, "F9"}, {103, XK_F11, "F11"},
    {105, XK_F13, "F13"}, {106, XK_F16, "F16"}, {107, XK_F14, "F14"}, {109, XK_F10, "F10"},
    {111, XK_F12, "F12"}, {113, XK_F15, "F15"}, {114, XK_Insert, "Insert"},
    {115, XK_Home, "Home"}, {116, XK_Page_Up, "Page Up"}, {117, XK_Delete, "Delete"},
    {118, XK_F4, "F4"}, {119, XK_End, "End"}, {120, XK_F2, "F2"}, {121, XK_Page_Down, "Page Down"},
    {122, XK_F1, "F1"}, {123, XK_Left, "Left"}, {124, XK_Right, "Right"}, {125, XK_Down, "Down"},
    {126, XK_Up, "Up"},
};

struct Modifier {
    qint64 carbon;
    quint16 x;
    Qt::KeyboardModifier qt;
};

// Option is Alt and Command is Super, as keyboards label them here.
const Modifier modifiers[] = {
    {CarbonModifier::control, XCB_MOD_MASK_CONTROL, Qt::ControlModifier},
    {CarbonModifier::option, XCB_MOD_MASK_1, Qt::AltModifier},
    {CarbonModifier::shift, XCB_MOD_MASK_SHIFT, Qt::ShiftModifier},
    {CarbonModifier::command, XCB_MOD_MASK_4, Qt::MetaModifier},
};

const Key *findByCode(qint64 macKeyCode)
{
    for (const Key &key : keys) {
        if (key.macKeyCode == macKeyCode)
            return &key;
    }
    return nullptr;
}

} // namespace

std::optional<quint32> keySym(qint64 macKeyCode)
{
    const Key *key = findByCode(macKeyCode);
    if (!key)
        return std::nullopt;
    return key->keySym;
}

std::optional<qint64> macKeyCode(quint32 keySym)
{
    for (const Key &key : keys) {
        if (key.keySym == keySym)
            return key.macKeyCode;
    }
    return std::nullopt;
}

QString keyName(qint64 macKeyCode)
{
    const Key *key = findByCode(macKeyCode);
    if (!key)
        return {};
    if (*key->name)
        return QString::fromLatin1(key->name);
    return QChar(char16_t(key->keySym)).toUpper();
}

std::optional<quint16> xModifiers(qint64 carbonModifiers)
{
    quint16 mask = 0;
    qint64 unmapped = carbonModifiers;
    for (const Modifier &modifier : modifiers) {
        if (carbonModifiers & modifier.carbon) {
            mask |= modifier.x;
            unmapped &= ~modifier.carbon;
        }
    }
    if (unmapped != 0)
        return std::nullopt;
    return mask;
}

qint64 carbonModifiers(Qt::KeyboardModifiers qtModifiers)
{
    qint64 mask = 0;
    for (const Modifier &modifier : modifiers) {
        if (qtModifiers & modifier.qt)
            mask |= modifier.carbon;
    }
    return mask;
}

} // namespace folimo::MacKeyTable
