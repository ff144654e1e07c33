#include "forms/form.h"

namespace forms {

Form::Form(QStringView name, TwipSize restoredSize)
{
    setObjectName(name);
    setWindowTitle(objectName());
    resize(restoredSize.toPixels());
    // The runtime decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void Form::load()
{
    m_loaded = true;
    onLoad();
}

void Form::unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    onUnload();
    withdraw();
    emit unloaded();
}

void Form::withdraw()
{
    m_loaded = false;
    hide();
    // Input that is already queued for this window must not reach its controls.
    setEnabled(false);
}

void Form::closeEvent(QCloseEvent * /*event*/)
{
    unload();
}

} // namespace forms
