#pragma once

#include "forms/form.h"

#include <QObject>

#include <memory>
#include <vector>

namespace forms {

/// Owns the loaded forms, and ends the program when the last of them is unloaded.
class Runtime : public QObject
{
    Q_OBJECT

public:
    Runtime();

    Form *load(std::unique_ptr<Form> form);

    /// Ends the program at once: every window goes, and no Unload handler runs.
    void end();

signals:
    /// To be answered with QCoreApplication::exit().
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dispose(Form *form);

    std::vector<std::unique_ptr<Form>> m_forms;
};

} // namespace forms
