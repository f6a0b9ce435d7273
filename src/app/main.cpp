#include "FolimoApp.h"
#include "TerminationSignal.h"
#include "X11Connection.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Only "Quit Folimo" ends the program; closing a window never does.
    QApplication::setQuitOnLastWindowClosed(false);
    // SIGTERM ends the program in order, so a clipboard it owns outlives it.
    const folimo::TerminationSignal termination;
    const std::unique_ptr<folimo::X11Connection> connection = folimo::X11Connection::open();
    if (!connection)
        return 1;
    folimo::FolimoApp folimo(*connection);
    return app.exec();
}
