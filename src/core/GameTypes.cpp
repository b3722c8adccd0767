/*
 * Converts the shared enums to their text names and back. For activities, classes and question
 * types one table serves both directions, with the enum value as the index, so each table must
 * keep the order of its enum. Scenes and popups have two members each and are chosen by a
 * comparison, without parsing.
 */
#include "core/GameTypes.h"

#include <array>

namespace hr {
namespace {

// Position is meaning: index 6 holds "Cycling" because Activities::Cycling is 6. A new member
// needs its name at the matching index and a larger array size.
constexpr std::array<std::string_view, 14> ActivityNames = {"QuestionAnswer",
                                                            "CheaterActivity",
                                                            "ColorMixingActivity",
                                                            "CountryNameActivity",
                                                            "PaperCheckingActivity",
                                                            "PlayBasketBall",
                                                            "Cycling",
                                                            "BullyActivity",
                                                            "GymActivity",
                                                            "GraffitiActiviy",
                                                            "FootballActivity",
                                                            "FindingActivity",
                                                            "TeacherComingLate",
                                                            "Null"};
constexpr std::array<std::string_view, 6> ClassNames = {"Art", "Math", "Physics", "Science", "History", "GK"};
constexpr std::array<std::string_view, 5> QuestionTypeNames = {"FillInBlanks", "Drawing", "Labeling", "PictureName",
                                                               "MatchItems"};

// Scans for an exact, case-sensitive match and casts its index: "Physics" is found at index 2 of
// ClassNames and becomes ClassName::Physics. This relies on enum values running from 0 without
// gaps.
template <typename E, std::size_t N>
std::optional<E> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// An index outside the table gives an empty view instead of reading past the end; the sign is
// tested before the cast to an unsigned type.
template <std::size_t N>
std::string_view Name(const std::array<std::string_view, N>& names, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[index] : std::string_view{};
}

} // namespace

std::string_view NameOf(Activities a) {
    return Name(ActivityNames, static_cast<int>(a));
}
std::string_view NameOf(ClassName c) {
    return Name(ClassNames, static_cast<int>(c));
}
std::string_view NameOf(QuestionsType q) {
    return Name(QuestionTypeNames, static_cast<int>(q));
}
// Any value other than Splash reads as "Gameplay".
std::string_view NameOf(SceneName s) {
    return s == SceneName::Splash ? "Splash" : "Gameplay";
}
std::string_view NameOf(Popups p) {
    return p == Popups::Completion ? "Completion" : "Quit";
}

// "Null" is a regular entry and parses to Activities::Null; only a name not in the table gives an
// empty optional.
std::optional<Activities> ParseActivities(std::string_view name) {
    return Parse<Activities>(ActivityNames, name);
}
std::optional<ClassName> ParseClassName(std::string_view name) {
    return Parse<ClassName>(ClassNames, name);
}
std::optional<QuestionsType> ParseQuestionsType(std::string_view name) {
    return Parse<QuestionsType>(QuestionTypeNames, name);
}

} // namespace hr
