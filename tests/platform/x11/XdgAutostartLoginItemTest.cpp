#include "XdgAutostartLoginItem.h"

#include "QtPrinting.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace folimo;
using Status = LoginItem::Status;

namespace {

// A program file that leaves a mark when it runs.
QString makeProgram(const QString &folder, const QString &markPath)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath("folimo");
    QFile program(path);
    program.open(QIODevice::WriteOnly);
    program.write("#!/bin/sh\ntouch \"$FOLIMO_MARK\"\n");
    program.close();
    program.setPermissions(program.permissions() | QFile::ExeOwner);
    qputenv("FOLIMO_MARK", markPath.toLocal8Bit());
    return path;
}

bool waitForFile(const QString &path)
{
    const QDeadlineTimer deadline(10000);
    while (!QFile::exists(path) && !deadline.hasExpired())
        QThread::msleep(20);
    return QFile::exists(path);
}

TEST(XdgAutostartLoginItemTest, theEntryStartsTheProgramWhateverItsPathHolds)
{
    const QString folderNames[] = {
        "plain",
        "with space",
        R"(quotes " and ' and `ticks`)",
        R"(dollar $HOME and back\slash \\ twice)",
        "ünïcödé; & | > * ? # ( ) ~ 'x'",
    };
    for (const QString &folderName : folderNames) {
        QTemporaryDir home;
        const QString mark = home.filePath("ran");
        XdgAutostartLoginItem item(home.filePath("autostart"), makeProgram(home.filePath(folderName), mark));
        EXPECT_EQ(item.status(), Status::notRegistered);
        ASSERT_EQ(item.registerItem(), std::nullopt);
        EXPECT_EQ(item.status(), Status::enabled);
        QProcess::execute("gio", {"launch", item.entryPath()});
        EXPECT_TRUE(waitForFile(mark)) << folderName.toStdString();
        EXPECT_EQ(item.unregisterItem(), std::nullopt);
        EXPECT_EQ(item.status(), Status::notRegistered);
        EXPECT_FALSE(QFile::exists(item.entryPath()));
    }
}

TEST(XdgAutostartLoginItemTest, anEntrySwitchedOffByTheDesktopIsNotRegistered)
{
    struct Case {
        const char *extraLine;
        Status status;
    };
    const Case cases[] = {
        {"", Status::enabled},
        {"Hidden=true\n", Status::notRegistered},
        {"Hidden=false\n", Status::enabled},
        {"X-GNOME-Autostart-enabled=false\n", Status::notRegistered},
    };
    for (const Case &c : cases) {
        QTemporaryDir home;
        XdgAutostartLoginItem item(home.filePath("autostart"), makeProgram(home.filePath("bin"), home.filePath("ran")));
        QDir().mkpath(home.filePath("autostart"));
        QFile entry(item.entryPath());
        entry.open(QIODevice::WriteOnly);
        entry.write(QByteArray("[Desktop Entry]\nType=Application\nExec=folimo\n") + c.extraLine);
        entry.close();
        EXPECT_EQ(item.status(), c.status) << c.extraLine;
    }
}

TEST(XdgAutostartLoginItemTest, failuresSayWhatWentWrong)
{
    QTemporaryDir home;
    XdgAutostartLoginItem lost(home.filePath("autostart"), home.filePath("gone/folimo"));
    EXPECT_EQ(lost.status(), Status::notFound);
    EXPECT_EQ(lost.registerItem(), "Folimo's program file can't be found.");
    EXPECT_FALSE(QFile::exists(lost.entryPath()));

    XdgAutostartLoginItem percent(home.filePath("autostart"), makeProgram(home.filePath("100%"), home.filePath("ran")));
    EXPECT_EQ(percent.status(), Status::notRegistered);
    EXPECT_TRUE(percent.registerItem().value_or("").contains("percent sign"));
    EXPECT_FALSE(QFile::exists(percent.entryPath()));

    // A file where the autostart folder should be.
    QFile blocker(home.filePath("autostart"));
    blocker.open(QIODevice::WriteOnly);
    blocker.close();
    XdgAutostartLoginItem blocked(home.filePath("autostart"), makeProgram(home.filePath("bin"), home.filePath("ran")));
    const std::optional<QString> error = blocked.registerItem();
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(home.filePath("autostart"))) << error->toStdString();
    EXPECT_EQ(blocked.status(), Status::notRegistered);
}

} // namespace
