#pragma once

// How the country-name lesson looks beyond its rules: the students' costumes and reaction markers,
// their speech bubbles, the marking interface, the teacher's state machine, and three small touches
// (a flag that pops as it appears, a camera that jolts, a portrait of the costume worn).

#include <memory>
#include <string>
#include <vector>

#include "art/cast/Figure.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class AnimatorController;
struct CountryFlag;
class Transform;
class Button;
class KidCustomization;
class Text;
struct BodyPlan;

// Under the heads-up display.
inline constexpr int CountryCanvasOrder = 5;

// Scales its object up from nothing, with a little overshoot, each time it is shown.
class PopOnShow : public Component {
public:
    float seconds = 0.35f;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    Vec3 rest_{1};
    bool haveRest_ = false;
    float elapsed_ = -1;
};

// A flag marker's picture, drawn the first time the marker is shown rather than all at once.
class FlagCard : public Component {
public:
    const CountryFlag* country = nullptr;

protected:
    void OnEnabled() override;
};

// While the globe spins, tells the player to watch it: the caption shows at each spin's start and
// goes when the globe stops.
class SpinCaption : public Component {
public:
    Ref<Object> caption;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Spinning();
    void Stopped();
};

// Shakes its object about where it stands for a moment each time it is shown.
class ShotShake : public Component {
public:
    float seconds = 0.45f;
    float metres = 0.05f;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    Vec3 rest_{0};
    float elapsed_ = 0;
};

// On the closing shot: as it is shown, the teacher turns to the camera and cheers the class's work.
class TeacherBows : public Component {
public:
    Ref<Transform> teacher;
    Ref<Animator> animator;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    Quat facing_{1, 0, 0, 0};
};

// Draws the portrait of the costume its kid wears, once, into that costume's shared picture.
class WornPortrait : public Component {
public:
    struct Costume {
        Figure figure;
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Picture> picture;
    };
    std::vector<Costume> costumes; // in the kid's costume order

protected:
    void OnFrame() override;

private:
    bool drawn_ = false;
};

// Every child of the school as one of the kid's costumes, each with its own animator and portrait.
void StudentCostumes(Object& student, KidCustomization& dress, WornPortrait& portraits);
// A reaction emoji by the student's head, on the bubble's camera-facing holder, hidden until the rules
// show it.
Ref<Object> ReactionMarker(Object& bubbleHolder, std::string name, const std::string& emoji);

struct AnswerBubble {
    Ref<Object> holder; // turns to the camera; carries the bubble's rule
    Ref<Object> panel;  // the bubble itself, hidden until an answer
    Ref<Text> text;
};
AnswerBubble StageAnswerBubble(Object& student);

struct MarkingInterface {
    Ref<Object> prompt;
    Ref<Object> spinCaption;
    Ref<Object> buttons;
    Ref<Button> tick, cross;
    Ref<Object> rightOverlay, wrongOverlay;
};
MarkingInterface StageMarkingInterface(Object& screen);

// The teacher by the globe: "MoveGlobe" turns the globe with a hand, otherwise idle; "Done" cheers.
std::shared_ptr<const AnimatorController> GlobeTeacherController(const BodyPlan& plan);

} // namespace hr
