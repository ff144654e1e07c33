#pragma once

#include "app/shared_module.h"
#include "forms/label.h"
#include "tests/solutions.h"

#include <QDialog>
#include <QTest>

/// The picture buttons' object names, by their words.
namespace button {
inline constexpr QStringView exit = u"Image2";
inline constexpr QStringView help = u"Image3";
inline constexpr QStringView next = u"Image4";
inline constexpr QStringView menu = u"Image5";
inline constexpr QStringView check = u"Image6";
inline constexpr QStringView closeHelp = u"Image6";
} // namespace button

/// Starts the quiz and works it with mouse and key events. They are sent to its windows, so they
/// meet the same stacking, focus and modality as a student's.
class Student : public QObject
{
    Q_OBJECT

public:
    Student();

    quiz::QuizState &state() { return m_shared.state; }
    bool hasEnded() const { return m_ended; }

    static QWidgetList screens();
    static QWidget *screen();
    /// The title of each screen that shows, so normally one; empty when the program has ended.
    static QString screenName();

    template <typename Control = QWidget>
    static Control *find(QStringView name)
    {
        auto *control = screen()->findChild<Control *>(name.toString());
        if (!control)
            qFatal("There is no control named %s", qUtf8Printable(name.toString()));
        return control;
    }
    static QString caption(QStringView label) { return find<forms::Label>(label)->caption(); }

    // These act on the open dialog, or else on the screen.
    static void type(const QString &text);
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    static void paste(const QString &text);
    static void closeWindow();

    static void click(QWidget *control);
    static void click(QStringView name) { click(find(name)); }
    static void doubleClick(QWidget *control);
    static void overtype(QWidget *cell, const QString &text);
    static void solve(const Entry &entry);
    /// Solves the first `count` entries of the board.
    static void solve(int count);

    /// Says how to answer the next dialog. A dialog with no answer waiting is simply confirmed.
    void onNextDialog(std::function<void(QDialog &)> answer) { m_answers << std::move(answer); }

    /// Goes from the main menu to a board.
    void startTheme(int theme, const QString &name = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answer(QDialog &dialog);

    quiz::Модуль1 m_shared;
    QList<std::function<void(QDialog &)>> m_answers;
    bool m_ended = false;
};
