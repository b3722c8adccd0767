#pragma once

// The player's own teacher on a panel, head and shoulders in a round badge, reacting to the result.
// It breathes calmly while the panel opens; then the panel's reaction arrives as a trigger on the
// badge's animator: "Victory" cheers with a hop or two, "Idle" settles into a contented smile, and
// "Disappointed" sighs and droops. The clips move the portrait and choose the face it wears; the badge
// shows the teacher's portrait with that face.
//
//     Ref<Animator> teacher = StageTeacherBadge(board, Cast::FemaleTeacher(), {0, 1}, {150, -20});
//     teacher->SetTrigger("Victory");
//
// A portrait costs a whole offscreen frame, so the faces a badge can wear are drawn ahead, in the
// school's warm-up (PrepareTeacherBadge), and kept for the run.

#include <array>
#include <memory>

#include "art/cast/Face.h"
#include "art/cast/Figure.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class Image;
class Object;
class World;
struct Picture;

class TeacherBadge : public Component {
public:
    // The faces the badge's clips wear: waiting, content or cheering, and sad.
    static constexpr std::array<Expression, 3> Faces{Expression::Neutral, Expression::Happy, Expression::Sad};

    Figure teacher;
    Ref<Animator> animator;
    Ref<Image> portrait;

    // The face the badge shows now.
    Expression Shown() const { return shown_; }

protected:
    void OnFrame() override;

private:
    std::array<std::shared_ptr<Picture>, Faces.size()> faces_;
    Expression shown_ = Expression::Neutral;
    bool drawnOnce_ = false;
};

// A badge of `teacher` under `parent`, anchored at `anchor` of it with its centre `offset` away; the
// returned animator takes the reaction's trigger.
Ref<Animator> StageTeacherBadge(Object& parent, const Figure& teacher, Vec2 anchor, Vec2 offset);

// The teacher the player chose, as the save records it.
Figure ChosenTeacher(World& world);

// How many warm-up steps drawing every badge face of the chosen teacher takes, and one such step. A
// teacher chosen after the warm-up has her faces drawn as the badge first shows them.
int TeacherBadgeFaceCount();
void PrepareTeacherBadge(World& world, int face);

} // namespace hr
