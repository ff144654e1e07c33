#pragma once

#include "forms/caption.h"
#include "forms/colour.h"
#include "forms/font.h"

#include <QRadioButton>

namespace forms {

struct OptionLook
{
    Font font{};
    Colour fore = buttonText;
    Colour back = windowBack;
};

/// One of a form's options; selecting it clears the others. Its whole box takes the click.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    OptionButton(QWidget *form, const Caption &caption, const OptionLook &look);

protected:
    bool hitButton(const QPoint &point) const override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace forms
