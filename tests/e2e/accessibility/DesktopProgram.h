#pragma once

#include <QProcess>
#include <QStringList>

#include <functional>

namespace folimo {

// A real program on the test desktop, with its window and its standard streams.
class DesktopProgram
{
public:
    DesktopProgram(const QString &program, const QStringList &arguments);
    ~DesktopProgram();

    // Waits for the program's window, the one with that title if given, and gives it the
    // input focus; false when it never shows.
    bool activate(const QString &title = {});
    void write(const QString &line);
    // The next line the program prints; empty when none comes in time.
    QString readLine();
    // Everything the program printed by the time it ends.
    QString waitForExit();
    void freeze();
    void thaw();

private:
    QProcess m_process;
};

// Types keys into the focused window, as xdotool names them ("Home", "shift+End").
void pressKeys(const QStringList &keys);

// Polls until the condition holds, letting events through; false after a few seconds.
bool waitUntil(const std::function<bool()> &condition);

} // namespace folimo
