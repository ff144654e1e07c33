#pragma once

#include <QFont>

namespace forms {

enum class Typeface {
    Sans,   ///< "MS Sans Serif", or else Liberation Sans
    Serif,  ///< "Times New Roman", or else Liberation Serif
    Script, ///< "Monotype Corsiva", or else Z003
};

struct Font
{
    Typeface face = Typeface::Sans;
    double points = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    /// A point is always 4/3 of a logical pixel, so text keeps its proportion to the boxes.
    QFont toQFont() const;
};

} // namespace forms
