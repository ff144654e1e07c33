/*
 * Gives each form reference the function that builds its screen, then shows the main menu. The
 * builders hold `shared` by reference, so it must outlive them.
 */
#include "app/start_up.h"

#include "app/main_menu.h"
#include "boards/board.h"
#include "results/results_screen.h"

namespace quiz {

void start(Модуль1 &shared)
{
    shared.Form1.setBuilder([&shared] { return std::make_unique<Form1>(shared); });
    shared.Form3.setBuilder([&shared] { return std::make_unique<Board>(shared, conceptsPuzzle); });
    shared.Form4.setBuilder([&shared] { return std::make_unique<Board>(shared, numbersPuzzle); });
    shared.Form5.setBuilder([&shared] { return std::make_unique<Board>(shared, algorithmPuzzle); });
    shared.Form6.setBuilder([&shared] { return std::make_unique<Form6>(shared); });

    // Shown last, because the menu leads to the other references, which need their builders by
    // then.
    shared.Form1.show();
}

} // namespace quiz
