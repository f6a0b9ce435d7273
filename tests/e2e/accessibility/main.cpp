#include <QCoreApplication>

#include <gtest/gtest.h>

// Qt's event loop delivers the accessibility events and carries the D-Bus calls.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
