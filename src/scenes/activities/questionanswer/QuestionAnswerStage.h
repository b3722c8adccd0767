#pragma once

// Staging of the question-and-answer lesson: the "QuestionAnswer" template (the class seated on the
// room's chairs, the class view, the close-up, the question board, the answer bubble and the marking
// panel with its tutorial hand) and its "QuestionAnswerStudent" template.
//
//     RegisterQuestionAnswerTemplates(world);

namespace hr {

class World;

inline constexpr const char* QuestionAnswerStudentTemplate = "QuestionAnswerStudent";
inline constexpr int QuestionAnswerClassSize = 12;

void RegisterQuestionAnswerTemplates(World& world);

} // namespace hr
