#pragma once

#include "app/quiz_state.h"
#include "forms/form_reference.h"

namespace quiz {

/// What the screens share for a whole run. They meet only here: a screen that leaves records its
/// wish in the state and unloads itself, and its Unload handler shows the next by its reference.
struct Модуль1
{
    QuizState state;
    forms::Runtime runtime;

    forms::FormReference Form1{runtime}; ///< The main menu.
    forms::FormReference Form3{runtime}; ///< The concepts board.
    forms::FormReference Form4{runtime}; ///< The number puzzle board.
    forms::FormReference Form5{runtime}; ///< The algorithm board.
    forms::FormReference Form6{runtime}; ///< The results screen.
};

} // namespace quiz
