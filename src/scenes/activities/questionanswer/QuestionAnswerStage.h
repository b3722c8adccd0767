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

// Draws the pictures the lesson shows from its start (the badge over raised hands, the marking panel's
// hand and stamps) ahead of the first lesson, keeps them for the run and sends them to the GPU with the
// next frame: the lesson would otherwise draw and send them as it sits its class down.
void PrepareQuestionAnswer(World& world);

} // namespace hr
