#pragma once

#include <QPalette>

namespace forms {

/// A colour written as 0x00BBGGRR, or as 0x800000nn for system colour nn.
struct Colour
{
    quint32 value = 0;

    QColor toQColor() const;

    friend constexpr bool operator==(Colour, Colour) = default;
};

// The system colours are dark on light whatever the desktop's theme, because the screens mix them
// with light colours of their own.
inline constexpr Colour menuText{0x80000007};
inline constexpr Colour windowText{0x80000008};
inline constexpr Colour windowBack{0x8000000F};
inline constexpr Colour buttonText{0x80000012};

/// The palette of a control with `fore` text on a `back` ground, whichever roles it draws with.
QPalette paletteOf(Colour fore, Colour back);

} // namespace forms
