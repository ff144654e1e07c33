#pragma once

#include "forms/box_look.h"
#include "forms/caption.h"

#include <QRadioButton>

namespace forms {

/// One of a form's options; selecting it clears the others. Its whole box takes the click.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    OptionButton(QWidget *form, const Caption &caption, const BoxLook &look);

protected:
    bool hitButton(const QPoint &point) const override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace forms
