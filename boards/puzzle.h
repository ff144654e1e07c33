#pragma once

#include "app/colours.h"
#include "app/frame.h"
#include "app/quiz_state.h"
#include "forms/caption.h"

#include <optional>
#include <span>

namespace quiz {

/// A place in a puzzle's grid, counted from 0.
struct Square
{
    int column = 0;
    int row = 0;
};

/// The printed letter or digit that an answer runs through. It is never typed and never checked.
struct Crossing
{
    QStringView name;
    QStringView text;
};

/// One row of an answer key.
struct Answer
{
    QStringView cells;  ///< The name of its array of cells.
    Square start;       ///< Where the whole word or number begins, which may be at its crossing.
    QStringView stored; ///< The whole word or number less its crossing: a character for each cell.
    Crossing crossing;
    int navyFrom = 0;              ///< The cells before this one have the default text colour.
    forms::Colour tint = lavender; ///< The ground of its clue, and of its cells if it is a number.
    forms::Caption clue;
    std::optional<forms::Caption> number{}; ///< The clue's number, above the answer's column.
};

/// Cells `first` to `last` of an array, upwards or downwards. `last` may be left out for one cell.
struct FocusRun
{
    QStringView cells;
    int first = 0;
    int last = first;
};

/// The one cell of a puzzle that differs from its neighbours.
struct OddCell
{
    QStringView name;
    std::optional<forms::Colour> fore{};
    std::optional<int> height{};
};

struct Grid
{
    enum Kind {
        Words,   ///< They run across, through a column of keyword letters.
        Numbers, ///< They run down, through a row of digits that the student can edit.
    };

    Kind kind;
    forms::TwipPoint origin;
    int crossingLine; ///< The column of the keyword, or the row of digits.
};

/// What a board stores in `NextScreen`. Any other code leads to no screen.
struct BoardCodes
{
    qint16 results;
    qint16 menu;
};

/// Everything in which one board differs from another.
struct Puzzle
{
    ThemeNumber theme;
    Frame frame;
    forms::Caption title;
    forms::TwipPoint checkButton;
    forms::TwipPoint nextButton;
    forms::TwipPoint menuButton;
    BoardCodes codes;
    Grid grid;
    std::span<const Answer> answers; ///< In check order.
    std::span<const FocusRun> focusOrder;
    OddCell oddCell;
};

extern const Puzzle conceptsPuzzle;
extern const Puzzle algorithmPuzzle;
extern const Puzzle numbersPuzzle;

} // namespace quiz
