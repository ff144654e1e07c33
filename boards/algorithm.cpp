/*
 * Holds the algorithm board as constant data: the answers with their squares and clues, the order
 * in which Tab visits the cells, and the puzzle that joins both to the window's layout. `Board`
 * turns it into controls and grades against it. A stored word leaves out the letter in the
 * crossing column, which the board shows ready-made. Text1 starts at column 0 and stores 8
 * letters, so it covers columns 0 to 8, with the ready-made А in column 5. A changed word
 * therefore needs a start column that still puts its missing letter in column 5.
 */
#include "boards/puzzle.h"

#include <array>

namespace quiz {
namespace {

// The keyword is АЛГОРИТМ.
constexpr std::array answers{
    Answer{
        .cells = u"Text1",
        .start = {.column = 0, .row = 0},
        .stored = u"прогрмма", // программа
        .crossing = {.name = u"Label26", .text = u"А"},
        .navyFrom = 1,
        .clue =
            {.name = u"Label11",
             .text =
                 u"Упорядоченная последовательность команд компьютера, напрвленных на решение задачи",
             .place = {.left = 6240, .top = 2640, .width = 7215, .height = 615}},
    },
    Answer{
        .cells = u"Text5",
        .start = {.column = 5, .row = 4},
        .stored = u"езультат", // результат
        .crossing = {.name = u"Label5", .text = u"Р"},
        .navyFrom = 4,
        .clue = {.name = u"Label12",
                 .text = u"Конечные данные",
                 .place = {.left = 9120, .top = 5280, .width = 3015, .height = 375}},
    },
    Answer{
        .cells = u"Text2",
        .start = {.column = 3, .row = 1},
        .stored = u"усовие", // условие
        .crossing = {.name = u"Label25", .text = u"Л"},
        .navyFrom = 3,
        .clue = {.name = u"Label19",
                 .text = u"Необходимая запись в разветвляющемся алгоритме",
                 .place = {.left = 6720, .top = 3360, .width = 7575, .height = 375}},
    },
    Answer{
        .cells = u"Text3",
        .start = {.column = 3, .row = 2},
        .stored = u"арумент", // аргумент
        .crossing = {.name = u"Label24", .text = u"Г"},
        .clue = {.name = u"Label18",
                 .text = u"Исходные данные.",
                 .place = {.left = 7320, .top = 3960, .width = 3015, .height = 375}},
    },
    Answer{
        .cells = u"Text4",
        .start = {.column = 4, .row = 3},
        .stored = u"кмпьютер", // компьютер
        .crossing = {.name = u"Label4", .text = u"О"},
        .navyFrom = 4,
        .clue = {.name = u"Label21",
                 .text = u"Универсальное электронное устройство для обработки информации",
                 .place = {.left = 8520, .top = 4440, .width = 5895, .height = 615}},
    },
    Answer{
        .cells = u"Text6",
        .start = {.column = 1, .row = 5},
        .stored = u"бейск", // бейсик
        .crossing = {.name = u"Label6", .text = u"И"},
        .navyFrom = 3,
        .clue = {.name = u"Label20",
                 .text = u"Один из первых языков программирования",
                 .place = {.left = 5040, .top = 5880, .width = 6375, .height = 375}},
    },
    Answer{
        .cells = u"Text7",
        .start = {.column = 3, .row = 6},
        .stored = u"вевление", // ветвление
        .crossing = {.name = u"Label7", .text = u"Т"},
        .navyFrom = 2,
        .clue = {.name = u"Label13",
                 .text = u"Один из типов алгоритма",
                 .place = {.left = 7920, .top = 6480, .width = 3735, .height = 375}},
    },
    Answer{
        .cells = u"Text8",
        .start = {.column = 2, .row = 7},
        .stored = u"схеа", // схема
        .crossing = {.name = u"Label8", .text = u"М"},
        .navyFrom = 2,
        .clue = {.name = u"Label14",
                 .text = u"Графическое описание алгоритма",
                 .place = {.left = 5040, .top = 7080, .width = 5175, .height = 375}},
    },
};

// `Board` expands these runs, in this order, into one chain of cells. The indexes count input
// cells and skip the crossing, so the 8 letters of Text1 are 0 to 7 although the word covers 9
// squares. The chain does not follow the words: after Text1(1) it goes to the first cells of Text2
// to Text8, and it comes back to Text1(2) only after Text6(4). Cells are looked up by name, so
// each index must exist; when a stored word changes length, its runs must change with it. Between
// them the runs reach each input cell once.
constexpr std::array focusOrder{
    FocusRun{.cells = u"Text1", .first = 0, .last = 1},
    FocusRun{.cells = u"Text2", .first = 0},
    FocusRun{.cells = u"Text3", .first = 0},
    FocusRun{.cells = u"Text4", .first = 0},
    FocusRun{.cells = u"Text5", .first = 0},
    FocusRun{.cells = u"Text6", .first = 0},
    FocusRun{.cells = u"Text7", .first = 0},
    FocusRun{.cells = u"Text8", .first = 0},
    FocusRun{.cells = u"Text5", .first = 1, .last = 4},
    FocusRun{.cells = u"Text7", .first = 1, .last = 5},
    FocusRun{.cells = u"Text8", .first = 1, .last = 2},
    FocusRun{.cells = u"Text4", .first = 1, .last = 6},
    FocusRun{.cells = u"Text2", .first = 1, .last = 5},
    FocusRun{.cells = u"Text3", .first = 1, .last = 3},
    FocusRun{.cells = u"Text6", .first = 1, .last = 4},
    FocusRun{.cells = u"Text1", .first = 2, .last = 7},
    FocusRun{.cells = u"Text3", .first = 4, .last = 6},
    FocusRun{.cells = u"Text4", .first = 7},
    FocusRun{.cells = u"Text5", .first = 5, .last = 7},
    FocusRun{.cells = u"Text7", .first = 6, .last = 7},
    FocusRun{.cells = u"Text8", .first = 3},
};

} // namespace

// The two codes must differ, because the board's unload handler compares `NextScreen` with each in
// turn. Neither is 0, the value that an unset `NextScreen` counts as, so an unset one leads
// nowhere. For a grid of words `crossingLine` is a column: with the origin at 720 and squares 600
// apart, the keyword stands at 720 + 5 * 600 = 3720. `oddCell` overrides the colour that
// `navyFrom` gives: Text1(0) lies below its limit of 1 and would be `windowText`, but becomes
// `menuText`. It sets no height, so the cell keeps the usual one.
constexpr Puzzle algorithmPuzzle{
    .theme = AlgorithmTheme,
    .frame = {.name = u"Form5",
              .restoredSize = {.width = 9420, .height = 8115},
              .background = {.left = 0, .top = 0},
              .footer = {.left = 4200, .top = 10080},
              .exitButton = {.left = 11160, .top = 9480}},
    .title = {.name = u"Label1",
              .text = u"Алгоритм",
              .place = {.left = 0, .top = 0, .width = 14055, .height = 1815}},
    .checkButton = {.left = 960, .top = 8400},
    .nextButton = {.left = 12960, .top = 6480},
    .menuButton = {.left = 12000, .top = 8040},
    .codes = {.results = 3, .menu = 2},
    .grid = {.kind = Grid::Words, .origin = {.left = 720, .top = 2760}, .crossingLine = 5},
    .answers = answers,
    .focusOrder = focusOrder,
    .oddCell = {.name = u"Text1(0)", .fore = forms::menuText},
};

} // namespace quiz
