/*
 * Builds the main menu as two sets of controls in one window and shows one set at a time. A chosen
 * theme goes into the shared state, the student is registered, and the window unloads; the unload
 * handler then reads the theme back to pick the board to show. The help panel only swaps the
 * visible set, so the selected option survives a visit to it.
 */
#include "app/main_menu.h"

#include "app/credits.h"
#include "app/registration.h"

using namespace forms;
using namespace Qt::StringLiterals;

namespace quiz {
namespace {

constexpr Frame menuFrame{
    .name = u"Form1",
    .restoredSize = {.width = 10230, .height = 8505},
    .background = {.left = 0, .top = 0},
    .footer = {.left = 3720, .top = 10080},
    .exitButton = {.left = 11520, .top = 9000},
};

constexpr BoxLook themeLook{
    .font = {.face = Typeface::Serif, .points = 39, .bold = true, .italic = true},
    .fore = navy,
    .back = lavender,
};

// The `%1` in the text is replaced by `creditSentence`, which keeps its trailing space from the
// template.
QString helpText()
{
    return u"Эта программа создана для проверки уровня знаний по различным темам, связанных с "
           "информатикой. %1 "
           "Для начала выберите одну из трех тем кроссворда: Основные понятия, Алгоритм, "
           "Кросснамбер. "
           "Затем отвечайте на вопросы кроссворда, заполняя пустые клетки. "
           "Во время ответов на вопросы Вы можете проверить правильность набранных слов, нажав на "
           "кнопку ПРОВЕРКА. "
           "Ответив на все вопросы, нажмите на кнопку ДАЛЕЕ, чтобы посмотреть результаты ваших "
           "ответов. "
           "Прорешав кроссворд, можно по желанию выбрать еще один или нажать на кнопку ВЫХОД для "
           "завершения проверки знаний. "_s.arg(creditSentence);
}

} // namespace

Form1::Form1(Модуль1 &shared)
    : QuizScreen(shared, menuFrame)
{
    addHelpView();
    addMenuView();
}

void Form1::addMenuView()
{
    m_menuView << new Picture(this, u"Image7", u":/assets/title_banner.svg",
                              {.left = 1080, .top = 600, .width = 13215, .height = 2295});
    m_menuView << addButton(
        {.name = u"Image4",
         .face = nextFace,
         .corner = {.left = 12840, .top = 5760},
         .toolTip = u"После выбора темы нажмите эту кнопку для решения кроссворда"},
        [this] { startTheme(); });
    m_menuView << addButton(
        {.name = u"Image3",
         .face = helpFace,
         .corner = {.left = 12120, .top = 7440},
         .toolTip = u"Нажмите эту кнопку, если хотите получить дополнительную информацию"},
        [this] { openHelp(); });

    // The options stand 1320 twips apart, at tops 4440, 5760 and 7080, which leaves 345 between
    // them.
    TwipRect place{.left = 2760, .top = 4440, .width = 7575, .height = 975};
    for (const QStringView theme : ThemeNames) {
        // The size is read before the option is appended, so the names run from `Option1(0)` to
        // `Option1(2)`. These indexes must match `ThemeNumber`, because `startTheme` uses a theme
        // as an index into the list.
        const QString name = u"Option1(%1)"_s.arg(Option1.size());
        Option1 << new OptionButton(this, {.name = name, .text = theme, .place = place}, themeLook);
        m_menuView << Option1.last();
        place.top += 1320;
    }
}

void Form1::addHelpView()
{
    auto *scroll = new Picture(this, u"Image5", u":/assets/help_scroll.svg",
                               {.left = 240, .top = 1920, .width = 12375, .height = 8055});
    // The base class has already made the exit button, so the scroll would cover it: the scroll
    // reaches 12615 across and 9975 down, and the button starts at 11520, 9000. Placing it just
    // under the button keeps it above the background too.
    scroll->stackUnder(exitButton());
    auto *title = new Label(this,
                            {.name = u"Label5",
                             .text = u"Справка ",
                             .place = {.left = 0, .top = 0, .width = 14055, .height = 2295}},
                            titleLook(90));
    // Unlike the menu buttons of the boards, this one stores no code and unloads nothing; it only
    // switches the view.
    auto *menuButton =
        addMenuButton(u"Image6", {.left = 12360, .top = 7440}, [this] { showView(View::Menu); });
    Label4 = new Label(
        this,
        {.name = u"Label4", .place = {.left = 1440, .top = 2880, .width = 9855, .height = 6975}},
        {.font = {.points = 18, .bold = true}, .fore = navy, .centred = true});
    // A control left out of both lists, such as the exit button, stays visible in both views.
    m_helpView = {scroll, title, menuButton, Label4};
}

void Form1::onLoad()
{
    showView(View::Menu);
}

void Form1::showView(View view)
{
    // `std::as_const` keeps the range loop from detaching the Qt list.
    for (QWidget *control : std::as_const(m_menuView))
        control->setVisible(view == View::Menu);
    for (QWidget *control : std::as_const(m_helpView))
        control->setVisible(view == View::Help);

    if (view == View::Menu) {
        // Focus returns to the selected option, or to the first one when none is selected.
        const auto selected = std::ranges::find_if(Option1, &OptionButton::isChecked);
        (selected != Option1.end() ? *selected : Option1.first())->setFocus();
    } else if (QWidget *option = focusWidget()) {
        // A hidden option would otherwise keep the focus, and Space would select it unseen.
        option->clearFocus();
    }
}

void Form1::openHelp()
{
    Label4->setCaption(helpText());
    showView(View::Help);
}

// With no option selected, the last theme stays.
void Form1::startTheme()
{
    for (const ThemeNumber theme : {ConceptsTheme, AlgorithmTheme, NumbersTheme}) {
        if (Option1.at(theme)->isChecked())
            state().Theme = theme;
    }
    // This returns once the student has confirmed a name, or once the window is no longer loaded.
    // The theme is stored before `unload()` because `onUnload` chooses the board by it.
    registerStudent(*this, state());
    unload();
}

// The close box comes here too, and so opens a board without registration.
void Form1::onUnload()
{
    // A theme that was never set counts as 0, which equals `ConceptsTheme`, so leaving a fresh
    // menu without a choice shows Form3.
    if (state().Theme == ConceptsTheme)
        shared().Form3.show();
    if (state().Theme == AlgorithmTheme)
        shared().Form5.show();
    if (state().Theme == NumbersTheme)
        shared().Form4.show();
}

} // namespace quiz
