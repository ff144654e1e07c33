/*
 * Checks what the results screen reports at both ends of each grade band. For each theme one
 * student takes six quizzes, from the best score down, and the captions are compared after each. A
 * row's edges must come in pairs, the lowest and the highest score of a band, since the expected
 * grade is worked out from the position in the list.
 */
#include "tests/student.h"

using namespace Qt::StringLiterals;
using namespace quiz;

class ResultsTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsEachEdgeOfTheGradeBands_data()
    {
        QTest::addColumn<ThemeNumber>("theme");
        QTest::addColumn<QString>("themeName");
        QTest::addColumn<QString>("questions");
        QTest::addColumn<QList<int>>("edges");
        QTest::newRow("concepts") << ConceptsTheme << u"Основные понятия"_s << u"11"_s
                                  << QList{0, 4, 5, 8, 9, 11};
        QTest::newRow("algorithm")
            << AlgorithmTheme << u"Алгоритм"_s << u"8"_s << QList{0, 3, 4, 6, 7, 8};
        QTest::newRow("numbers") << NumbersTheme << u"Кросснамбер"_s << u"11"_s
                                 << QList{0, 4, 5, 8, 9, 11};
    }

    void reportsEachEdgeOfTheGradeBands()
    {
        QFETCH(ThemeNumber, theme);
        QFETCH(QList<int>, edges);
        const QStringList grades{u"Плохо, попробуйте еще раз!"_s, u"Хорошо, но нужно подучить!"_s,
                                 u"Отлично, так держать!"_s};

        // Best first, so that a score left over from the quiz before would show.
        Student student;
        for (qsizetype edge = edges.size() - 1; edge >= 0; --edge) {
            // The name's length is the position, so each quiz has its own name and the last one
            // tries an empty name.
            const QString name = u"я"_s.repeated(edge);
            student.startTheme(theme, name);
            Student::solve(edges.at(edge));
            Student::click(button::next);

            QTEST(Student::caption(u"Label5"), "themeName");
            QTEST(Student::caption(u"Label15"), "questions");
            QCOMPARE(Student::caption(u"Label16"), u" %1"_s.arg(edges.at(edge)));
            // Two positions share a grade. In the algorithm theme a score of 6 is at position 3,
            // and 3 / 2 gives 1, the middle grade.
            QCOMPARE(Student::caption(u"Label6"), grades.at(edge / 2));
            QCOMPARE(Student::caption(u"Label9"), name);
            Student::click(button::menu);
        }
    }
};

QTEST_MAIN(ResultsTest)
#include "results_test.moc"
