#pragma once

#include <QString>

#include <array>
#include <optional>

namespace quiz {

/// A small number that may not have been set yet. Until it is, it counts as 0.
class QuizValue
{
public:
    constexpr QuizValue() = default;
    constexpr QuizValue(qint16 number)
        : m_number(number)
    {
    }

    constexpr bool isEmpty() const { return !m_number.has_value(); }
    constexpr qint16 number() const { return m_number.value_or(0); }

    friend constexpr bool operator==(QuizValue value, qint16 number)
    {
        return value.number() == number;
    }

private:
    std::optional<qint16> m_number;
};

/// The values of `Theme`, in the order of the main menu's options.
enum ThemeNumber : quint8 { ConceptsTheme, AlgorithmTheme, NumbersTheme };

inline constexpr std::array<QStringView, 3> ThemeNames{
    u"Основные понятия",
    u"Алгоритм",
    u"Кросснамбер",
};

/// All that outlives a screen. Nothing resets it, and nothing is saved.
struct QuizState
{
    /// The code that a screen stores just before it unloads itself, and that its Unload handler
    /// reads. Each screen has codes of its own. The close box stores none, so it acts on whatever
    /// an earlier screen left here.
    QuizValue NextScreen;
    QuizValue Theme;
    QuizValue ScoreConcepts;
    QuizValue ScoreNumbers;
    qint16 ScoreAlgorithm = 0;
    QString StudentName;

    ThemeNumber theme() const { return static_cast<ThemeNumber>(Theme.number()); }

    qint16 score(ThemeNumber board) const;
    void setScore(ThemeNumber board, qint16 count);
};

} // namespace quiz
