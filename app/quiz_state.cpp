/*
 * Maps each theme to its own score field, for reading and for writing. A concepts or numbers score
 * that was never set reads as 0.
 */
#include "app/quiz_state.h"

namespace quiz {

qint16 QuizState::score(ThemeNumber board) const
{
    switch (board) {
    case ConceptsTheme:
        return ScoreConcepts.number();
    case AlgorithmTheme:
        return ScoreAlgorithm;
    case NumbersTheme:
        return ScoreNumbers.number();
    }
    // `board` must be one of the three enumerators; any other value is undefined behaviour here.
    Q_UNREACHABLE();
}

void QuizState::setScore(ThemeNumber board, qint16 count)
{
    switch (board) {
    case ConceptsTheme:
        ScoreConcepts = count;
        break;
    case AlgorithmTheme:
        ScoreAlgorithm = count;
        break;
    case NumbersTheme:
        ScoreNumbers = count;
        break;
    }
}

} // namespace quiz
