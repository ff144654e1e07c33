/*
 * Holds the answer key and layout of a crossword whose words run across, through a column of
 * keyword letters. An answer gives the square where its full word starts, the printed letter, and
 * the letters left to type. With the keyword in column 4, the printed letter's index in the word
 * is 4 less the start column: ресурс starts in column 0, so its letter 4, Р, is printed and stored
 * keeps ресус. navyFrom equals that index, so the colour changes where the word passes the
 * keyword. The answers stand in check order, not row order; the printed letters spell the keyword
 * only when read by row.
 */
#include "boards/puzzle.h"

#include <array>

namespace quiz {
namespace {

// The keyword is ИНФОРМАТИКА.
constexpr std::array answers{
    Answer{
        .cells = u"Text1",
        .start = {.column = 3, .row = 0},
        .stored = u"бт", // бит
        .crossing = {.name = u"Label26", .text = u"И"},
        .navyFrom = 1,
        .clue = {.name = u"Label12",
                 .text = u"Минимальный объем информации",
                 .place = {.left = 4200, .top = 2520, .width = 5055, .height = 375}},
    },
    Answer{
        .cells = u"Text5",
        .start = {.column = 0, .row = 4},
        .stored = u"ресус", // ресурс
        .crossing = {.name = u"Label5", .text = u"Р"},
        .navyFrom = 4,
        .clue = {.name = u"Label16",
                 .text = u"Запас некоторых средств",
                 .place = {.left = 4200, .top = 5040, .width = 4095, .height = 375}},
    },
    Answer{
        .cells = u"Text9",
        .start = {.column = 3, .row = 8},
        .stored = u"врус", // вирус
        .crossing = {.name = u"Label9", .text = u"И"},
        .navyFrom = 1,
        .clue = {.name = u"Label20",
                 .text = u"\"Вредитель\" компьютерных программ",
                 .place = {.left = 5280, .top = 7320, .width = 5295, .height = 495}},
    },
    Answer{
        .cells = u"Text2",
        .start = {.column = 1, .row = 1},
        .stored = u"притер", // принтер
        .crossing = {.name = u"Label25", .text = u"Н"},
        .navyFrom = 3,
        .clue = {.name = u"Label13",
                 .text = u"Устройство вывода информации",
                 .place = {.left = 5280, .top = 3120, .width = 4575, .height = 375}},
    },
    Answer{
        .cells = u"Text3",
        .start = {.column = 4, .row = 2},
        .stored = u"орма", // форма
        .crossing = {.name = u"Label24", .text = u"Ф"},
        .clue = {.name = u"Label14",
                 .text = u"Основа любого приложения, представляющая собой окно",
                 .place = {.left = 5880, .top = 3600, .width = 5175, .height = 615}},
    },
    Answer{
        .cells = u"Text4",
        .start = {.column = 0, .row = 3},
        .stored = u"проткол", // протокол
        .crossing = {.name = u"Label4", .text = u"О"},
        .navyFrom = 4,
        .clue = {.name = u"Label15",
                 .text =
                     u"Свод правил и стандартов, по которым взаимодействуют различные устройства",
                 .place = {.left = 5280, .top = 4320, .width = 5895, .height = 615}},
    },
    Answer{
        .cells = u"Text6",
        .start = {.column = 1, .row = 5},
        .stored = u"аниация", // анимация
        .crossing = {.name = u"Label6", .text = u"М"},
        .navyFrom = 3,
        .clue = {.name = u"Label17",
                 .text = u"Иллюзия движения на экране",
                 .place = {.left = 5880, .top = 5520, .width = 4455, .height = 495}},
    },
    Answer{
        .cells = u"Text7",
        .start = {.column = 2, .row = 6},
        .stored = u"брузер", // браузер
        .crossing = {.name = u"Label7", .text = u"А"},
        .navyFrom = 2,
        .clue = {.name = u"Label18",
                 .text = u"Программа для просмотра Web-страницы",
                 .place = {.left = 5880, .top = 6120, .width = 5655, .height = 495}},
    },
    Answer{
        .cells = u"Text8",
        .start = {.column = 2, .row = 7},
        .stored = u"сеь", // сеть
        .crossing = {.name = u"Label8", .text = u"Т"},
        .navyFrom = 2,
        .clue = {.name = u"Label19",
                 .text = u"Способ организации работы нескольких компьютеров",
                 .place = {.left = 4080, .top = 6720, .width = 7095, .height = 495}},
    },
    Answer{
        .cells = u"Text10",
        .start = {.column = 2, .row = 9},
        .stored = u"марос", // макрос
        .crossing = {.name = u"Label10", .text = u"К"},
        .navyFrom = 2,
        .clue =
            {.name = u"Label21",
             .text =
                 u"Набор действий, которые можно выполнить с помощью одной команды, имеющей имя",
             .place = {.left = 5280, .top = 7920, .width = 6135, .height = 615}},
    },
    Answer{
        .cells = u"Text11",
        .start = {.column = 3, .row = 10},
        .stored = u"фйл", // файл
        .crossing = {.name = u"Label11", .text = u"А"},
        .navyFrom = 1,
        .clue =
            {.name = u"Label22",
             .text =
                 u"Область памяти на носителе, имеющая название и содержащая определенную информацию",
             .place = {.left = 4680, .top = 8640, .width = 6855, .height = 615}},
    },
};

// Runs count cells by their place in stored, so the printed letter has no index. Text9 stores
// врус, so its run from 3 to 1 visits с, у, р and leaves в to the later run at 0. A run with only
// first is a single cell, because last defaults to first. The first ten runs leave out cell 0 of
// their arrays, the next ten pick those up, and Text1 ends the list with both its cells. Together
// they name each of the 52 cells once, so a change in the length of a stored word needs a matching
// change here.
constexpr std::array focusOrder{
    FocusRun{.cells = u"Text9", .first = 3, .last = 1},
    FocusRun{.cells = u"Text11", .first = 2, .last = 1},
    FocusRun{.cells = u"Text6", .first = 6, .last = 1},
    FocusRun{.cells = u"Text3", .first = 3, .last = 1},
    FocusRun{.cells = u"Text2", .first = 5, .last = 1},
    FocusRun{.cells = u"Text10", .first = 4, .last = 1},
    FocusRun{.cells = u"Text4", .first = 6, .last = 1},
    FocusRun{.cells = u"Text8", .first = 2, .last = 1},
    FocusRun{.cells = u"Text7", .first = 5, .last = 1},
    FocusRun{.cells = u"Text5", .first = 4, .last = 1},
    FocusRun{.cells = u"Text11", .first = 0},
    FocusRun{.cells = u"Text10", .first = 0},
    FocusRun{.cells = u"Text9", .first = 0},
    FocusRun{.cells = u"Text8", .first = 0},
    FocusRun{.cells = u"Text7", .first = 0},
    FocusRun{.cells = u"Text6", .first = 0},
    FocusRun{.cells = u"Text5", .first = 0},
    FocusRun{.cells = u"Text4", .first = 0},
    FocusRun{.cells = u"Text3", .first = 0},
    FocusRun{.cells = u"Text2", .first = 0},
    FocusRun{.cells = u"Text1", .first = 1, .last = 0},
};

} // namespace

// The extern declaration in puzzle.h gives this constant external linkage; without it, constexpr
// would keep the object private to this file and other files could not link to it. The two spans
// only point at the arrays above, which works because those arrays last as long as the program. As
// kind is Words, crossingLine is a column, and it must agree with the start columns: форма starts
// in column 4, so its first letter is the printed one and stored begins with о. The odd cell is
// the б of бит; Colour::toQColor turns menuText black, just as it does windowText.
constexpr Puzzle conceptsPuzzle{
    .theme = ConceptsTheme,
    .frame = {.name = u"Form3",
              .restoredSize = {.width = 10065, .height = 8310},
              .background = {.left = -120, .top = 0},
              .footer = {.left = 3720, .top = 10080},
              .exitButton = {.left = 11160, .top = 9600}},
    .title = {.name = u"Label1",
              .text = u"Основные понятия ",
              .place = {.left = 240, .top = 120, .width = 14055, .height = 1575}},
    .checkButton = {.left = 120, .top = 9240},
    .nextButton = {.left = 12720, .top = 6480},
    .menuButton = {.left = 11880, .top = 8040},
    .codes = {.results = 1, .menu = 3},
    .grid = {.kind = Grid::Words, .origin = {.left = 360, .top = 2520}, .crossingLine = 4},
    .answers = answers,
    .focusOrder = focusOrder,
    .oddCell = {.name = u"Text1(0)", .fore = forms::menuText},
};

} // namespace quiz
