#pragma once

#include "app/quiz_screen.h"
#include "forms/option_button.h"

namespace quiz {

/// The main menu. It has two views: the choice of a theme, and the help panel.
class Form1 : public QuizScreen
{
    Q_OBJECT

public:
    explicit Form1(Модуль1 &shared);

protected:
    void onLoad() override;
    void onUnload() override;

private:
    enum class View { Menu, Help };

    void addMenuView();
    void addHelpView();

    void showView(View view);
    void openHelp();
    void startTheme();

    QList<forms::OptionButton *> Option1; ///< The themes, in `Theme` order.
    forms::Label *Label4 = nullptr;       ///< The help text.
    QWidgetList m_menuView;
    QWidgetList m_helpView;
};

} // namespace quiz
