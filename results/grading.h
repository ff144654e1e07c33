#pragma once

#include "app/quiz_state.h"

#include <array>

namespace quiz {

inline constexpr QStringView poorGrade = u"Плохо, попробуйте еще раз!";
inline constexpr QStringView goodGrade = u"Хорошо, но нужно подучить!";
inline constexpr QStringView excellentGrade = u"Отлично, так держать!";

/// A theme's grade bands, by the number of correct answers at which each begins.
struct Grading
{
    int questions;
    int goodFrom;
    int excellentFrom;

    constexpr QStringView grade(int correct) const
    {
        if (correct >= excellentFrom)
            return excellentGrade;
        return correct >= goodFrom ? goodGrade : poorGrade;
    }
};

/// In `Theme` order.
inline constexpr std::array<Grading, ThemeNames.size()> gradingTable{{
    {.questions = 11, .goodFrom = 5, .excellentFrom = 9}, // Основные понятия
    {.questions = 8, .goodFrom = 4, .excellentFrom = 7},  // Алгоритм
    {.questions = 11, .goodFrom = 5, .excellentFrom = 9}, // Кросснамбер
}};

} // namespace quiz
