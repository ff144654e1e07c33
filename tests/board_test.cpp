/*
 * Plays the quiz boards inside the test process, with Student sending the clicks and keys. One
 * group of tests solves boards and checks the score, the highlight and the Tab order; the other
 * feeds a single text box and checks which character it holds. Tests with a _data function run
 * once for each of its rows. Each run makes its own Student and starts a theme before it looks up
 * a control, since lookups go to the screen then showing.
 */
#include "tests/student.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace quiz;

namespace {

// The colour, size, weight and slant must all match, so a square with only some of them does not
// count as highlighted.
bool isHighlighted(const QWidget *square)
{
    const QFont &font = square->font();
    return square->palette().text().color() == QColor(128, 0, 128) && font.pixelSize() == 23 &&
           font.bold() && font.italic();
}

int countHighlighted()
{
    return static_cast<int>(
        std::ranges::count_if(Student::screen()->findChildren<QWidget *>(), isHighlighted));
}

// A label offers its text through caption() and has no "text" property, so it needs the cast; a
// text box is read through the property.
QString givenText(const QWidget *crossing)
{
    const auto *label = qobject_cast<const forms::Label *>(crossing);
    return label ? label->caption() : crossing->property("text").toString();
}

// Delivers the text as one commit with no key presses, as an input method does. Some widget must
// have the focus.
void commitFromInputMethod(const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

} // namespace

class BoardTest : public QObject
{
    Q_OBJECT

    static void addBoards()
    {
        // Both board tests share these rows and fetch only the columns they need. "cells" is the
        // number of highlighted squares once the whole board is solved.
        QTest::addColumn<ThemeNumber>("theme");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QString>("firstFocus");
        QTest::addColumn<QString>("lastFocus");
        QTest::newRow("concepts") << ConceptsTheme << 52 << u"Text9(3)"_s << u"Text1(0)"_s;
        QTest::newRow("algorithm") << AlgorithmTheme << 54 << u"Text1(0)"_s << u"Text8(3)"_s;
        QTest::newRow("numbers") << NumbersTheme << 52 << u"Text1(0)"_s << u"Text9(5)"_s;
    }

private slots:
    void isSolvedEntryByEntryAndComesBackFresh_data() { addBoards(); }
    void isSolvedEntryByEntryAndComesBackFresh()
    {
        QFETCH(ThemeNumber, theme);
        Student student;
        student.startTheme(theme);
        // Taken before anything is typed, to compare with the board when it is opened again.
        const QImage fresh = Student::screen()->grab().toImage();

        int solved = 0;
        for (const Entry &entry : solutionOf(*Student::screen())) {
            // Entries cross, so this also proves that solving the earlier ones has not highlighted
            // a square of this one.
            QVERIFY(std::ranges::none_of(entry.squares, isHighlighted));
            Student::solve(entry);
            Student::click(button::check);
            // Each entry adds exactly one point: the first check expects 1, the second 2.
            QCOMPARE(student.state().score(theme), ++solved);

            for (qsizetype i = 0; i < entry.text.size(); ++i) {
                const QWidget *square = entry.squares.at(i);
                // Only answer cells take the highlight. The other squares must still show their
                // given letter, which is in capitals.
                QCOMPARE(isHighlighted(square), isAnswerCell(square));
                if (!isAnswerCell(square))
                    QCOMPARE(givenText(square), entry.text.at(i).toUpper());
            }
        }
        QTEST(countHighlighted(), "cells");

        Student::click(button::menu);
        student.startTheme(theme);
        // The board looks untouched again, yet the score earned before stays in the state.
        QCOMPARE(Student::screen()->grab().toImage(), fresh);
        QCOMPARE(student.state().score(theme), solved);
    }

    void tabVisitsEveryTextBoxOnce_data() { addBoards(); }
    void tabVisitsEveryTextBoxOnce()
    {
        QFETCH(ThemeNumber, theme);
        Student student;
        student.startTheme(theme);

        QStringList visited;
        // Stops at the first name seen twice, when Tab has come round. A skipped box makes the
        // list shorter than the number of text boxes.
        while (!visited.contains(QApplication::focusWidget()->objectName())) {
            visited << QApplication::focusWidget()->objectName();
            Student::press(Qt::Key_Tab);
        }
        QCOMPARE(visited.size(), Student::screen()->findChildren<QLineEdit *>().size());
        QTEST(visited.first(), "firstFocus");
        QTEST(visited.last(), "lastFocus");
    }

