#include "forms/font.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace forms {
namespace {

struct Family
{
    QString name;
    double scale = 1;
};

// Left to itself the system may substitute a wider font, in which captions overflow their boxes.
Family choose(const QString &wanted, const Family &substitute)
{
    static const QStringList installed = QFontDatabase::families();
    return installed.contains(wanted, Qt::CaseInsensitive) ? Family{.name = wanted} : substitute;
}

const Family &familyOf(Typeface face)
{
    static const std::array families{
        choose(u"MS Sans Serif"_s, {.name = u"Liberation Sans"_s}),
        choose(u"Times New Roman"_s, {.name = u"Liberation Serif"_s}),
        // At full size the widest capitals of Z003 do not fit a crossword's square.
        choose(u"Monotype Corsiva"_s, {.name = u"Z003"_s, .scale = 0.94}),
    };
    return families.at(static_cast<std::size_t>(face));
}

} // namespace

QFont Font::toQFont() const
{
    const Family &family = familyOf(face);
    QFont font(family.name);
    font.setPixelSize(qRound(points * 4 / 3 * family.scale));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Full hinting changes letter widths, and with them where lines break.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace forms
