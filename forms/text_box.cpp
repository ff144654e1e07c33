#include "forms/text_box.h"

namespace forms {
namespace {

/// The character to keep of a text that has just been edited.
QString oneCharacterOf(const QString &text, int cursor)
{
    // Whatever follows the cursor was in the box before, and is not to be pushed out.
    const QString kept = cursor < text.size() ? text.sliced(cursor) : text;
    const QString first = kept.left(!kept.isEmpty() && kept.front().isHighSurrogate() ? 2 : 1);
    return first.isValidUtf16() ? first : QString();
}

} // namespace

TextBox::TextBox(QWidget *form, QStringView name, TwipRect place, const BoxLook &look)
    : QLineEdit(form)
{
    setObjectName(name);
    setGeometry(place.toPixels());
    setAlignment(Qt::AlignCenter);
    setLook(look);
    // QLineEdit's length limit cuts an emoji in half, and so can its undo history under a
    // validator. setText() does neither, and clears that history.
    connect(this, &QLineEdit::textEdited, this,
            [this] { setText(oneCharacterOf(text(), cursorPosition())); });
}

void TextBox::setLook(const BoxLook &look)
{
    m_look = look;
    setFont(look.font.toQFont());
    setPalette(paletteOf(look.fore, look.back));
}

} // namespace forms
