/*
 * Lays out what the screens have in common and gives them helpers for adding buttons and for
 * leaving. Each button runs the function it was given when clicked. A screen leaves by storing a
 * code and unloading, and its unload handler decides from that code what comes next.
 */
#include "app/quiz_screen.h"

#include "app/credits.h"

using namespace forms;

namespace quiz {

QuizScreen::QuizScreen(Модуль1 &shared, const Frame &frame)
    : Form(frame.name, frame.restoredSize)
    , m_shared(shared)
{
    // Made first, so that every later control lies above it.
    new Picture(this, u"Image1", u":/assets/background.bmp",
                rectAt(frame.background, {.width = 15375, .height = 11175}));

    // Kept in a member because a screen may have to stack its own pictures under it. A click ends
    // the runtime and stores no code.
    m_exitButton = addButton({.name = u"Image2",
                              .face = exitFace,
                              .corner = frame.exitButton,
                              .toolTip = u"Нажмите эту кнопку, если хотите выйти!"},
                             [this] { m_shared.runtime.end(); });

    new Label(this,
              {.name = u"Label3",
               .text = creditLine,
               .place = rectAt(frame.footer, {.width = 6495, .height = 495})},
              {.font = {.points = 13.5, .bold = true}, .fore = darkTeal});
}

PictureButton *QuizScreen::addButton(const ButtonDesign &design,
                                     const std::function<void()> &onClick)
{
    auto *button = new PictureButton(this, design);
    // With the screen as context, the connection ends when the screen is destroyed, so a callback
    // that captured it cannot run afterwards.
    connect(button, &PictureButton::clicked, this, onClick);
    return button;
}

PictureButton *QuizScreen::addMenuButton(QStringView name, TwipPoint corner,
                                         const std::function<void()> &onClick)
{
    return addButton({.name = name,
                      .face = menuFace,
                      .corner = corner,
                      .toolTip = u"Нажмите эту кнопку для возвращения в главное меню"},
                     onClick);
}

void QuizScreen::leave(qint16 code)
{
    // Stored before unloading, because the unload handler reads it.
    state().NextScreen = code;
    unload();
}

} // namespace quiz
