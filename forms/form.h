#pragma once

#include "forms/twips.h"

#include <QWidget>

namespace forms {

/// A window of fixed controls that is loaded once and unloaded once. The close box unloads it.
class Form : public QWidget
{
    Q_OBJECT

public:
    /// The form opens maximised; `restoredSize` is its size when it is restored from that.
    Form(QStringView name, TwipSize restoredSize);

    bool isLoaded() const { return m_loaded; }

    /// Runs the Load handler.
    void load();

    /// Runs the Unload handler, then withdraws the form. Its own controls may call this.
    void unload();

    /// Takes the window off the screen for good, without running the Unload handler.
    void withdraw();

signals:
    void unloaded();

protected:
    virtual void onLoad() {}
    virtual void onUnload() {}

    void closeEvent(QCloseEvent *event) override;

private:
    bool m_loaded = false;
};

} // namespace forms
