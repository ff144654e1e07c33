#pragma once

#include <QFont>
#include <QStringList>
#include <QTextOption>

namespace forms {

/// Breaks plain text into lines: at its own line breaks, and where it is wider than `width`.
QStringList wrapText(QString text, const QFont &font, int width, QTextOption::WrapMode mode);

} // namespace forms
