/*
 * Turns stored colour values into Qt colours and builds control palettes from them.
 */
#include "forms/colour.h"

namespace forms {

QColor Colour::toQColor() const
{
    constexpr quint32 systemFlag = 0x80000000;
    // Any flagged value other than windowBack becomes black.
    if (value & systemFlag)
        return *this == windowBack ? QColor(240, 240, 240) : QColor(Qt::black);

    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    const auto channel = [this](int shift) {
        return static_cast<int>((value >> shift) & 0xFF);
    };
    return {channel(0), channel(8), channel(16)};
}

QPalette paletteOf(Colour fore, Colour back)
{
    QPalette palette;
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, fore.toQColor());
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, back.toQColor());
    return palette;
}

} // namespace forms
