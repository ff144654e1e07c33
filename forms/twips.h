#pragma once

#include <QRect>

namespace forms {

/// Screens are laid out in twips, from the top left of the window's client area.
inline constexpr int twipsPerPixel = 15;

struct TwipPoint
{
    int left = 0;
    int top = 0;

    constexpr QPoint toPixels() const { return {left / twipsPerPixel, top / twipsPerPixel}; }
};

struct TwipSize
{
    int width = 0;
    int height = 0;

    constexpr QSize toPixels() const { return {width / twipsPerPixel, height / twipsPerPixel}; }
};

struct TwipRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr QRect toPixels() const
    {
        return {TwipPoint{left, top}.toPixels(), TwipSize{width, height}.toPixels()};
    }
};

constexpr TwipRect rectAt(TwipPoint corner, TwipSize size)
{
    return {.left = corner.left, .top = corner.top, .width = size.width, .height = size.height};
}

} // namespace forms
