#pragma once

#include "forms/twips.h"

#include <QStringView>

namespace forms {

/// What a label or an option is called, what it says and where it stands.
struct Caption
{
    QStringView name{};
    QStringView text{};
    TwipRect place{};
};

} // namespace forms
