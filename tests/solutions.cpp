/*
 * Works out the right answers of a board and counts how many are filled in. Squares are picked out
 * by size and sorted by place into lines, which are then paired in order with the known texts, so
 * the texts must be listed in the order of the lines on the board. Counting compares the answer
 * squares and skips the given ones.
 */
#include "tests/solutions.h"

#include <QLineEdit>
#include <QMap>

using namespace Qt::StringLiterals;

namespace {

constexpr int squareWidth = 33;
constexpr int numberLabelHeight = 25;
constexpr int digitRowTop = 312;

QStringList numbers()
{
    const auto read = [](const char *digits, int base) {
        return QByteArray(digits).toInt(nullptr, base);
    };
    // These follow the columns from left to right. The seventh is 218 - 99 = 119, written in
    // binary as 1110111.
    return {
        QString::number(1 << 10),
        QString::number(200'000 * 12),
        QString::number(1 << 20),
        QString::number(read("6486608", 9)),
        QString::number(6 * 1024 * 8),
        QString::number(10),
        QString::number(0b11011010 - 0b1100011, 2),
        QString::number(read("2730564", 8) + read("1641364", 8), 8),
        QString::number(153 * 8),
        QString::number(read("232321", 5) + read("1422433", 5), 5),
        QString::number(574, 3),
    };
}

bool isNumberPuzzle(const QWidget &board)
{
    return board.objectName() == u"Form4";
}

QStringList textsOf(const QWidget &board)
{
    if (isNumberPuzzle(board))
        return numbers();
    if (board.objectName() == u"Form5")
        return u"программа условие аргумент компьютер результат бейсик ветвление схема"_s.split(
            u' ');
    return u"бит принтер форма протокол ресурс анимация браузер сеть вирус макрос файл"_s.split(
        u' ');
}

} // namespace

QList<Entry> solutionOf(const QWidget &board)
{
    QMap<int, QMap<int, QWidget *>> lines;
    for (QWidget *control : board.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->width() != squareWidth || control->height() == numberLabelHeight)
            continue;
        const QPoint at = isNumberPuzzle(board) ? control->pos().transposed() : control->pos();
        lines[at.y()][at.x()] = control;
    }

    QStringList texts = textsOf(board);
    if (lines.size() != texts.size())
        qFatal("The board has the wrong number of entries");
    QList<Entry> entries;
    for (const auto &line : std::as_const(lines)) {
        entries << Entry{.text = texts.takeFirst(), .squares = line.values()};
        if (entries.last().text.size() != line.size())
            qFatal("%s does not fit its squares", qUtf8Printable(entries.last().text));
    }
    return entries;
}

bool isAnswerCell(const QWidget *square)
{
    // In the number puzzle the given digits share one row, while on the other boards a given
    // letter is a square that is not a line edit.
    if (isNumberPuzzle(*square->window()))
        return square->y() != digitRowTop;
    return qobject_cast<const QLineEdit *>(square) != nullptr;
}

int countSolved(const QWidget &board)
{
    const auto isSolved = [](const Entry &entry) {
        for (qsizetype i = 0; i < entry.text.size(); ++i) {
            const QWidget *square = entry.squares.at(i);
            // An empty square counts as wrong, and so does one with more than the one character.
            if (isAnswerCell(square) && square->property("text").toString() != entry.text.at(i))
                return false;
        }
        return true;
    };
    return static_cast<int>(std::ranges::count_if(solutionOf(board), isSolved));
}
