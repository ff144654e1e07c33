/*
 * Creates the Qt application and the object that the screens share, shows the first screen and
 * runs the event loop.
 */
#include "app/start_up.h"
#include "forms/look.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("informatics-quiz"));
    forms::installLook();

    // Declared after the application, so it is destroyed before it.
    quiz::Модуль1 shared;
    QObject::connect(&shared.runtime, &forms::Runtime::ended, &application,
                     [] { QApplication::exit(0); });
    quiz::start(shared);
    return QApplication::exec();
}
