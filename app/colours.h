/*
 * Named colours for the screens' text and backgrounds; the values read blue, green, red from the
 * high byte down, so navy is 0x00800000.
 */
#pragma once

#include "forms/colour.h"

namespace quiz {

inline constexpr forms::Colour navy{0x00800000};
inline constexpr forms::Colour purple{0x00800080};
inline constexpr forms::Colour darkTeal{0x00404000};
inline constexpr forms::Colour lavender{0x00FFC0C0};
inline constexpr forms::Colour lightPink{0x00FFC0FF};
inline constexpr forms::Colour lightCyan{0x00FFFFC0};
inline constexpr forms::Colour white{0x00FFFFFF};

} // namespace quiz
