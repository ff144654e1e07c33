/*
 * Builds the screen that closes a quiz and fills it from the shared quiz state. The constructor
 * sets out labels, a picture and a menu button at fixed places in twips; labels whose text depends
 * on the quiz are kept in members and start with placeholder captions. onLoad() replaces those
 * captions, using the current theme to look up both its name and its grade bands. On unloading,
 * the code in NextScreen decides whether the menu comes back.
 */
#include "results/results_screen.h"

#include "results/grading.h"

using namespace forms;

namespace quiz {
namespace {

// Passed to leave() by the menu button and compared with NextScreen in onUnload(); both must use
// the same value, or the button would not bring Form1 back.
constexpr qint16 menuCode = 2;

// At 15 twips to a pixel the restored size is 649 by 567 pixels. The footer, 672 pixels down, and
// the exit button, 640 pixels down, lie below that height.
constexpr Frame resultsFrame{
    .name = u"Form6",
    .restoredSize = {.width = 9735, .height = 8505},
    .background = {.left = 0, .top = -120},
    .footer = {.left = 3480, .top = 10080},
    .exitButton = {.left = 11160, .top = 9600},
};

constexpr LabelLook headingLook{.font = {.points = 18, .bold = true}, .fore = purple};
constexpr LabelLook nameLook{.font = {.points = 24, .bold = true}, .fore = navy};
constexpr LabelLook themeHeadingLook{
    .font = {.points = 24, .bold = true, .italic = true, .underline = true},
    .fore = purple,
};
// The script face keeps the theme's name on one line, however narrow its box.
constexpr LabelLook themeLook{
    .font = {.face = Typeface::Script, .points = 45, .bold = true, .italic = true},
    .fore = purple,
};
constexpr LabelLook countLook{
    .font = {.points = 24, .bold = true},
    .back = lavender,
    .centred = true,
    .border = true,
};
constexpr LabelLook gradeLook{
    .font = {.points = 24, .bold = true, .italic = true},
    .fore = white,
    .centred = true,
};

} // namespace

// The order matters: a long name runs under the owl's bubble, and the grade lies on it.
Form6::Form6(Модуль1 &shared)
    : QuizScreen(shared, resultsFrame)
{
    new Label(this,
              {.name = u"Label1",
               .text = u"Результаты",
               .place = {.left = 0, .top = 0, .width = 14055, .height = 1815}},
              titleLook());
    Label16 = new Label(this,
                        {.name = u"Label16",
                         .text = u"Label16",
                         .place = {.left = 5160, .top = 6120, .width = 1335, .height = 855}},
                        countLook);
    Label15 = new Label(this,
                        {.name = u"Label15",
                         .text = u"Label15",
                         .place = {.left = 5040, .top = 4440, .width = 1335, .height = 855}},
                        countLook);
    new Label(this,
              {.name = u"Label14",
               .text = u"Количество  вопросов:",
               .place = {.left = 2280, .top = 4440, .width = 3015, .height = 975}},
              headingLook);
    new Label(this,
              {.name = u"Label13",
               .text = u"Количество правильных ответов:",
               .place = {.left = 2280, .top = 5880, .width = 3135, .height = 1575}},
              headingLook);
    Label9 = new Label(this,
                       {.name = u"Label9",
                        .text = u"Label9",
                        .place = {.left = 5640, .top = 3360, .width = 5505, .height = 780}},
                       nameLook);
    new Label(this,
              {.name = u"Label4",
               .text = u"Фамилия и имя: ",
               .place = {.left = 2040, .top = 3480, .width = 3495, .height = 375}},
              headingLook);
    new Label(this,
              {.name = u"Label2",
               .text = u"Выбранная вами тема: ",
               .place = {.left = 960, .top = 2160, .width = 6135, .height = 615}},
              themeHeadingLook);
    Label5 = new Label(this,
                       {.name = u"Label5",
                        .text = u"Label9",
                        .place = {.left = 6480, .top = 1800, .width = 8745, .height = 1140}},
                       themeLook);
    // Siblings created later are painted on top. Label9 runs from 5640 to 11145 twips across, so
    // its part from 7680 on lies under this picture; Label6, made next, stays above it.
    new Picture(this, u"Image4", u":/assets/results_owl.svg",
                {.left = 7680, .top = 3120, .width = 6615, .height = 4695});
    Label6 = new Label(this,
                       {.name = u"Label6",
                        .text = u"Label6",
                        .place = {.left = 10080, .top = 3360, .width = 3975, .height = 1695}},
                       gradeLook);
    addMenuButton(u"Image5", {.left = 12120, .top = 8040}, [this] { leave(menuCode); });
}

// The theme is an index into tables in `Theme` order. gradingTable.at() throws for a number
// outside it, before any caption has changed.
void Form6::onLoad()
{
    const ThemeNumber theme = state().theme();
    const Grading &grading = gradingTable.at(theme);
    const qint16 correct = state().score(theme);

    Label16->setCaption(u' ' + QString::number(correct));
    Label15->setCaption(QString::number(grading.questions));
    Label5->setCaption(ThemeNames.at(theme).toString());
    // In the concepts theme 9 of 11 right answers earn the top grade, 5 to 8 the middle one and 4
    // or fewer the lowest.
    Label6->setCaption(grading.grade(correct).toString());
    Label9->setCaption(state().StudentName);
}

// The close box finds the code of the board that led here, and so ends the program.
void Form6::onUnload()
{
    if (state().NextScreen == menuCode)
        shared().Form1.show();
}

} // namespace quiz
