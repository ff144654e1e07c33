#pragma once

#include "forms/colour.h"
#include "forms/font.h"
#include "forms/twips.h"

#include <QLineEdit>

namespace forms {

struct TextBoxLook
{
    Font font{};
    Colour fore = windowText;
    Colour back = windowBack;
};

/// A box for one centred character. Of a longer paste it keeps the first; when full it takes no
/// more.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    TextBox(QWidget *form, QStringView name, TwipRect place, const TextBoxLook &look);

    TextBoxLook look() const { return m_look; }
    void setLook(const TextBoxLook &look);

private:
    TextBoxLook m_look;
};

} // namespace forms
