#pragma once

#include "app/quiz_state.h"
#include "forms/form.h"

namespace quiz {

/// Asks for `StudentName` until the student confirms it. Any name will do, even an empty one.
void registerStudent(forms::Form &owner, QuizState &state);

} // namespace quiz
