/*
 * Tests the main menu, its help view and the registration dialogs that come before a board. Small
 * helpers turn a screen or a dialog into one line of text, so that a whole view is compared at
 * once. Dialog answers have to be queued before the click on the next button, because the dialogs
 * open and are answered while that click is being handled. Tests that queue none rely on Student
 * confirming the dialogs with Return.
 */
#include "tests/student.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

// The member pointer also chooses the type of control, so QAbstractButton::isChecked limits the
// search to buttons. Names are sorted, so the order in which the controls were made does not
// matter.
template <typename Control>
QStringList namesWhere(const QWidget &window, bool (Control::*test)() const)
{
    QStringList names;
    for (const Control *control : window.findChildren<Control *>(Qt::FindDirectChildrenOnly)) {
        if ((control->*test)())
            names << control->objectName();
    }
    names.sort();
    return names;
}

QString visibleControls()
{
    return namesWhere(*Student::screen(), &QWidget::isVisible).join(u' ');
}

QString selectedOption()
{
    return namesWhere(*Student::screen(), &QAbstractButton::isChecked).join(u' ');
}

/// The title, then the text, then the buttons.
QString wordsOf(const QDialog &dialog)
{
    QStringList words{dialog.windowTitle(), dialog.findChild<QLabel *>()->text()};
    for (const auto *button : dialog.findChildren<QAbstractButton *>())
        words << button->text();
    return words.join(u'|');
}

} // namespace

class MenuTest : public QObject
{
    Q_OBJECT

private slots:
    void helpOpensAndClosesAndKeepsTheSelection()
    {
        const Student student;
        const QString menuView =
            u"Image1 Image2 Image3 Image4 Image7 Label3 Option1(0) Option1(1) Option1(2)"_s;
        QVERIFY(Student::screen()->isMaximized());
        QCOMPARE(visibleControls(), menuView);

        Student::click(u"Option1(2)");
        Student::click(u"Option1(0)");
        // МЕНЮ appears under the pointer, and must not take the second click.
        Student::doubleClick(Student::find(button::help));
        QCOMPARE(visibleControls(), u"Image1 Image2 Image5 Image6 Label3 Label4 Label5");
        QVERIFY(Student::caption(u"Label4").contains(u"информатикой. Автор программы"));

        // With the options out of sight, Space must not reach one and change the selection.
        Student::press(Qt::Key_Space);
        Student::click(button::closeHelp);
        QCOMPARE(visibleControls(), menuView);
        QCOMPARE(selectedOption(), u"Option1(0)");
    }

    void tabWalksTheOptionsWithoutSelecting()
    {
        const Student student;
        // The fourth step shows that Tab wraps round to option 0. Its own Tab then moves on to
        // option 1, which is the one that Space selects after the loop.
        for (const int option : {0, 1, 2, 0}) {
            QVERIFY(Student::find(u"Option1(%1)"_s.arg(option))->hasFocus());
            QCOMPARE(selectedOption(), u"");
            Student::press(Qt::Key_Tab);
        }
        Student::press(Qt::Key_Space);
        QCOMPARE(selectedOption(), u"Option1(1)");
    }

    void withNoOptionTheLastThemeStays()
    {
        Student student;
        Student::click(button::next);
        QCOMPARE(Student::screenName(), u"Form3");

        Student::click(button::menu);
        student.startTheme(quiz::AlgorithmTheme);
        Student::click(button::menu);
        QCOMPARE(selectedOption(), u"");
        Student::click(button::next);
        QCOMPARE(Student::screenName(), u"Form5");
    }

    void registrationRepeatsUntilConfirmed_data()
    {
        QTest::addColumn<std::function<void()>>("refuse");
        const auto row = [](const char *name, const std::function<void()> &refuse) {
            QTest::newRow(name) << refuse;
        };
        row("Escape", [] { Student::press(Qt::Key_Escape); });
        row("close box", Student::closeWindow);
        // The dialog is looked up when the row runs, since none is open while the rows are made.
        // The last button is the refusing one in both dialogs, Отмена and Нет.
        row("second button", [] {
            Student::click(
                QApplication::activeModalWidget()->findChildren<QAbstractButton *>().last());
        });
    }

    void registrationRepeatsUntilConfirmed()
    {
        QFETCH(std::function<void()>, refuse);
        Student student;
        QStringList seen;
        const auto answerWith = [&](const QString &typed, const std::function<void()> &finish) {
            // The text and the finish are copied, as the callback outlives this call.
            student.onNextDialog([&seen, typed, finish](QDialog &dialog) {
                seen << wordsOf(dialog);
                Student::type(typed);
                finish();
            });
        };
        const auto confirm = [] {
            Student::press(Qt::Key_Return);
        };
        // Петров is confirmed but then refused in the question, so the input box returns. Сидоров
        // is dropped by refusing the input box, so the question shows an empty name and is refused
        // too. The third name is accepted, outer spaces included.
        answerWith(u"Петров"_s, confirm);
        answerWith({}, refuse);
        answerWith(u"Сидоров"_s, refuse);
        answerWith({}, refuse);
        answerWith(u" Иванова Мария "_s, confirm);
        answerWith({}, confirm);
        Student::click(button::next);

        const QString input = u"Регистрация|Введите фамилию и имя|ОК|Отмена"_s;
        const QString question = u"Внимание!|ФИО: %1\nДанные введены правильно?|Да|Нет"_s;
        QCOMPARE(seen, QStringList({input, question.arg(u"Петров"), input, question.arg(u""), input,
                                    question.arg(u" Иванова Мария ")}));
        QCOMPARE(student.state().StudentName, u" Иванова Мария ");
        QCOMPARE(Student::screenName(), u"Form3");
    }

    void anyNameIsConfirmedAndKeptAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("markup") << u"<b>Иван</b> <img src=x> А&Б %1"_s;
        // This is longer than the 32767 characters that a QLineEdit takes by default.
        QTest::newRow("long word") << u"Ж"_s.repeated(40'000);
        QTest::newRow("many words") << u"Иванова Мария "_s.repeated(500);
        QTest::newRow("many lines") << u"Иванова\n"_s.repeated(500);
    }

    void anyNameIsConfirmedAndKeptAsTyped()
    {
        QFETCH(QString, name);
        Student student;
        student.onNextDialog([&name](QDialog & /*inputBox*/) {
            Student::paste(name);
            Student::press(Qt::Key_Return);
        });
        student.onNextDialog([&name](QDialog &messageBox) {
            const auto *label = messageBox.findChild<QLabel *>();
            // Only the start of the first line has to show, so the message may shorten a long
            // name. A failed check returns from this callback alone, and Student then closes the
            // dialog.
            QVERIFY(label->text().contains(name.section(u'\n', 0, 0).left(30)));
            QVERIFY(label->text().endsWith(u"\nДанные введены правильно?"));
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(messageBox.screen()->geometry().contains(messageBox.frameGeometry()));
            Student::press(Qt::Key_Return);
        });
        Student::click(button::next);
        Student::click(button::next);
        // The results screen must carry the whole name, however much of it the message showed.
        QCOMPARE(Student::caption(u"Label9"), name);
    }
};

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
