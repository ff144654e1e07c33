/*
 * Lets QTextLayout break the text at the given width, then copies out the characters of each line.
 */
#include "forms/text_wrap.h"

#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace forms {

QStringList wrapText(QString text, const QFont &font, int width, QTextOption::WrapMode mode)
{
    // QTextLayout breaks at LineSeparator, not at a newline. CRLF goes first, or a carriage return
    // would stay in the line.
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', QChar::LineSeparator);

    QTextOption option;
    option.setWrapMode(mode);
    QTextLayout layout(text, font);
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
    layout.endLayout();
    return lines;
}

} // namespace forms
