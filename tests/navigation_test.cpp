/*
 * Checks where each way of leaving a screen leads. A road is a line of steps, such as "numbers
 * menu close", and serves both as the name of a test row and as the script that a student follows
 * from the main menu. The other tests cover what such moves leave behind: scores, input for a
 * screen that has gone, and a request to quit. Each test starts a fresh program, since the outcome
 * depends on the boards visited before.
 */
#include "tests/student.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace quiz;

namespace {

/// Takes the steps of a road: a theme's name opens its board, and the rest are buttons.
void follow(Student &student, const QString &road)
{
    // The order matters, because a theme's position is its option number in the main menu, so
    // numbers gives 2. Boards are entered with an empty name.
    const QStringList themes{u"concepts"_s, u"algorithm"_s, u"numbers"_s};
    const QHash<QString, QStringView> buttons{
        {u"next"_s, button::next},
        {u"menu"_s, button::menu},
        {u"help"_s, button::help},
        {u"exit"_s, button::exit},
    };
    for (const QString &step : road.split(u' ')) {
        if (themes.contains(step))
            student.startTheme(static_cast<int>(themes.indexOf(step)));
        else if (step == u"close")
            Student::closeWindow();
        else
            Student::click(buttons.value(step));
    }
}

} // namespace

class NavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void roadLeadsTo_data()
    {
        QTest::addColumn<QString>("screen");
        const auto row = [](const char *road, QStringView screen) {
            QTest::newRow(road) << screen.toString();
        };
        constexpr QStringView theEnd;

        // Closing the main menu opens the board of the last theme, or Form3 when there was none.
        row("close", u"Form3");
        row("help close", u"Form3");
        row("numbers menu close", u"Form4");
        row("algorithm next menu close", u"Form5");

        // Where a closed board leads depends on the road to it. After the numbers board was left
        // by its menu button, the concepts board closes into the results, Form6. After the
        // concepts board was left that way, it closes into Form1.
        row("concepts close", theEnd);
        row("concepts menu concepts close", u"Form1");
        row("algorithm menu concepts close", theEnd);
        row("numbers menu concepts close", u"Form6");
        row("concepts next menu concepts close", theEnd);

        row("algorithm close", theEnd);
        row("concepts menu algorithm close", u"Form6");
        row("algorithm menu algorithm close", u"Form1");
        row("numbers menu algorithm close", theEnd);
        row("concepts next menu algorithm close", u"Form1");

        row("numbers close", theEnd);
        row("concepts menu numbers close", u"Form6");
        row("algorithm menu numbers close", theEnd);
        row("numbers menu numbers close", u"Form1");
        row("numbers next menu numbers close", theEnd);

        row("concepts next close", theEnd);
        row("algorithm next close", theEnd);
        row("numbers next close", theEnd);

        // On these screens the Unload handler would open another.
        row("exit", theEnd);
        row("help exit", theEnd);
        row("concepts menu concepts exit", theEnd);
        row("concepts menu algorithm exit", theEnd);
        row("concepts menu numbers exit", theEnd);
        row("concepts next exit", theEnd);
    }

    void roadLeadsTo()
    {
        QFETCH(QString, screen);
        Student student;
        follow(student, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(Student::screenName(), screen);
        QCOMPARE(student.hasEnded(), screen.isEmpty());
    }

    void closingABoardNeverGradesAnEarlierStudentsWork()
    {
        Student student;
        student.startTheme(ConceptsTheme);
        Student::solve(11);
        // The detour through the numbers board makes closing lead to the results, where a leftover
        // score would show as 11.
        follow(student, u"next menu numbers menu concepts"_s);
        Student::solve(1);
        Student::closeWindow();
        QCOMPARE(Student::caption(u"Label16"), u" 1");
    }

    void otherWaysOutOfABoardRunNoCheck()
    {
        Student student;
        // Exit has to come last, since it ends the program. Menu and close both return to the main
        // menu, the close because the concepts board was left by its menu button just before.
        for (const QString &wayOut : {u"menu"_s, u"close"_s, u"exit"_s}) {
            student.startTheme(ConceptsTheme);
            Student::solve(1);
            follow(student, wayOut);
            QVERIFY(student.state().ScoreConcepts.isEmpty());
        }
    }

    void aScreenThatHasLeftTakesNoMoreInput()
    {
        Student student;
        student.startTheme(ConceptsTheme);
        const QPointer<QWidget> board = Student::screen();
        QWidget *next = Student::find(button::next);

        // No event loop runs between these, as when a slow computer has queued them all.
        QTest::mouseClick(Student::find(button::menu), Qt::LeftButton);
        QMouseEvent press(QEvent::MouseButtonPress, {}, {}, Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, {}, {}, Qt::LeftButton, {}, {});
        QApplication::sendEvent(next, &press);
        QApplication::sendEvent(next, &release);
        // Deletion waits for the event loop, so the board can still be reached although it has
        // been left.
        board->close();

        QCOMPARE(Student::screenName(), u"Form1");
        QCOMPARE(student.state().NextScreen, 3);
        QTRY_VERIFY(board.isNull());
    }

    void loggingOutEndsTheProgram()
    {
        // From here, closing one window after another would go round for ever.
        Student student;
        // In this state Form1 closes into Form3, and Form3 closes back into Form1.
        follow(student, u"concepts menu"_s);
        QEvent quit(QEvent::Quit);
        QApplication::sendEvent(qApp, &quit);
        QVERIFY(student.hasEnded());
        QCOMPARE(Student::screenName(), u"");
    }
};

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
