/*
 * Answers lookups over the loaded tables. The name, title and colour lookups scan in row order, so
 * the first match wins. Returned pointers refer into the tables' own vectors, so they hold only
 * while those vectors are neither resized nor destroyed. A miss gives null, an empty text or the
 * activity's name, depending on the lookup.
 */
#include "core/ContentTables.h"

#include <spdlog/spdlog.h>

#include "engine/timing/Time.h"

namespace hr {

const ClassInfo* ClassMeta::GetClassData(const std::string& className) const {
    for (const ClassInfo& c : ClassMetaData)
        if (c.ClassName == className) return &c;
    return nullptr;
}

std::string ActivityTitle::GetActivityTitle(Activities activity) const {
    for (const TitleInfo& t : ActivitiesTitle)
        if (t.Activity == activity) return t.Title;
    spdlog::error("The content has no title for {}.", NameOf(activity));
    return std::string(NameOf(activity));
}

const QuestionInfo* QuestionMeta::GetQuestionDataByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(QuestionsData.size())) return nullptr;
    return &QuestionsData[static_cast<std::size_t>(index)];
}

std::vector<QuestionsData> PaperCheckingQuestions::GetRandomQuestions(int noOfQuestions) const {
    std::vector<hr::QuestionsData> result;
    bool anyRows = false;
    // This test keeps the loop below finite: with every bucket empty it would skip forever, and
    // with no buckets the modulo would divide by zero.
    for (const Bucket& b : QuestionsData) anyRows = anyRows || !b.QuestionsInfo.empty();
    if (!anyRows) {
        if (noOfQuestions > 0) spdlog::error("The paper-checking sheets of {} are empty.", NameOf(ClassName));
        return result;
    }
    std::size_t position = 0;
    while (static_cast<int>(result.size()) < noOfQuestions) {
        const Bucket& bucket = QuestionsData[position];
        position = (position + 1) % QuestionsData.size();
        // The position has already moved on, so skipping adds no group yet still advances. With
        // rows only in buckets 0 and 2, four questions come from 0, 2, 0, 2.
        if (bucket.QuestionsInfo.empty()) continue;
        hr::QuestionsData group;
        group.QuestionsType = bucket.QuestionsType;
        int pick = Random::Range(0, static_cast<int>(bucket.QuestionsInfo.size()));
        group.QuestionsInfo.push_back(&bucket.QuestionsInfo[static_cast<std::size_t>(pick)]);
        result.push_back(std::move(group));
    }
    return result;
}

std::string ColorMixingMeta::GetResultColor(const std::string& col1, const std::string& col2) const {
    for (const ColorData& c : ColorDatas) {
        if (c.Color1 == col1 && c.Color2 == col2) return c.Result;
        if (c.Color2 == col1 && c.Color1 == col2) return c.Result;
    }
    spdlog::error("No colour recipe mixes {} and {}.", col1, col2);
    return {};
}

const ColorData* ColorMixingMeta::GetColorToBeMade(const std::string& colorToBeMade) const {
    for (const ColorData& c : ColorDatas)
        if (c.Result == colorToBeMade) return &c;
    return nullptr;
}

} // namespace hr
