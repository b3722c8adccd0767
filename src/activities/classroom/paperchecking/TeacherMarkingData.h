#pragma once

// What happened to one paper of the paper-checking lesson: whether the child's answer was right, and
// whether the teacher stamped it right. A marking is a good one when the two agree.

namespace hr {

struct TeacherMarkingData {
    bool StudentAnswerIsRight = false;
    bool TeacherMarkRight = false;

    bool MarkingIsRight() const { return TeacherMarkRight == StudentAnswerIsRight; }
};

// How a child takes the teacher's verdict on its paper.
enum class KidReaction { Happy = 0, Sad = 1, Angry = 2 };

} // namespace hr
