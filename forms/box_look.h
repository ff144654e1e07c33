#pragma once

#include "forms/colour.h"
#include "forms/font.h"

namespace forms {

/// The look of a control that always fills its box: a text box or an option.
struct BoxLook
{
    Font font{};
    Colour fore = windowText;
    Colour back = windowBack;
};

} // namespace forms
