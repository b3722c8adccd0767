#pragma once

// The plain types every part of the game shares. Member names double as template, scene, preference
// and content-file names, so they are kept exactly as the saves and content spell them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"

namespace hr {

enum class Activities {
    QuestionAnswer = 0,
    CheaterActivity = 1,
    ColorMixingActivity = 2,
    CountryNameActivity = 3,
    PaperCheckingActivity = 4,
    PlayBasketBall = 5,
    Cycling = 6,
    BullyActivity = 7,
    GymActivity = 8,
    GraffitiActiviy = 9,
    FootballActivity = 10,
    FindingActivity = 11,
    TeacherComingLate = 12,
    Null = 13,
};

enum class ClassName { Art = 0, Math = 1, Physics = 2, Science = 3, History = 4, GK = 5 };

enum class ClassStatus { Closed = 0, Opened = 1 };

enum class QuestionsType { FillInBlanks = 0, Drawing = 1, Labeling = 2, PictureName = 3, MatchItems = 4 };

enum class SceneName { Splash = 0, Gameplay = 1 };

enum class Popups { Completion = 0, Quit = 1 };

// One marking of a classroom activity: who was judged, and whether the teacher judged right.
struct StudentResult {
    std::shared_ptr<const Picture> studentImage;
    bool isAnswerCorrect = false;
};
using StudentResults = std::vector<StudentResult>;

// Member names as text, and back. Parsing is exact; an unknown name gives nothing.
std::string_view NameOf(Activities a);
std::string_view NameOf(ClassName c);
std::string_view NameOf(QuestionsType q);
std::string_view NameOf(SceneName s);
std::string_view NameOf(Popups p);
std::optional<Activities> ParseActivities(std::string_view name);
std::optional<ClassName> ParseClassName(std::string_view name);
std::optional<QuestionsType> ParseQuestionsType(std::string_view name);

inline constexpr ClassName AllClasses[] = {ClassName::Art,     ClassName::Math,    ClassName::Physics,
                                           ClassName::Science, ClassName::History, ClassName::GK};

} // namespace hr
