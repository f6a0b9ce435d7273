#include "MacKeyTable.h"

#include "KeyCombo.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

using namespace folimo;

namespace {

TEST(MacKeyTableTest, keysMapToTheKeysymsOfTheirCharactersAndBack)
{
    struct Case {
        qint64 macKeyCode;
        quint32 keySym;
        QString name;
    };
    const Case cases[] = {
        {8, 'c', "C"},
        {9, 'v', "V"},
        {0, 'a', "A"},
        {18, '1', "1"},
        {27, '-', "-"},
        {36, 0xff0d, "Return"},
        {49, ' ', "Space"},
        {96, 0xffc2, "F5"},
        {123, 0xff51, "Left"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MacKeyTable::keySym(c.macKeyCode), c.keySym) << c.macKeyCode;
        EXPECT_EQ(MacKeyTable::macKeyCode(c.keySym), c.macKeyCode) << c.macKeyCode;
        EXPECT_EQ(MacKeyTable::keyName(c.macKeyCode), c.name);
    }
    EXPECT_EQ(MacKeyTable::keySym(10), std::nullopt);
    EXPECT_EQ(MacKeyTable::keyName(10), QString());
    EXPECT_EQ(MacKeyTable::macKeyCode(0xffe3), std::nullopt);
}

TEST(MacKeyTableTest, carbonModifiersMapToXMasksAndFromQtModifiers)
{
    using namespace CarbonModifier;
    struct Case {
        qint64 carbon;
        std::optional<quint16> xMask;
        Qt::KeyboardModifiers qt;
    };
    const Case cases[] = {
        {control | option, 0x4 | 0x8, Qt::ControlModifier | Qt::AltModifier},
        {command | shift, 0x40 | 0x1, Qt::MetaModifier | Qt::ShiftModifier},
        {0, 0, Qt::NoModifier},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MacKeyTable::xModifiers(c.carbon), c.xMask) << c.carbon;
        EXPECT_EQ(MacKeyTable::carbonModifiers(c.qt), c.carbon) << c.carbon;
    }
    EXPECT_EQ(MacKeyTable::xModifiers(control | function), std::nullopt);
    EXPECT_EQ(MacKeyTable::xModifiers(control | 0x1), std::nullopt);
}

} // namespace
