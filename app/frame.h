#pragma once

#include "forms/twips.h"

#include <QStringView>

namespace quiz {

/// A screen's window, and where the furniture common to all screens stands in it.
struct Frame
{
    QStringView name;
    forms::TwipSize restoredSize;
    forms::TwipPoint background;
    forms::TwipPoint footer;
    forms::TwipPoint exitButton;
};

} // namespace quiz
