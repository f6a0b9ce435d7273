#include "WindowClassTerminalFocus.h"

#include <gtest/gtest.h>

using namespace folimo;

namespace {

TEST(WindowClassTerminalFocusTest, terminalsAreKnownByInstanceOrClassName)
{
    struct Case {
        QByteArray windowClass;
        bool isTerminal;
    };
    const Case cases[] = {
        {QByteArray("xterm\0XTerm\0", 12), true},
        {QByteArray("gnome-terminal-server\0Gnome-terminal\0", 38), true},
        {QByteArray("konsole\0konsole\0", 16), true},
        {QByteArray("Alacritty\0Alacritty\0", 20), true},
        {QByteArray("st-256color\0st-256color\0", 24), true},
        {QByteArray("wish\0Tk\0", 8), false},
        {QByteArray("gedit\0Gedit\0", 12), false},
        {QByteArray("xtermish\0Xtermish\0", 18), false},
        {QByteArray(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WindowClassTerminalFocus::isTerminalClass(c.windowClass), c.isTerminal) << c.windowClass.data();
}

} // namespace
