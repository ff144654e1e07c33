#include "forms/runtime.h"

#include <QCoreApplication>

#include <algorithm>

namespace forms {

Runtime::Runtime()
{
    QCoreApplication::instance()->installEventFilter(this);
}

Form *Runtime::load(std::unique_ptr<Form> form)
{
    Form *loaded = m_forms.emplace_back(std::move(form)).get();
    connect(loaded, &Form::unloaded, this, [this, loaded] { dispose(loaded); });
    loaded->load();
    return loaded;
}

void Runtime::end()
{
    for (const auto &form : m_forms)
        form->withdraw();
    emit ended();
}

// When the user logs out, Qt closes windows until none is left. That would never finish where one
// form's Unload handler opens another.
bool Runtime::eventFilter(QObject * /*watched*/, QEvent *event)
{
    if (event->type() != QEvent::Quit)
        return false;
    end();
    return true;
}

void Runtime::dispose(Form *form)
{
    const auto owner = std::ranges::find(m_forms, form, &std::unique_ptr<Form>::get);
    // Later, because the click that unloaded the form is still being handled by one of its
    // controls.
    owner->release()->deleteLater();
    m_forms.erase(owner);
    if (m_forms.empty())
        end();
}

} // namespace forms
