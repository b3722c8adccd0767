#pragma once

// What the content file describes: each classroom's activities, the question banks, the
// paper-checking sheets, the colour recipes and the activity titles. The reader fills the tables once
// at start; the game then only reads them. Texts are kept exactly as the file wrote them.

#include <optional>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/scene/Ref.h"

namespace hr {

struct ClassInfo {
    std::string ClassName;
    std::vector<hr::Activities> Activities;
    hr::Activities RadActivity = hr::Activities::Null;
};

struct TitleInfo {
    hr::Activities Activity = hr::Activities::Null;
    std::string Title;
};

// The first answer is the correct one. An answer may be absent (a one-character answers cell).
struct QuestionInfo {
    std::string QuestionText;
    std::vector<std::optional<std::string>> Answers;
};

struct QuestionsInfo {
    std::string Question, Answer, Wrong1, Wrong2, Wrong3, SpriteName;
};

struct QuestionsData {
    hr::QuestionsType QuestionsType = hr::QuestionsType::FillInBlanks;
    std::vector<const hr::QuestionsInfo*> QuestionsInfo; // rows owned by their table
};

struct ColorData {
    std::string Color1, Color2, Result;
};

class ClassMeta : public Referable {
public:
    std::vector<ClassInfo> ClassMetaData;
    // The first row whose class name matches exactly.
    const ClassInfo* GetClassData(const std::string& className) const;
};

class ActivityTitle : public Referable {
public:
    std::vector<TitleInfo> ActivitiesTitle;
    // The title of the first matching row; the activity's own name when the content has none.
    std::string GetActivityTitle(Activities activity) const;
};

class QuestionMeta : public Referable {
public:
    std::vector<QuestionInfo> QuestionsData;
    const QuestionInfo* GetQuestionDataByIndex(int index) const;
};

class PaperCheckingQuestions : public Referable {
public:
    hr::ClassName ClassName = hr::ClassName::Art;
    // Four buckets at positions 0..3 whose type equals their position, or none.
    struct Bucket {
        hr::QuestionsType QuestionsType;
        std::vector<hr::QuestionsInfo> QuestionsInfo;
    };
    std::vector<Bucket> QuestionsData;

    // One single-row group per question, cycling through the buckets, each row drawn at random. Empty
    // buckets are passed over; with no rows at all the list is empty.
    std::vector<hr::QuestionsData> GetRandomQuestions(int noOfQuestions) const;
};

class ColorMixingMeta : public Referable {
public:
    std::vector<ColorData> ColorDatas;
    // The result of the first recipe for the pair in either order; empty when none makes it.
    std::string GetResultColor(const std::string& col1, const std::string& col2) const;
    const ColorData* GetColorToBeMade(const std::string& colorToBeMade) const;
};

// Editor-entered texts for the corridor scenes' callouts.
class CalloutInfoData : public Referable {
public:
    std::vector<std::string> positiveMessages;
    std::vector<std::string> negativeMessages;
};

} // namespace hr
