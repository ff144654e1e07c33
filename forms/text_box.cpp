#include "forms/text_box.h"

#include <QValidator>

namespace forms {
namespace {

// QLineEdit's own length limit counts UTF-16 units, and so cuts an emoji in half.
class OneCharacter : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &text, int &cursor) const override
    {
        if (text.isEmpty())
            return Acceptable;

        const int firstLength = text.front().isHighSurrogate() ? 2 : 1;
        // Whatever follows the cursor was in the box before, and is not to be pushed out.
        if (text.size() > firstLength && cursor < text.size())
            return Invalid;

        text.truncate(firstLength);
        cursor = std::min(cursor, firstLength);
        return text.isValidUtf16() ? Acceptable : Invalid;
    }
};

} // namespace

TextBox::TextBox(QWidget *form, QStringView name, TwipRect place, const TextBoxLook &look)
    : QLineEdit(form)
{
    setObjectName(name);
    setGeometry(place.toPixels());
    setAlignment(Qt::AlignCenter);
    setValidator(new OneCharacter(this));
    setLook(look);
}

void TextBox::setLook(const TextBoxLook &look)
{
    m_look = look;
    setFont(look.font.toQFont());
    setPalette(paletteOf(look.fore, look.back));
}

} // namespace forms
