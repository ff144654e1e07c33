#pragma once

#include "app/quiz_screen.h"
#include "boards/puzzle.h"
#include "forms/text_box.h"

namespace quiz {

/// The screen of any of the three puzzles.
class Board : public QuizScreen
{
    Q_OBJECT

public:
    Board(Модуль1 &shared, const Puzzle &puzzle);

protected:
    void onUnload() override;

private:
    using Cells = QList<forms::TextBox *>;

    void addAnswer(const Answer &answer);
    void addCrossing(const Crossing &crossing, Square square);
    forms::TextBox *addCell(const Answer &answer, int index, Square square);
    void setFocusOrder();

    /// Highlights the answers that are right, and makes their count the theme's score.
    void CheckBoard();

    const Puzzle &m_puzzle;
    QHash<QStringView, Cells> m_cells; ///< Each answer's cells, by the name of their array.
};

} // namespace quiz
