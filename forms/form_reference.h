#pragma once

#include "forms/runtime.h"

#include <QPointer>

#include <functional>

namespace forms {

/// The way to one kind of form, for code that does not know its class. A form that has begun to
/// unload is released, so the next show() builds a fresh one.
class FormReference
{
public:
    using Builder = std::function<std::unique_ptr<Form>()>;

    explicit FormReference(Runtime &runtime)
        : m_runtime(runtime)
    {
    }

    void setBuilder(Builder builder) { m_builder = std::move(builder); }

    void show()
    {
        if (!m_form || !m_form->isLoaded())
            m_form = m_runtime.load(m_builder());
        m_form->showMaximized();
        m_form->activateWindow();
    }

private:
    Runtime &m_runtime;
    Builder m_builder;
    QPointer<Form> m_form;
};

} // namespace forms
