/*
 * Drives the program as a separate process with xdotool and wmctrl, and judges it by what is on
 * the screen. initTestCase() first plays the quiz inside this process, recording where the
 * controls are, how three screens look and which letters solve the board. The tests then click at
 * the recorded places and compare grabs of the active window with the recorded images. For each
 * test init() starts the program and waits for its menu, and cleanup() stops it.
 */
#include "tests/student.h"

#include <QProcess>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

// In milliseconds. It is an upper limit: the waits poll and go on as soon as their condition
// holds.
constexpr int patience = 30'000;

// Waits for the command to finish, so steps happen in order. Trimming drops the final newline,
// which lets callers compare titles and parse window ids directly.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString xdotool(const QStringList &arguments)
{
    return run(u"xdotool"_s, arguments);
}

QString activeWindow()
{
    return xdotool({u"getactivewindow"_s});
}

QString activeTitle()
{
    return xdotool({u"getactivewindow"_s, u"getwindowname"_s});
}

QString windowList()
{
    return run(u"wmctrl"_s, {u"-l"_s});
}

// The area is relative to the active window. If no id can be read it becomes 0, and Qt then grabs
// from the whole screen. The fixed format matches that of the recorded images.
QImage photograph(const QRect &area)
{
    return QApplication::primaryScreen()
        ->grabWindow(activeWindow().toULongLong(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void click(QPoint point)
{
    xdotool({u"mousemove"_s, u"--window"_s, activeWindow(), QString::number(point.x()),
             QString::number(point.y()), u"click"_s, u"1"_s});
}

void type(const QString &text)
{
    xdotool({u"type"_s, text});
}

void pressEnter()
{
    xdotool({u"key"_s, u"Return"_s});
}

// With -F the title must match in full, and -c asks the window to close, as its close box does.
void requestClose(const QString &title)
{
    run(u"wmctrl"_s, {u"-F"_s, u"-c"_s, title});
}

/// What a rehearsal in this process tells of a screen: where its controls are, and how it looks.
struct Sight
{
    QHash<QString, QRect> places;
    QImage image;

    static Sight ofScreen()
    {
        Sight sight{.places = {},
                    .image =
                        Student::screen()->grab().toImage().convertToFormat(QImage::Format_RGB32)};
        // geometry() is relative to the parent, so it is a position in the window only for the
        // screen's direct children.
        for (const QWidget *control : Student::screen()->findChildren<QWidget *>())
            sight.places.insert(control->objectName(), control->geometry());
        return sight;
    }

    // The leading :: picks the free function, which this member would otherwise hide.
    void click(QStringView name) const { ::click(places.value(name.toString()).center()); }

    bool shows(QStringView name) const
    {
        const QRect place = places.value(name.toString());
        // An unknown name gives an empty place and counts as not shown, so a Sight that was never
        // filled matches nothing.
        return !place.isEmpty() && photograph(place) == image.copy(place);
    }
};

} // namespace

/// Works the built program from outside, through the X server. Run it with scripts/with-desktop.
class DesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // xdotool reads its arguments in the locale's encoding.
        qputenv("LC_ALL", "C.UTF-8");

        Student student;
        const auto look = [] {
            // The window manager takes its time to maximise a window.
            const bool isMaximised =
                QTest::qWaitFor([] { return Student::screen()->width() > 1024; }, patience);
            return isMaximised ? Sight::ofScreen() : Sight();
        };
        m_menu = look();
        // Closing the menu leads straight to the board, so the name is set by hand here; the
        // results image needs the same name that the real run types.
        student.state().StudentName = m_name;
        Student::closeWindow();
        m_board = look();
        for (const Entry &entry : solutionOf(*Student::screen())) {
            for (qsizetype i = 0; i < entry.text.size(); ++i) {
                // Only answer cells are filled and remembered; the other squares already have
                // their letters.
                if (QWidget *square = entry.squares.at(i); isAnswerCell(square)) {
                    m_letters.insert(square->objectName(), entry.text.at(i));
                    square->setProperty("text", QString(entry.text.at(i)));
                }
            }
        }
        Student::click(button::next);
        // All 11 concepts questions are right, and Form6 puts a blank before the number. This
        // proves the rehearsed solution before the real program is tried with it.
        QCOMPARE(Student::caption(u"Label16"), u" 11");
        m_results = look();
    }

    void init()
    {
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        m_program.start(qEnvironmentVariable("QUIZ_PROGRAM"), {});
        QVERIFY(m_program.waitForStarted());
        // The button's image matches only when the menu is drawn and the button is where the
        // rehearsal had it, so later clicks will land.
        QTRY_VERIFY_WITH_TIMEOUT(m_menu.shows(button::next), patience);
    }

    void cleanup()
    {
        // A failed test may leave the program running, and the next one must start with a fresh
        // process.
        m_program.kill();
        m_program.waitForFinished();
    }

    void aQuizFromTheMenuToTheExit()
    {
        m_menu.click(u"Option1(0)");
        m_menu.click(button::next);
        QTRY_COMPARE_WITH_TIMEOUT(activeTitle(), u"Регистрация", patience);
        requestClose(u"Form1"_s); // It is behind the dialog, and must not act on this.
        type(m_name);
        pressEnter();
        QTRY_COMPARE_WITH_TIMEOUT(activeTitle(), u"Внимание!", patience);
        // The board must not open until this second dialog has been answered.
        QVERIFY(windowList().contains(u"Form1") && !windowList().contains(u"Form3"));
        pressEnter();

        QTRY_VERIFY_WITH_TIMEOUT(m_board.shows(button::next), patience);
        QCOMPARE(activeTitle(), u"Form3");
        for (const auto &[cell, letter] : m_letters.asKeyValueRange()) {
            // Each cell is clicked before its letter is typed, so the order of the map does not
            // matter.
            m_board.click(cell);
            type(letter);
        }
        m_board.click(button::next);

        for (const QStringView label : {u"Label16", u"Label6", u"Label9"})
            QTRY_VERIFY_WITH_TIMEOUT(m_results.shows(label), patience);
        m_results.click(button::menu);

        QTRY_VERIFY_WITH_TIMEOUT(m_menu.shows(button::next), patience);
        // Counts the word in the whole window list: 1 means that the board and the results have
        // gone and only the menu is left.
        QTRY_COMPARE_WITH_TIMEOUT(windowList().count(u"Form"), 1, patience);
        m_menu.click(button::exit);
        verifyNormalEnd();
    }

    void theCloseBoxOpensABoardAndThenEndsTheProgram()
    {
        requestClose(u"Form1"_s);
        QTRY_COMPARE_WITH_TIMEOUT(activeTitle(), u"Form3", patience);
        requestClose(u"Form3"_s);
        verifyNormalEnd();
    }

private:
    void verifyNormalEnd()
    {
        // The exit status and code mean something only after the process has stopped, so this wait
        // comes first.
        QTRY_COMPARE_WITH_TIMEOUT(m_program.state(), QProcess::NotRunning, patience);
        QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program.exitCode(), 0);
    }

    const QString m_name = u"Иванова Мария"_s;
    QMap<QString, QChar> m_letters; ///< The concepts board's solution, by cell.
    Sight m_menu;
    Sight m_board;
    Sight m_results;
    QProcess m_program;
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
