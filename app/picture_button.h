#pragma once

#include "forms/picture.h"

namespace quiz {

/// A word's picture, at the size that it has wherever the word appears.
struct ButtonFace
{
    QStringView picture;
    forms::TwipSize size{.width = 1935, .height = 975};
};

inline constexpr ButtonFace menuFace{.picture = u":/assets/button_menu.svg"};
inline constexpr ButtonFace nextFace{.picture = u":/assets/button_next.svg"};
inline constexpr ButtonFace exitFace{.picture = u":/assets/button_exit.svg"};
inline constexpr ButtonFace helpFace{.picture = u":/assets/button_help.svg",
                                     .size = {.width = 2055, .height = 975}};
inline constexpr ButtonFace checkFace{.picture = u":/assets/button_check.svg",
                                      .size = {.width = 2175, .height = 1215}};

struct ButtonDesign
{
    QStringView name;
    ButtonFace face;
    forms::TwipPoint corner;
    QStringView toolTip;
};

/// A picture that takes a click anywhere on its rectangle. It never takes the keyboard focus.
class PictureButton : public forms::Picture
{
    Q_OBJECT

public:
    PictureButton(QWidget *screen, const ButtonDesign &design);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace quiz
