#pragma once

#include "app/shared_module.h"

namespace quiz {

/// Tells each reference how its screen is built, and shows the main menu.
void start(Модуль1 &shared);

} // namespace quiz
