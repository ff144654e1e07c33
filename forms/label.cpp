#include "forms/label.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

namespace forms {
namespace {

// Shares of the font's size.
constexpr double scriptAscent = 0.86;
constexpr double scriptLeftMargin = 0.35;
constexpr double scriptBoldStroke = 0.026;

// Qt's own wrapping also breaks at hyphens, and would drop half of a double surname.
QStringList breakAtBlanks(const QString &text, const QFontMetricsF &metrics, double width)
{
    QStringList lines;
    for (const QString &word : text.split(u' ')) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + u' ' + word) <= width)
            lines.last() += u' ' + word;
        else
            lines << word;
    }
    return lines;
}

// A path for each letter, since Qt fills many small paths far sooner than one long one.
QList<QPainterPath> outlinesOf(const QString &text, const QFont &font)
{
    const QRawFont face = QRawFont::fromFont(font);
    const QList<quint32> glyphs = face.glyphIndexesForString(text);
    const QList<QPointF> advances =
        face.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances | QRawFont::UseDesignMetrics);

    QList<QPainterPath> letters;
    QPointF pen;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        letters << face.pathForGlyph(glyphs.at(i)).translated(pen);
        pen += advances.at(i);
    }
    return letters;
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
    for (const QString &line : breakAtBlanks(m_caption, metrics, box.width())) {
        // A line below the box would show only the tops of its letters.
        if (baseline > box.bottom())
            break;
        const double spare = box.width() - metrics.horizontalAdvance(line);
        const double indent = m_look.centred ? std::max(spare / 2, 0.0) : 0;
        painter.drawText(QPointF(box.left() + indent, baseline), line);
        baseline += metrics.lineSpacing();
    }
}

// Script fonts have very tall lines, swashes that overhang and no bold face, and Qt will not
// embolden large text. So the letters are placed by their outlines, and made bold by a stroke.
void Label::paintScript(QPainter &painter) const
{
    QFont regular = font();
    regular.setBold(false);
    const QList<QPainterPath> letters = outlinesOf(m_caption, regular);

    const double size = regular.pixelSize();
    QRectF ink;
    for (const QPainterPath &letter : letters)
        ink |= letter.boundingRect();
    const double indent = m_look.centred ? (width() - ink.width()) / 2 : scriptLeftMargin * size;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(indent - ink.left(), scriptAscent * size);
    painter.setBrush(palette().windowText());
    painter.setPen(m_look.font.bold ? QPen(painter.brush(), scriptBoldStroke * size) : Qt::NoPen);
    for (const QPainterPath &letter : letters)
        painter.drawPath(letter);
}

} // namespace forms
