/*
 * Builds a crossword board from a `Puzzle` and grades what is typed into it. The constructor makes
 * the clues and squares answer by answer and keeps the input cells in `m_cells` under the answer's
 * name, which is how `CheckBoard` finds them again. The score goes into the shared state. The
 * buttons that leave the board store a code, and `onUnload` turns it into the next screen.
 */
#include "boards/board.h"

using namespace forms;
using namespace Qt::StringLiterals;

namespace quiz {
namespace {

// The distance between the corners of neighbouring squares; a square of 495 leaves a gap of 105.
constexpr int gridPitch = 600;
constexpr TwipSize squareSize{.width = 495, .height = 495};

constexpr Font plainFont{.points = 12, .bold = true};
constexpr Font digitFont{.points = 13.5, .bold = true};
constexpr Font solvedFont{.points = 17, .bold = true, .italic = true};

constexpr LabelLook keywordLook{
    .font = {.face = Typeface::Script, .points = 24, .italic = true},
    .fore = navy,
    .back = lavender,
    .centred = true,
};

// With the origin at 720, 2760, the square at column 5, row 4 has its corner at 3720, 5160.
TwipRect placeOf(Square square, const Grid &grid)
{
    return rectAt({.left = grid.origin.left + gridPitch * square.column,
                   .top = grid.origin.top + gridPitch * square.row},
                  squareSize);
}

QString itemName(QStringView array, int index)
{
    return u"%1(%2)"_s.arg(array).arg(index);
}

// The background is carried over, since it can differ from answer to answer.
void highlight(TextBox *cell)
{
    cell->setLook({.font = solvedFont, .fore = purple, .back = cell->look().back});
}

} // namespace

Board::Board(Модуль1 &shared, const Puzzle &puzzle)
    : QuizScreen(shared, puzzle.frame)
    , m_puzzle(puzzle)
{
    new Label(this, puzzle.title, titleLook());
    addButton({.name = u"Image6",
               .face = checkFace,
               .corner = puzzle.checkButton,
               .toolTip = u"Если хочешь, проверь ответ"},
              [this] { CheckBoard(); });
    addButton({.name = u"Image4",
               .face = nextFace,
               .corner = puzzle.nextButton,
               .toolTip = u"Нажмите эту кнопку для просмотра своих результатов"},
              [this] { leave(m_puzzle.codes.results); });
    addMenuButton(u"Image5", puzzle.menuButton, [this] { leave(m_puzzle.codes.menu); });

    for (const Answer &answer : puzzle.answers)
        addAnswer(answer);
    // Must follow the loop, because it looks the cells up by name.
    setFocusOrder();
}

void Board::addAnswer(const Answer &answer)
{
    new Label(this, answer.clue, {.font = plainFont, .fore = navy, .back = answer.tint});
    if (answer.number)
        new Label(this, *answer.number, {.font = digitFont, .fore = navy, .centred = true});

    Cells cells;
    Square square = answer.start;
    // A reference into `square`, so that advancing it moves the square across for words and down
    // otherwise.
    int &along = m_puzzle.grid.kind == Grid::Words ? square.column : square.row;
    // The bound is inclusive because the crossing takes one square beyond the stored letters: a
    // start of 5 with 8 letters covers 5 to 13. If the crossing line lay outside that range, an
    // extra input cell would take its place.
    for (const qsizetype last = along + answer.stored.size(); along <= last; ++along) {
        if (along == m_puzzle.grid.crossingLine)
            addCrossing(answer.crossing, square);
        else
            cells << addCell(answer, static_cast<int>(cells.size()), square);
    }
    m_cells.insert(answer.cells, cells);
}

void Board::addCrossing(const Crossing &crossing, Square square)
{
    const TwipRect place = placeOf(square, m_puzzle.grid);
    if (m_puzzle.grid.kind == Grid::Words) {
        new Label(this, {.name = crossing.name, .text = crossing.text, .place = place},
                  keywordLook);
    } else {
        // This box is not added to `m_cells`, so its content plays no part in the grading.
        auto *digit = new TextBox(this, crossing.name, place,
                                  {.font = digitFont, .fore = navy, .back = lightCyan});
        digit->setText(crossing.text.toString());
    }
}

TextBox *Board::addCell(const Answer &answer, int index, Square square)
{
    // An answer of one cell has no array, and so no index.
    const QString name =
        answer.stored.size() == 1 ? answer.cells.toString() : itemName(answer.cells, index);
    TwipRect place = placeOf(square, m_puzzle.grid);
    // Cells before `navyFrom` take the system's text colour: with 4, cells 0 to 3 do, and navy
    // starts at cell 4.
    BoxLook look{
        .font = plainFont,
        .fore = index < answer.navyFrom ? windowText : navy,
        .back = m_puzzle.grid.kind == Grid::Words ? lightCyan : answer.tint,
    };
    if (const OddCell &odd = m_puzzle.oddCell; name == odd.name) {
        // An override that is not set leaves the value worked out above.
        look.fore = odd.fore.value_or(look.fore);
        place.height = odd.height.value_or(place.height);
    }
    return new TextBox(this, name, place, look);
}

void Board::setFocusOrder()
{
    QList<TextBox *> order;
    for (const FocusRun &run : m_puzzle.focusOrder) {
        // The bare name matches only an answer of one cell; the cells of longer answers carry an
        // index.
        if (auto *single = findChild<TextBox *>(run.cells.toString())) {
            order << single;
            continue;
        }
        // A run may go backwards: from 3 to 1 it gives 3, 2, 1. Both ends are included, hence the
        // stop one step past `last`.
        const int step = run.first <= run.last ? 1 : -1;
        for (int index = run.first; index != run.last + step; index += step)
            order << findChild<TextBox *>(itemName(run.cells, index));
    }
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    // The focus order must not be empty, since `first()` needs an element.
    order.first()->setFocus();
}

// A highlight is never taken back, so a word that is spoilt afterwards stays purple; it just no
// longer counts.
void Board::CheckBoard()
{
    // Counted afresh on each check, so checking twice does not add up.
    qint16 score = 0;
    for (const Answer &answer : m_puzzle.answers) {
        const Cells cells = m_cells.value(answer.cells);
        QString TypedWord;
        for (const TextBox *cell : cells)
            TypedWord += cell->text();
        // The comparison is exact, including case, and leaves out the crossing letter: Text1 must
        // read "прогрмма". An empty cell adds nothing to the joined text.
        if (TypedWord == answer.stored) {
            std::ranges::for_each(cells, highlight);
            ++score;
        }
    }
    state().setScore(m_puzzle.theme, score);
}

void Board::onUnload()
{
    // The handler reads only the stored code, so a value that matches neither code shows no
    // further screen.
    if (state().NextScreen == m_puzzle.codes.menu)
        shared().Form1.show();
    if (state().NextScreen == m_puzzle.codes.results) {
        // Checked here rather than by ДАЛЕЕ because the close box can lead to the results as well,
        // and must not grade this student on an earlier one's score.
        CheckBoard();
        shared().Form6.show();
    }
}

} // namespace quiz
