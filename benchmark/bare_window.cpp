/*
 * Shows an empty maximised window, a baseline to measure the quiz against.
 */
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    const QApplication application(argc, argv);
    QWidget window;
    window.showMaximized();
    return QApplication::exec();
}
