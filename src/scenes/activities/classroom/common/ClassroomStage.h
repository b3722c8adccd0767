#pragma once

// What every classroom activity's template shares: the class of students on the room's own chairs.
// An activity's template sits on the room's inner frame (the floor plan's seats are in that frame), so
// the seats are the chairs the room was built with and the students sit on them, at their desks.
//
// Each activity registers its own student template, a class student with the activity's rules on it,
// and stages the seating that fills the chairs from it:
//
//     world.RegisterTemplate("QuestionAnswerStudent", [](Object& root) {
//         ClassStudentParts student = BuildClassStudent(root);
//         root.Add<StudentAction>().Head = student.head->object();
//     });
//     ClassSeating seating = StageSeating(activityRoot, "QuestionAnswerStudent", 12);
//
// A class student is one of the school's children in each of their costumes, one costume worn (the
// seating's KidCustomization cursor picks which); the worn figure is built the first time it is shown,
// sits down on the chair behind it and draws its portrait for the results. Its animator plays the cast's
// controller (see CastClips.h): "Sit" is set, so it sits until a rule clears it.

#include <memory>
#include <string>
#include <vector>

#include "art/cast/FigureBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class ArrangeStudentInClass;
class CapsuleCollider;
class FaceRig;
class World;

// Students' colliders are on their own layer, so a rule's ray can look for students alone.
inline constexpr int StudentLayer = 9;
// The chairs' seat height (the room's furniture is built for it).
inline constexpr float ClassSeatHeight = 0.32f;

// Every look a class student can wear: each child of the cast in each costume, ordered so that
// students in a row of seats are different children before any child comes again. Models, meshes and
// portraits are made once a run and shared by every student wearing the look.
class ClassLooks {
public:
    struct Look {
        int kid = 0, costume = 0;
        std::string name;
        const CharacterModel* model = nullptr; // the look's, found the first time it is worn
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Picture> portrait; // blank until drawn
        bool portraitDrawn = false;
    };

    ClassLooks();
    static std::shared_ptr<ClassLooks> Of(World& world);

    int Count() const { return static_cast<int>(looks_.size()); }
    Look& At(int i) { return looks_[std::size_t(i)]; }
    const CharacterModel& Model(int i);

private:
    std::vector<Look> looks_;
};

// Draws the first look's portrait ahead of any class: the first portrait a run draws has the drawing
// context make what a portrait's view needs (tens of milliseconds on a software driver), which a class
// would otherwise pay for as it sits down. The picture is kept for the class's first student.
void PrepareClassPortraits(World& world);
// Makes the seated motions of the cast's `kid` in `costume` ahead, which a class would otherwise make
// for each of its children as they sit down.
void PrepareSeatedClips(int kid, int costume);

// One costume of a class student: places its figure, seated, the first time it is worn, and then
// draws the look's portrait once.
class SeatedFigure : public Component {
public:
    std::shared_ptr<ClassLooks> looks;
    int look = 0;
    // Moved to the worn figure's head, standing.
    Ref<Transform> head;

    Ref<Animator> Figure() const { return animator_; }
    Ref<FaceRig> Face() const { return face_; }

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    Ref<Animator> animator_;
    Ref<FaceRig> face_;
};

struct ClassStudentParts {
    Ref<Object> root;
    // At the worn figure's head when standing; the close-up looks here.
    Ref<Transform> head;
    // Above the head while seated, for markers and bubbles.
    Ref<Object> overHead;
    // Covers the student seated, standing or with a hand up, on StudentLayer.
    Ref<CapsuleCollider> body;
};

// A class student under `root` (the template's root): its costumes, portrait, collider and anchors.
ClassStudentParts BuildClassStudent(Object& root);
int ClassStudentCostumes();

struct ClassSeating {
    Ref<ArrangeStudentInClass> seating;
    // Holds the students and nothing else.
    Ref<Object> students;
    // In seat order: the front row first, each row from the board's left.
    std::vector<Ref<Transform>> seats;
};

// The seating of an activity whose root sits on a classroom's inner frame: a seat at every chair and
// `count` students from `studentTemplate` (at most one a chair).
ClassSeating StageSeating(Object& activityRoot, std::string studentTemplate, int count);

} // namespace hr
