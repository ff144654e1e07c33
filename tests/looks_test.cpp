/*
 * Checks the look of the screens by drawing single controls and comparing where their ink falls.
 * Each control is rendered alone on a transparent picture, and its opaque pixels become a region
 * in its parent's coordinates, so the regions of sibling controls can be intersected and
 * subtracted. The tests use this to find captions that outgrow their boxes, and to see whether a
 * text lies on a picture or clear of it. The palette test compares grabs of the board instead.
 */
#include "forms/option_button.h"
#include "tests/student.h"

#include <QBitmap>

using namespace Qt::StringLiterals;
using namespace quiz;

namespace {

/// Where a control draws on its screen, leaving out its ground, border and focus mark.
QRegion inkOf(QWidget *control)
{
    // These changes last, so a control should be measured only when its normal look is no longer
    // needed.
    control->setAutoFillBackground(false);
    control->setFocusPolicy(Qt::NoFocus);
    control->clearFocus();
    if (auto *frame = qobject_cast<QFrame *>(control))
        frame->setFrameShape(QFrame::NoFrame);

    QImage image(control->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // With no render flags, neither the window's background nor child widgets are drawn.
    control->render(&image, {}, {}, {});
    return QRegion(QBitmap::fromImage(image.createAlphaMask())).translated(control->pos());
}

QStringList captionsCutOff()
{
    QStringList cutOff;
    for (QWidget *control : Student::screen()->findChildren<QWidget *>()) {
        const bool isLabel = qobject_cast<forms::Label *>(control);
        if (!control->isVisible() || !(isLabel || qobject_cast<forms::OptionButton *>(control)))
            continue;

        // Ink on the very edge is taken to go on beyond it. Left-aligned text starts on the edge.
        const QRect room =
            control->geometry().intersected(Student::screen()->rect()).adjusted(0, 1, -1, -1);
        // A taller label shows the lines for which it had no room.
        if (isLabel)
            control->resize(control->width(), control->height() + 100);
        // The room was measured before the label was stretched. A box at (10, 20) of 100 by 30
        // gives x from 10 to 108 and y from 21 to 48, so ink in row 49 counts as cut off.
        if (!room.contains(inkOf(control).boundingRect()))
            cutOff << control->objectName();
    }
    return cutOff;
}

} // namespace

class LooksTest : public QObject
{
    Q_OBJECT

private slots:
    void everyCaptionFitsItsBox()
    {
        Student student;
        QCOMPARE(captionsCutOff(), QStringList());
        Student::click(button::help);
        QCOMPARE(captionsCutOff(), QStringList());
        Student::click(button::closeHelp);

        // These scores bring each of the three grade texts.
        for (const auto &[theme, score] :
             {std::pair{ConceptsTheme, 11}, {AlgorithmTheme, 4}, {NumbersTheme, 0}}) {
            student.startTheme(theme, u"Иванова Мария"_s);
            Student::solve(score);
            QCOMPARE(captionsCutOff(), QStringList());
            Student::click(button::next);
            QCOMPARE(captionsCutOff(), QStringList());
            Student::click(button::menu);
        }
    }

    void theBubbleLiesUnderTheGradeAndClearOfTheName()
    {
        Student student;
        for (const int score : {0, 4, 8}) {
            student.startTheme(AlgorithmTheme, u"Иванова Мария"_s);
            Student::solve(score);
            Student::click(button::next);

            const QRegion picture = inkOf(Student::find(u"Image4"));
            const QRegion grade = inkOf(Student::find(u"Label6"));
            const QRegion name = inkOf(Student::find(u"Label9"));
            // An empty region would pass both checks below without showing anything.
            QVERIFY(!grade.isEmpty() && !name.isEmpty());
            QVERIFY(grade.subtracted(picture).isEmpty());
            QVERIFY(!name.intersects(picture));
            Student::click(button::menu);
        }
    }

    void theHelpTextLiesOnTheScroll()
    {
        const Student student;
        Student::click(button::help);
        const QRegion text = inkOf(Student::find(u"Label4"));
        QVERIFY(!text.isEmpty());
        QVERIFY(text.subtracted(inkOf(Student::find(u"Image5"))).isEmpty());
    }

    void aDarkPaletteLeavesTheBoardAsItIs()
    {
        Student student;
        student.startTheme(ConceptsTheme);
        Student::solve(2);
        // A line edit in focus has a blinking cursor, which could make the two pictures differ.
        QApplication::focusWidget()->clearFocus();
        const QRect puzzle(0, 0, 1000, 700);
        const QImage light = Student::screen()->grab(puzzle).toImage();

        // A guard restores the palette because a failing QCOMPARE returns early, and the palette
        // belongs to the whole application.
        const auto restore =
            qScopeGuard([palette = QApplication::palette()] { QApplication::setPalette(palette); });
        QApplication::setPalette(QPalette(Qt::black));
        QCOMPARE(Student::screen()->grab(puzzle).toImage(), light);
    }
};

QTEST_MAIN(LooksTest)
#include "looks_test.moc"
