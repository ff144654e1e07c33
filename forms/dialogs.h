#pragma once

#include <QString>

class QWidget;

namespace forms {

enum class Reply { Yes = 6, No = 7 };

/// Asks for a line of text. Cancel, Escape and the close box give an empty one.
QString inputBox(QWidget *owner, const QString &prompt, const QString &title);

/// Asks a question in plain text. Escape and the close box mean No. A text too long for the screen
/// is shown without its middle.
Reply messageBox(QWidget *owner, const QString &text, const QString &title);

} // namespace forms
