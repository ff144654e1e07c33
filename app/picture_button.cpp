#include "app/picture_button.h"

#include <QMouseEvent>

#include <utility>

namespace quiz {

PictureButton::PictureButton(QWidget *screen, const ButtonDesign &design)
    : Picture(screen, design.name, design.face.picture, rectAt(design.corner, design.face.size))
{
    setToolTip(design.toolTip.toString());
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (std::exchange(m_pressed, false) && rect().contains(event->position().toPoint()))
        emit clicked();
}

// A double click counts once. Otherwise its second half would press the button that has just
// appeared under the pointer: the help would close as soon as it opened.
void PictureButton::mouseDoubleClickEvent(QMouseEvent * /*event*/)
{
    m_pressed = false;
}

} // namespace quiz
