#pragma once

#include "app/colours.h"
#include "app/frame.h"
#include "app/picture_button.h"
#include "app/shared_module.h"
#include "forms/form.h"
#include "forms/label.h"

namespace quiz {

constexpr forms::LabelLook titleLook(double points = 75)
{
    return {
        .font = {.face = forms::Typeface::Script, .points = points, .bold = true, .italic = true},
        .fore = navy,
        .centred = true,
    };
}

/// The frame of all five screens: the background, the footer and ВЫХОД.
/// A control lies above those that were made before it.
class QuizScreen : public forms::Form
{
    Q_OBJECT

protected:
    QuizScreen(Модуль1 &shared, const Frame &frame);

    Модуль1 &shared() const { return m_shared; }
    QuizState &state() const { return m_shared.state; }
    PictureButton *exitButton() const { return m_exitButton; }

    PictureButton *addButton(const ButtonDesign &design, const std::function<void()> &onClick);
    PictureButton *addMenuButton(QStringView name, forms::TwipPoint corner,
                                 const std::function<void()> &onClick);

    /// Stores one of this screen's codes in `NextScreen`, and unloads the screen.
    void leave(qint16 code);

private:
    Модуль1 &m_shared;
    PictureButton *m_exitButton = nullptr;
};

} // namespace quiz
