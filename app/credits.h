#pragma once

#include <QStringView>

namespace quiz {

/// The footer of every screen.
inline constexpr QStringView creditLine = u"Кабинет информатики, 2026 г.";

/// The second sentence of the help text.
inline constexpr QStringView creditSentence = u"Автор программы — коллектив кабинета информатики.";

} // namespace quiz
