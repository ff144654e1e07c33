#pragma once

#include <QWidget>

/// A whole word or number, and the squares that it runs through, its crossing included.
struct Entry
{
    QString text;
    QWidgetList squares;
};

/// The solution of a board, top to bottom or left to right. It owes nothing to the program's answer
/// keys: the words are spelt out, the numbers are calculated, and the squares are found by sight.
QList<Entry> solutionOf(const QWidget &board);

/// Whether the student has to fill a square, as opposed to its letter or digit being given.
bool isAnswerCell(const QWidget *square);

/// How many entries of a board are filled in correctly.
int countSolved(const QWidget &board);
