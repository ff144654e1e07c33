#include "forms/option_button.h"

#include <QPainter>

namespace forms {

OptionButton::OptionButton(QWidget *form, const Caption &caption, const BoxLook &look)
    : QRadioButton(caption.text.toString(), form)
{
    setObjectName(caption.name);
    setGeometry(caption.place.toPixels());
    setFont(look.font.toQFont());
    setPalette(paletteOf(look.fore, look.back));
    setAutoFillBackground(true);
}

bool OptionButton::hitButton(const QPoint &point) const
{
    return rect().contains(point);
}

// Skips QAbstractButton's handler, which takes the other options out of the Tab order.
void OptionButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

// The style's indicator has one small size, and is lost beside a large caption.
void OptionButton::paintEvent(QPaintEvent * /*event*/)
{
    const QColor fore = palette().windowText().color();
    constexpr int indent = 46;
    constexpr double radius = 11;
    const QPointF centre(indent / 2.0, height() / 2.0);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(fore);
    painter.drawText(rect().adjusted(indent, 0, 0, 0), Qt::AlignVCenter, text());

    if (hasFocus()) {
        painter.setPen(QPen(fore, 1, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }

    painter.setPen(QPen(fore, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    if (isChecked()) {
        painter.setBrush(fore);
        painter.drawEllipse(centre, radius / 2, radius / 2);
    }
}

} // namespace forms
