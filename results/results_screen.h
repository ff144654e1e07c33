#pragma once

#include "app/quiz_screen.h"

namespace quiz {

/// The results screen: the theme, the student, the score and its grade.
class Form6 : public QuizScreen
{
    Q_OBJECT

public:
    explicit Form6(Модуль1 &shared);

protected:
    void onLoad() override;
    void onUnload() override;

private:
    forms::Label *Label5 = nullptr;  ///< The theme's name.
    forms::Label *Label6 = nullptr;  ///< The grade text.
    forms::Label *Label9 = nullptr;  ///< The student's name.
    forms::Label *Label15 = nullptr; ///< The number of questions.
    forms::Label *Label16 = nullptr; ///< The number of correct answers.
};

} // namespace quiz
