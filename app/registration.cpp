#include "app/registration.h"

#include "forms/dialogs.h"

using namespace forms;
using namespace Qt::StringLiterals;

namespace quiz {

void registerStudent(Form &owner, QuizState &state)
{
    // The owner goes only if the program is ended from outside, as it is at logout.
    while (owner.isLoaded()) {
        state.StudentName = inputBox(&owner, u"Введите фамилию и имя"_s, u"Регистрация"_s);
        const QString question =
            u"ФИО: "_s + state.StudentName + u"\r\nДанные введены правильно?"_s;
        if (messageBox(&owner, question, u"Внимание!"_s) == Reply::Yes)
            return;
    }
}

} // namespace quiz
