/*
 * Holds the answer key and layout of a crossnumber whose numbers run down, through a row of
 * digits. Each answer has a column to itself, and its crossing is the Text1 digit with that
 * column's index. The digit row is row 4, so the crossing's index in the number is 4 less the
 * start row: 3482198 starts in row 0, so its digit 4, a 1, is left out and stored keeps 348298.
 * Even columns are lavender and odd ones lightPink, so neighbours differ. A clue number's left
 * edge is 720 + 600 * column, which puts the 4 of column 3 at 2520.
 */
#include "boards/puzzle.h"

#include <array>

namespace quiz {
namespace {

// The digit row, `Text1`, reads 10011101101.
constexpr std::array answers{
    Answer{
        .cells = u"Text3",
        .start = {.column = 1, .row = 1},
        .stored = u"240000", // 2400000
        .crossing = {.name = u"Text1(1)", .text = u"0"},
        .tint = lightPink,
        .clue = {.name = u"Label72",
                 .text = u"2.  Двести тысяч дюжин",
                 .place = {.left = 7320, .top = 2520, .width = 5055, .height = 375}},
        .number = forms::Caption{.name = u"Label4",
                                 .text = u"2",
                                 .place = {.left = 1320, .top = 2520, .width = 495, .height = 375}},
    },
    Answer{
        .cells = u"Text2",
        .start = {.column = 0, .row = 4},
        .stored = u"024", // 1024
        .crossing = {.name = u"Text1(0)", .text = u"1"},
        .tint = lavender,
        .clue = {.name = u"Label71",
                 .text = u"1. Количесво байт в килобайте",
                 .place = {.left = 7320, .top = 2040, .width = 5055, .height = 375}},
        .number = forms::Caption{.name = u"Label2",
                                 .text = u"1",
                                 .place = {.left = 720, .top = 4320, .width = 495, .height = 375}},
    },
    Answer{
        .cells = u"Text4",
        .start = {.column = 2, .row = 3},
        .stored = u"148576", // 1048576
        .crossing = {.name = u"Text1(2)", .text = u"0"},
        .tint = lavender,
        .clue = {.name = u"Label75",
                 .text = u"3.  Количество байт в мегабайте",
                 .place = {.left = 7320, .top = 3000, .width = 5055, .height = 375}},
        .number = forms::Caption{.name = u"Label5",
                                 .text = u"3",
                                 .place = {.left = 1920, .top = 3600, .width = 495, .height = 375}},
    },
    Answer{
        .cells = u"Text5",
        .start = {.column = 5, .row = 4},
        .stored = u"0", // 10
        .crossing = {.name = u"Text1(5)", .text = u"1"},
        .tint = lightPink,
        .clue = {.name = u"Label61",
                 .text = u"6. Основание общепринятой системы счисления.",
                 .place = {.left = 7320, .top = 4440, .width = 5055, .height = 615}},
        .number = forms::Caption{.name = u"Label10",
                                 .text = u"6",
                                 .place = {.left = 3720, .top = 4320, .width = 495, .height = 375}},
    },
    Answer{
        .cells = u"Text6",
        .start = {.column = 4, .row = 2},
        .stored = u"4952", // 49152
        .crossing = {.name = u"Text1(4)", .text = u"1"},
        .tint = lavender,
        .clue = {.name = u"Label74",
                 .text = u"5. Количество бит в 6 КБ.",
                 .place = {.left = 7320, .top = 3960, .width = 5055, .height = 375}},
        .number = forms::Caption{.name = u"Label11",
                                 .text = u"5",
                                 .place = {.left = 3120, .top = 3120, .width = 495, .height = 375}},
    },
    Answer{
        .cells = u"Text7",
        .start = {.column = 3, .row = 0},
        .stored = u"348298", // 3482198
        .crossing = {.name = u"Text1(3)", .text = u"1"},
        .tint = lightPink,
        .clue = {.name = u"Label68",
                 .text = u"4. 6486608(9)=?(10)",
                 .place = {.left = 7320, .top = 3480, .width = 5055, .height = 375}},
        .number = forms::Caption{.name = u"Label12",
                                 .text = u"4",
                                 .place = {.left = 2520, .top = 1920, .width = 495, .height = 375}},
    },
    Answer{
        .cells = u"Text8",
        .start = {.column = 6, .row = 1},
        .stored = u"111111", // 1110111
        .crossing = {.name = u"Text1(6)", .text = u"0"},
        .tint = lavender,
        .clue = {.name = u"Label69",
                 .text = u"7. Разность двоичных чисел 11011010 и 1100011",
                 .place = {.left = 7320, .top = 5160, .width = 5055, .height = 615}},
        .number = forms::Caption{.name = u"Label9",
                                 .text = u"7",
                                 .place = {.left = 4320, .top = 2520, .width = 495, .height = 375}},
    },
    Answer{
        .cells = u"Text9",
        .start = {.column = 7, .row = 0},
        .stored = u"457250", // 4572150
        .crossing = {.name = u"Text1(7)", .text = u"1"},
        .tint = lightPink,
        .clue = {.name = u"Label63",
                 .text = u"8. 2730564 (8) + 1641364(8)=?(8)",
                 .place = {.left = 7320, .top = 5880, .width = 5055, .height = 375}},
        .number = forms::Caption{.name = u"Label8",
                                 .text = u"8",
                                 .place = {.left = 4920, .top = 1920, .width = 495, .height = 375}},
    },
    Answer{
        .cells = u"Text10",
        .start = {.column = 9, .row = 1},
        .stored = u"221304", // 2210304
        .crossing = {.name = u"Text1(9)", .text = u"0"},
        .tint = lightPink,
        .clue =
            {.name = u"Label73",
             .text =
                 u"10. Сумма пятеричных чисел 232321 и 1422433, записанная в пятеричной системе счисления",
             .place = {.left = 7320, .top = 6840, .width = 5055, .height = 975}},
        .number = forms::Caption{.name = u"Label7",
                                 .text = u"10",
                                 .place = {.left = 6120, .top = 2520, .width = 495, .height = 375}},
    },
    Answer{
        .cells = u"Text11",
        .start = {.column = 8, .row = 4},
        .stored = u"224", // 1224
        .crossing = {.name = u"Text1(8)", .text = u"1"},
        .tint = lavender,
        .clue = {.name = u"Label27",
                 .text = u"9. Количество битов в 153 байтах",
                 .place = {.left = 7320, .top = 6360, .width = 5055, .height = 375}},
        .number = forms::Caption{.name = u"Label6",
                                 .text = u"9",
                                 .place = {.left = 5520, .top = 4320, .width = 495, .height = 375}},
    },
    Answer{
        .cells = u"Text12",
        .start = {.column = 10, .row = 3},
        .stored = u"20021", // 210021
        .crossing = {.name = u"Text1(10)", .text = u"1"},
        .tint = lavender,
        .clue = {.name = u"Label77",
                 .text = u"11. Десятичное число 574 в троичной системе счисления",
                 .place = {.left = 7320, .top = 7920, .width = 5055, .height = 615}},
        .number = forms::Caption{.name = u"Label13",
                                 .text = u"11",
                                 .place = {.left = 6720, .top = 3720, .width = 495, .height = 375}},
    },
};

// Text1 leads although no answer names it as its cells: it is the digit row, which can be edited,
// and 0 to 10 covers its eleven columns. The other runs index stored, so Text2, which stores 024,
// goes from 0 to 2. Text5 has one cell and needs no bounds, since first defaults to 0 and last to
// first. Text7 to Text12 are split: their first cells come one after another, then the rest of
// each array, ending with Text9. Together the runs name each of the 63 cells once, so a longer or
// shorter stored number needs its run changed too.
constexpr std::array focusOrder{
    FocusRun{.cells = u"Text1", .first = 0, .last = 10},
    FocusRun{.cells = u"Text2", .first = 0, .last = 2},
    FocusRun{.cells = u"Text3", .first = 0, .last = 5},
    FocusRun{.cells = u"Text4", .first = 0, .last = 5},
    FocusRun{.cells = u"Text5"},
    FocusRun{.cells = u"Text6", .first = 0, .last = 3},
    FocusRun{.cells = u"Text7", .first = 0},
    FocusRun{.cells = u"Text8", .first = 0},
    FocusRun{.cells = u"Text9", .first = 0},
    FocusRun{.cells = u"Text10", .first = 0},
    FocusRun{.cells = u"Text11", .first = 0},
    FocusRun{.cells = u"Text12", .first = 0},
    FocusRun{.cells = u"Text7", .first = 1, .last = 5},
    FocusRun{.cells = u"Text8", .first = 1, .last = 5},
    FocusRun{.cells = u"Text10", .first = 1, .last = 5},
    FocusRun{.cells = u"Text12", .first = 1, .last = 4},
    FocusRun{.cells = u"Text11", .first = 1, .last = 2},
    FocusRun{.cells = u"Text9", .first = 1, .last = 5},
};

} // namespace

// The codes are the reverse of those in conceptsPuzzle: here 3 stands for the results and 1 for
// the menu, so they cannot be copied between boards. As kind is Numbers, crossingLine is a row,
// and moving it means moving the start rows: 1048576 has its crossing 0 at index 1 only while it
// starts in row 3. The places of the clue numbers are written out, not derived from origin, so a
// new origin means editing them as well. The odd cell is the 4 in 348298, the second cell of
// Text7; it differs in height and leaves its colour unset.
constexpr Puzzle numbersPuzzle{
    .theme = NumbersTheme,
    .frame = {.name = u"Form4",
              .restoredSize = {.width = 10230, .height = 8865},
              .background = {.left = 0, .top = -120},
              .footer = {.left = 3720, .top = 10080},
              .exitButton = {.left = 11640, .top = 9600}},
    .title = {.name = u"Label1",
              .text = u"Кросснамбер ",
              .place = {.left = 720, .top = -120, .width = 14055, .height = 1815}},
    .checkButton = {.left = 720, .top = 8880},
    .nextButton = {.left = 13200, .top = 6600},
    .menuButton = {.left = 12600, .top = 8160},
    .codes = {.results = 3, .menu = 1},
    .grid = {.kind = Grid::Numbers, .origin = {.left = 720, .top = 2280}, .crossingLine = 4},
    .answers = answers,
    .focusOrder = focusOrder,
    .oddCell = {.name = u"Text7(1)", .height = 465},
};

} // namespace quiz
