#include "DesktopProgram.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <csignal>

namespace folimo {

namespace {

using namespace std::chrono_literals;

constexpr auto patience = 5s;
constexpr auto pollStep = 20ms;

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(int(std::chrono::milliseconds(patience).count()));
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

DesktopProgram::DesktopProgram(const QString &program, const QStringList &arguments)
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(program, arguments);
    m_process.waitForStarted();
}

DesktopProgram::~DesktopProgram()
{
    thaw();
    m_process.kill();
    m_process.waitForFinished();
}

bool DesktopProgram::activate(const QString &title)
{
    QStringList search{"search", "--all", "--onlyvisible", "--pid", QString::number(m_process.processId())};
    if (!title.isEmpty())
        search += QStringList{"--name", "^" + title + "$"};
    QString window;
    const bool shows = waitUntil([&] {
        window = run("xdotool", search).section('\n', -1);
        return !window.isEmpty();
    });
    if (!shows)
        return false;
    run("xdotool", {"windowactivate", "--sync", window});
    return waitUntil([&] { return run("xdotool", {"getactivewindow"}) == window; });
}

void DesktopProgram::write(const QString &line)
{
    m_process.write((line + '\n').toUtf8());
    m_process.waitForBytesWritten();
}

QString DesktopProgram::readLine()
{
    waitUntil([&] { return m_process.canReadLine() || m_process.waitForReadyRead(int(pollStep.count())); });
    QByteArray line = m_process.readLine();
    if (line.endsWith('\n'))
        line.chop(1);
    return QString::fromUtf8(line);
}

QString DesktopProgram::waitForExit()
{
    m_process.waitForFinished(int(std::chrono::milliseconds(patience).count()));
    return QString::fromUtf8(m_process.readAllStandardOutput());
}

void DesktopProgram::freeze()
{
    ::kill(pid_t(m_process.processId()), SIGSTOP);
}

void DesktopProgram::thaw()
{
    if (m_process.state() != QProcess::NotRunning)
        ::kill(pid_t(m_process.processId()), SIGCONT);
}

void pressKeys(const QStringList &keys)
{
    run("xdotool", QStringList{"key", "--delay", "10"} + keys);
}

bool waitUntil(const std::function<bool()> &condition)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(pollStep.count());
    }
    return true;
}

} // namespace folimo
