#include "ShortcutText.h"

namespace folimo {

namespace {

struct ModifierText {
    qint64 modifier;
    QString glyph;
    QString word;
};

const ModifierText modifierTexts[] = {
    {CarbonModifier::control, QStringLiteral("⌃"), QStringLiteral("Ctrl")},
    {CarbonModifier::option, QStringLiteral("⌥"), QStringLiteral("Alt")},
    {CarbonModifier::shift, QStringLiteral("⇧"), QStringLiteral("Shift")},
    {CarbonModifier::command, QStringLiteral("⌘"), QStringLiteral("Super")},
    {CarbonModifier::function, QStringLiteral("🌐"), QStringLiteral("Fn")},
};

} // namespace

QString shortcutText(const KeyCombo &combo, const QString &keyName, KeyTextStyle style)
{
    QString text;
    for (const ModifierText &modifier : modifierTexts) {
        if ((combo.modifiers & modifier.modifier) == 0)
            continue;
        if (style == KeyTextStyle::glyphs)
            text += modifier.glyph;
        else
            text += modifier.word + u'+';
    }
    return text + keyName;
}

} // namespace folimo
