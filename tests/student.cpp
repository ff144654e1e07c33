/*
 * Runs the quiz inside the test and plays its user. Input from the keyboard goes to the window in
 * front, which is the modal dialog if there is one and otherwise the single screen. Mouse clicks
 * and closing also work off the pending events, so that the next call meets the new state. An
 * event filter on the application notices each dialog as it shows and hands it to the next queued
 * answer.
 */
#include "tests/student.h"

#include "app/start_up.h"
#include "forms/look.h"

#include <QApplication>
#include <QClipboard>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

QWindow *frontWindow()
{
    const QWidget *dialog = QApplication::activeModalWidget();
    return (dialog ? dialog : Student::screen())->windowHandle();
}

/// Does what the event loop would do before the next input.
void settle()
{
    QCoreApplication::processEvents();
    // Plain processEvents leaves deferred deletions waiting, so screens that have gone are deleted
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

Student::Student()
{
    static std::once_flag look;
    std::call_once(look, forms::installLook);

    qApp->installEventFilter(this);
    connect(&m_shared.runtime, &forms::Runtime::ended, this, [this] { m_ended = true; });
    quiz::start(m_shared);
    settle();
}

QWidgetList Student::screens()
{
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeIf([](QWidget *window) {
        return !window->isVisible() || !qobject_cast<forms::Form *>(window);
    });
    return windows;
}

QWidget *Student::screen()
{
    const QWidgetList shown = screens();
    if (shown.size() != 1)
        qFatal("Expected one screen, but there are: \"%s\"", qUtf8Printable(screenName()));
    return shown.first();
}

QString Student::screenName()
{
    QStringList titles;
    for (const QWidget *window : screens())
        titles << window->windowTitle();
    return titles.join(u' ');
}

void Student::type(const QString &text)
{
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, frontWindow(), Qt::Key_unknown, letter, Qt::NoModifier);
}

void Student::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(frontWindow(), key, modifiers);
}

void Student::paste(const QString &text)
{
    QApplication::clipboard()->setText(text);
    press(Qt::Key_V, Qt::ControlModifier);
}

void Student::closeWindow()
{
    frontWindow()->close();
    settle();
}

void Student::click(QWidget *control)
{
    // The centre is in the parent's coordinates, so the control has to be a direct child of its
    // window. It may be deleted by the time this returns.
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {},
                      control->geometry().center());
    settle();
}

void Student::doubleClick(QWidget *control)
{
    QTest::mouseDClick(control->window()->windowHandle(), Qt::LeftButton, {},
                       control->geometry().center());
    settle();
}

void Student::overtype(QWidget *cell, const QString &text)
{
    click(cell);
    press(Qt::Key_End);
    // This removes one character, which empties a cell that holds a single letter and does nothing
    // in an empty one.
    press(Qt::Key_Backspace);
    type(text);
}

void Student::solve(const Entry &entry)
{
    for (qsizetype i = 0; i < entry.text.size(); ++i) {
        if (isAnswerCell(entry.squares.at(i)))
            overtype(entry.squares.at(i), entry.text.at(i));
    }
}

void Student::solve(int count)
{
    for (const Entry &entry : solutionOf(*screen()).first(count))
        solve(entry);
}

void Student::startTheme(int theme, const QString &name)
{
    click(u"Option1(%1)"_s.arg(theme));
    // This answers the input box. The question after it finds no answer waiting and is confirmed
    // with Return.
    onNextDialog([name](QDialog & /*inputBox*/) {
        type(name);
        press(Qt::Key_Return);
    });
    click(button::next);
}

bool Student::eventFilter(QObject *watched, QEvent *event)
{
    // The answer is queued because the dialog's own event loop is not yet running when the dialog
    // shows.
    if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && event->type() == QEvent::Show)
        QMetaObject::invokeMethod(
            dialog, [this, dialog] { answer(*dialog); }, Qt::QueuedConnection);
    return false;
}

void Student::answer(QDialog &dialog)
{
    // An answer leaves the list before it runs, so it can queue another for the next dialog.
    if (m_answers.isEmpty())
        press(Qt::Key_Return);
    else
        m_answers.takeFirst()(dialog);

    // Left open, the dialog would hang the test.
    if (dialog.isVisible()) {
        // This must come before QFAIL, which returns from the function.
        dialog.accept();
        QFAIL("The dialog did not close");
    }
}
