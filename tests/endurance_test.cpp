/*
 * Drives the quiz with seeded random input, then checks that repeated quizzes do not pile up
 * memory. Each step of the walk picks an action by a weighted roll, after which exactly one screen
 * may show, or none once the program has ended. Dialogs are worked by a callback that queues
 * itself again, so their steps run nested inside the step that opened them. Both kinds of step add
 * to one count, which carries on when the program is started anew.
 */
#include "tests/student.h"

#include <QAbstractButton>
#include <QRandomGenerator>

#include <malloc.h>

using namespace Qt::StringLiterals;

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

qint64 allocatedBytes()
{
#ifdef __SANITIZE_ADDRESS__
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<qint64>(mallinfo2().uordblks);
#endif
}

bool isBoard(const QString &screen)
{
    return screen == u"Form3" || screen == u"Form4" || screen == u"Form5";
}

/// A student who does anything at all.
class Wanderer
{
public:
    explicit Wanderer(quint32 seed)
        : m_random(seed)
    {
    }

    int actions = 0;
    int dialogs = 0;
    int scoredResults = 0;

    /// Starts the program, and wanders until it ends or enough actions have been taken.
    void wander(int enough)
    {
        Student student;
        expectDialog(student);
        // A failed QCOMPARE inside a dialog's callback returns from that callback alone, so the
        // loop has to ask whether the test has failed.
        while (!student.hasEnded() && actions < enough && !QTest::currentTestFailed()) {
            const bool onBoard = isBoard(Student::screenName());
            // Counted before the action, because the action may leave the board, and the results
            // screen must then report this number.
            const int solved = onBoard ? countSolved(*Student::screen()) : 0;
            actOnScreen(onBoard);

            QCOMPARE(Student::screens().size(), student.hasEnded() ? 0 : 1);
            if (onBoard && Student::screenName() == u"Form6") {
                QCOMPARE(Student::caption(u"Label16"), u" %1"_s.arg(solved));
                scoredResults += solved > 0;
            }
        }
    }

private:
    template <typename Item>
    Item oneOf(const QList<Item> &items)
    {
        return items.at(m_random.bounded(items.size()));
    }

    /// Half of the time a picture button, since those are few and lead somewhere.
    QWidget *anyControl()
    {
        QWidgetList controls =
            Student::screen()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        const bool buttonsOnly = m_random.bounded(2) == 0;
        // Dialogs are children of the screen too, but windows of their own, so they are left out.
        controls.removeIf([buttonsOnly](const QWidget *control) {
            return control->isWindow() || (buttonsOnly && control->toolTip().isEmpty());
        });
        return oneOf(controls);
    }

    void useKeyboard()
    {
        const auto text = oneOf<QString>(
            {u"а"_s, u"0"_s, u" "_s, u"Ж"_s, u"<b>&"_s, u"😀я"_s, u"\n\t"_s, u"ы"_s.repeated(300)});
        switch (m_random.bounded(3)) {
        case 0:
            // Two UTF-16 units shorten the 300 letters to two and keep the emoji's surrogate pair
            // whole.
            return Student::type(text.left(2));
        case 1:
            return Student::paste(text);
        default:
            return Student::press(oneOf<Qt::Key>({Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space,
                                                  Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace,
                                                  Qt::Key_Delete, Qt::Key_Home, Qt::Key_Down}));
        }
    }

    void actOnScreen(bool onBoard)
    {
        ++actions;
        // Out of 100, 5 close, 10 double-click, 40 click and 15 solve an entry, which leaves 30
        // for the keyboard. Away from a board the 15 go to the keyboard as well, making 45.
        const int roll = m_random.bounded(100);
        if (roll < 5)
            Student::closeWindow();
        else if (roll < 15)
            Student::doubleClick(anyControl());
        else if (roll < 55)
            Student::click(anyControl());
        else if (roll < 70 && onBoard)
            Student::solve(oneOf(solutionOf(*Student::screen())));
        else
            useKeyboard();
    }

    void actOnDialog(const QDialog &dialog)
    {
        ++actions;
        const int roll = m_random.bounded(100);
        if (roll < 10)
            Student::closeWindow();
        else if (roll < 30)
            Student::click(anyControl()); // Behind the dialog, so it must do nothing.
        else if (roll < 60)
            Student::click(oneOf(dialog.findChildren<QAbstractButton *>()));
        else
            useKeyboard();
    }

    void expectDialog(Student &student)
    {
        student.onNextDialog([this, &student](QDialog &dialog) {
            ++dialogs;
            // Queued before this dialog is worked, so that a dialog following it finds an answer
            // waiting instead of being confirmed at once.
            expectDialog(student);
            while (dialog.isVisible()) {
                QCOMPARE(Student::screenName(), u"Form1");
                QCOMPARE(Student::screen()->findChildren<QDialog *>().size(), 1);
                actOnDialog(dialog);
            }
        });
    }

    QRandomGenerator m_random;
};

} // namespace

class EnduranceTest : public QObject
{
    Q_OBJECT

private slots:
    void survivesARandomWalk()
    {
        constexpr int length = 4000;
        bool isGiven = false;
        // A missing or unreadable number leaves isGiven false, and the fixed seed then makes the
        // walk repeatable.
        const int given = qEnvironmentVariableIntValue("QUIZ_SEED", &isGiven);
        const auto seed = static_cast<quint32>(isGiven ? given : 2026);
        // Said first, because a sanitizer's report stops the program on the spot.
        qInfo("QUIZ_SEED=%u", seed);

        Wanderer wanderer(seed);
        while (wanderer.actions < length && !QTest::currentTestFailed())
            wanderer.wander(length);

        qInfo("%d dialogs, %d results above zero", wanderer.dialogs, wanderer.scoredResults);
        // A walk that met no dialog or scored nothing would have missed the checks made there.
        QVERIFY(wanderer.dialogs > 0 && wanderer.scoredResults > 0);
    }

    void memoryDoesNotGrow()
    {
        Student student;
        const auto takeQuizzes = [&student](int count) {
            for (int quiz = 0; quiz < count; ++quiz) {
                student.startTheme(quiz % 3, u"Иван"_s);
                Student::solve(1);
                Student::click(button::check);
                Student::click(button::next);
                Student::click(button::menu);
            }
        };
        // Ten quizzes of each theme come first, so that whatever is allocated once and kept is
        // there before the measuring starts.
        takeQuizzes(30);
        const qint64 before = allocatedBytes();
        // This makes 70 quizzes of each theme, and the limit of 65536 bytes comes to about 312 a
        // quiz.
        takeQuizzes(210);
        const qint64 growth = allocatedBytes() - before;

        qInfo("The heap grew by %lld bytes", growth);
        // Less than one forgotten widget a quiz would add.
        QCOMPARE_LT(growth, 64 * 1024);
    }
};

QTEST_MAIN(EnduranceTest)
#include "endurance_test.moc"