    void aSpoiltWordKeepsItsHighlightButNotItsPoint_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing") << QString();
        QTest::newRow("blank") << u" "_s;
        QTest::newRow("capital") << u"Р"_s;
        // Looks like the right letter but is another character; the right one is the small
        // Cyrillic letter typed at the end of the test.
        QTest::newRow("Latin twin") << u"p"_s;
    }

    void aSpoiltWordKeepsItsHighlightButNotItsPoint()
    {
        QFETCH(QString, typed);
        Student student;
        student.startTheme(ConceptsTheme);
        Student::solve(2);
        Student::click(button::check);

        QWidget *secondOfPrinter = Student::find(u"Text2(1)");
        Student::overtype(secondOfPrinter, typed);
        Student::click(button::check);
        // Two solved entries gave two points. The spoilt one loses its point at the next check,
        // while all eight squares stay highlighted; the right letter then restores the point.
        QCOMPARE(student.state().ScoreConcepts, 1);
        QCOMPARE(countHighlighted(), 8);

        Student::overtype(secondOfPrinter, u"р"_s);
        Student::click(button::check);
        QCOMPARE(student.state().ScoreConcepts, 2);
    }

    void theDigitRowIsEditableAndNeverChecked()
    {
        Student student;
        student.startTheme(NumbersTheme);
        Student::solve(1);
        auto *digit = Student::find<QLineEdit>(u"Text1(0)");
        Student::overtype(digit, u"7"_s);
        Student::click(button::check);
        QCOMPARE(digit->text(), u"7");
        QCOMPARE(student.state().ScoreNumbers, 1);
    }

    void aCellHoldsOneWholeCharacter_data()
    {
        // The rows hold actions, not text. They run later, once the cell has been clicked and has
        // the focus.
        QTest::addColumn<std::function<void()>>("input");
        QTest::addColumn<QString>("held");
        const auto row = [](const char *name, const std::function<void()> &input,
                            QStringView held) {
            QTest::newRow(name) << input << held.toString();
        };
        row(
            "second key", [] { Student::type(u"жю"_s); }, u"ж");
        // Home puts the cursor in front, so the edit gives "юж" with the cursor at 1. TextBox
        // keeps what follows the cursor, the old "ж".
        row(
            "key before the letter",
            [] {
                Student::type(u"ж"_s);
                Student::press(Qt::Key_Home);
                Student::type(u"ю"_s);
            },
            u"ж");
        // The selected letter is replaced, so nothing follows the cursor and the new letter stays.
        row(
            "key over the selected letter",
            [] {
                Student::type(u"ж"_s);
                Student::press(Qt::Key_Home, Qt::ShiftModifier);
                Student::type(u"ю"_s);
            },
            u"ю");
        row(
            "Enter", [] { Student::press(Qt::Key_Return); }, u"");
        row(
            "pasted word", [] { Student::paste(u"файл"_s); }, u"ф");
        // Each emoji takes two UTF-16 units. The paste makes four, and TextBox keeps two because
        // the first is a high surrogate.
        row(
            "pasted emoji", [] { Student::paste(u"😀😀"_s); }, u"😀");
        // setText() has cleared the undo history and left the cursor at the end, so undo, redo and
        // Delete all find nothing to change.
        row(
            "undo and redo of an emoji",
            [] {
                Student::type(u"б"_s);
                Student::press(Qt::Key_Left, Qt::ShiftModifier);
                Student::paste(u"😀"_s);
                Student::press(Qt::Key_Z, Qt::ControlModifier);
                Student::press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                Student::press(Qt::Key_Delete);
            },
            u"😀");
        row(
            "input method", [] { commitFromInputMethod(u"ёж"_s); }, u"ё");
        // A lone high surrogate is not valid UTF-16, so the box ends up empty.
        row(
            "half an emoji", [] { commitFromInputMethod(u"😀"_s.left(1)); }, u"");
    }

    void aCellHoldsOneWholeCharacter()
    {
        QFETCH(std::function<void()>, input);
        Student student;
        student.startTheme(NumbersTheme);
        auto *cell = Student::find<QLineEdit>(u"Text5");
        Student::click(cell);
        input();
        QTEST(cell->text(), "held");
        // Filling a cell must not move the focus to the next one.
        QVERIFY(cell->hasFocus());
    }
};

QTEST_MAIN(BoardTest)
#include "board_test.moc"
