#pragma once

#include "forms/box_look.h"
#include "forms/twips.h"

#include <QLineEdit>

namespace forms {

/// A box for one centred character. Of a longer paste it keeps the first; when full it takes no
/// more.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    TextBox(QWidget *form, QStringView name, TwipRect place, const BoxLook &look);

    BoxLook look() const { return m_look; }
    void setLook(const BoxLook &look);

private:
    BoxLook m_look;
};

} // namespace forms
