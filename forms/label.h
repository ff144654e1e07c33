#pragma once

#include "forms/caption.h"
#include "forms/colour.h"
#include "forms/font.h"

#include <QFrame>

#include <optional>

namespace forms {

struct LabelLook
{
    Font font{};
    Colour fore = buttonText;
    std::optional<Colour> back{}; ///< None leaves the label transparent.
    bool centred = false;
    bool border = false;
};

/// Plain text in a fixed box, set from the top and broken into lines at blanks.
/// Text in the script face stays on one line.
class Label : public QFrame
{
    Q_OBJECT

public:
    Label(QWidget *form, const Caption &caption, const LabelLook &look);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintLines(QPainter &painter) const;
    void paintScript(QPainter &painter) const;

    QString m_caption;
    LabelLook m_look;
};

} // namespace forms
