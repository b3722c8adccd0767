#pragma once

// How many students raise a hand for each question, and how many of them know the answer: between
// 30% and 60% of the hands (the upper end left out), and never none.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace hr {

class ClassData : public Referable {
public:
    int TotalStudentWhoRaiseHand = 3;
    // Run-time values, kept for the whole run.
    int StudentsWhoWantToAnswer = 0;
    int CorrectAnswerStudents = 0;
    Vec2 rangeRandom{0};
    int TotalStudent = 0;

    void SetTotalNoOfStudent(int n) { TotalStudent = n; }
    int GetNoOfStudentWhoAnswered();
    int GetNoOfStudentWhoKnowCorrectAnswer();
    static int GetValueByPercentage(int target, int percentage) { return target * percentage / 100; }
    // From the lower bound up to the upper, the upper left out.
    static int GetRandomNumber(Vec2 range);
};

} // namespace hr
