#include "forms/label.h"

#include "forms/text_wrap.h"

#include <QPainter>
#include <QPainterPath>

namespace forms {
namespace {

// Shares of the font's size.
constexpr double scriptAscent = 0.86;
constexpr double scriptLeftMargin = 0.35;
constexpr double scriptBoldStroke = 0.028;

QString withoutTrailingBlanks(QString line)
{
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

} // namespace

Label::Label(QWidget *form, const Caption &caption, const LabelLook &look)
    : QFrame(form)
    , m_caption(caption.text.toString())
    , m_look(look)
{
    setObjectName(caption.name);
    setGeometry(caption.place.toPixels());
    setFont(look.font.toQFont());
    setFrameShape(look.border ? Box : NoFrame);
    setPalette(paletteOf(look.fore, look.back.value_or(windowBack)));
    setAutoFillBackground(look.back.has_value());
}

void Label::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void Label::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    drawFrame(&painter);
    if (m_look.font.face == Typeface::Script)
        paintScript(painter);
    else
        paintLines(painter);
}

void Label::paintLines(QPainter &painter) const
{
    const QRectF box = contentsRect();
    const QFontMetricsF metrics(font());
    double baseline = box.top() + metrics.ascent();
    for (const QString &line :
         wrapText(m_caption, font(), contentsRect().width(), QTextOption::WordWrap)) {
        // A line below the box would show only the tops of its letters.
        if (baseline > box.bottom())
            break;
        const double spare = box.width() - metrics.horizontalAdvance(withoutTrailingBlanks(line));
        const double indent = m_look.centred ? std::max(spare / 2, 0.0) : 0;
        painter.drawText(QPointF(box.left() + indent, baseline), line);
        baseline += metrics.lineSpacing();
    }
}

// Script fonts have very tall lines, swashes that overhang and no bold face, and Qt will not
// embolden large text. So the letters are placed by their outlines and thickened by a stroke.
void Label::paintScript(QPainter &painter) const
{
    QFont regular = font();
    regular.setBold(false);
    QPainterPath letters;
    letters.addText(0, scriptAscent * regular.pixelSize(), regular, m_caption);

    const double stroke = m_look.font.bold ? scriptBoldStroke * regular.pixelSize() : 0;
    const QRectF ink = letters.boundingRect().adjusted(-stroke, 0, stroke, 0);
    const double indent =
        m_look.centred ? (width() - ink.width()) / 2 : scriptLeftMargin * regular.pixelSize();
    letters.translate(indent - ink.left(), 0);

    const QBrush brush = palette().windowText();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(letters, brush);
    if (m_look.font.bold)
        painter.strokePath(letters, {brush, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
}

} // namespace forms
