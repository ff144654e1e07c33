#include "forms/look.h"

#include "forms/colour.h"
#include "forms/font.h"

#include <QApplication>
#include <QHash>
#include <QPixmapCache>
#include <QToolTip>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace forms {
namespace {

// Qt's own translations are separate files, which a classroom computer may not have.
class EditMenuInRussian : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *text, const char * /*disambiguation*/,
                      int /*count*/) const override
    {
        static const QHash<QByteArrayView, QString> words{
            {"&Undo", u"Отменить"_s},          {"&Redo", u"Повторить"_s}, {"Cu&t", u"Вырезать"_s},
            {"&Copy", u"Копировать"_s},        {"&Paste", u"Вставить"_s}, {"Delete", u"Удалить"_s},
            {"Select All", u"Выделить всё"_s},
        };
        return qstrcmp(context, "QLineEdit") == 0 ? words.value(text) : QString();
    }
};

QPalette lightPalette()
{
    QPalette palette(windowBack.toQColor());
    palette.setColor(QPalette::Highlight, QColor(48, 108, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, windowText.toQColor());
    return palette;
}

} // namespace

void installLook()
{
    QApplication::setStyle(u"Fusion"_s);
    // Fusion would cache the buttons of every new dialog afresh, and never use them again.
    QPixmapCache::setCacheLimit(0);
    QApplication::setPalette(lightPalette());
    QApplication::setFont(Font{.points = 11}.toQFont());
    QToolTip::setPalette(QApplication::palette());
    QApplication::installTranslator(new EditMenuInRussian(QApplication::instance()));
}

} // namespace forms
