/*
 * Sets how many students want to answer and how many of them know the answer; the first must be
 * set before the second, which is worked out from it.
 */
#include "activities/classroom/questionanswer/ClassData.h"

#include "engine/timing/Time.h"

namespace hr {

int ClassData::GetNoOfStudentWhoAnswered() {
    StudentsWhoWantToAnswer = TotalStudentWhoRaiseHand;
    return StudentsWhoWantToAnswer;
}

int ClassData::GetRandomNumber(Vec2 range) {
    return Random::Range(static_cast<int>(range.x), static_cast<int>(range.y));
}

int ClassData::GetNoOfStudentWhoKnowCorrectAnswer() {
    const int w = StudentsWhoWantToAnswer;
    // Percentages are cut to whole numbers: 3 hands give the range 0 to 1, so 0 is drawn and then
    // raised to 1; 10 hands give 3, 4 or 5.
    rangeRandom = Vec2(float(GetValueByPercentage(w, 30)), float(GetValueByPercentage(w, 60)));
    CorrectAnswerStudents = GetRandomNumber(rangeRandom);
    if (CorrectAnswerStudents == 0 && w >= 1) CorrectAnswerStudents = 1;
    return CorrectAnswerStudents;
}

} // namespace hr
