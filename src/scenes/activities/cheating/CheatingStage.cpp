// The cheating lesson as the player sees it: the class from the teacher's place at the board, heads
// down over a test. A cheater looks up and leans over to a neighbour's paper with eyes over its head;
// the player drags to turn the view, holds the cross-hair on the cheater while the ring fills and the
// view zooms in, and a popup sends the cheater out of the room.

#include "scenes/activities/cheating/CheatingStage.h"

#include <cmath>

#include "activities/classroom/cheating/AimPointerController.h"
#include "activities/classroom/cheating/CheatingActivityManager.h"
#include "activities/classroom/cheating/StudentCheatingHandler.h"
#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "art/Palette.h"
#include "art/effects/Confetti.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Marks.h"
#include "art/ui/Meters.h"
#include "art/ui/Panels.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Shot.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/GameData.h"
#include "scenes/activities/classroom/common/ClassroomEffects.h"
#include "scenes/activities/classroom/common/ClassroomStage.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/screens/ScreenStage.h"

namespace hr {
namespace {

using namespace Widgets;

constexpr float RingSize = 230;
constexpr float SeatedBodyHeight = 1.1f;
constexpr Vec3 EndViewAt{0, 6.8f, 4.2f};
constexpr Vec3 EndViewLooksAt{0, 0.4f, -0.8f};

// Slides the drag hint from side to side until the player first drags.
class DragHint : public Component {
public:
    float travel = 220;
    float period = 1.6f;

protected:
    void OnEnabled() override {
        if (auto* rect = object().Get<UiRect>()) home_ = rect->AnchoredPosition();
        age_ = 0;
    }
    void OnFrame() override {
        age_ += Time::DeltaTime();
        if (auto* rect = object().Get<UiRect>())
            rect->SetAnchoredPosition(home_ + Vec2(travel * std::sin(age_ / period * 6.2831853f), 0));
    }

private:
    Vec2 home_{0};
    float age_ = 0;
};

// Shows each caught student the way out, round the desks: a step back from its chair into the gap
// behind its row, along that gap to the middle aisle, and down the aisle through the door at the back.
// A student leaving the room goes out of sight in the doorway. Points are in the room's frame.
class LeavingStudents : public Component {
public:
    Ref<Object> students;
    float halfWidth = 4.0f;
    float stepBack = 0.6f;   // from the seat to the middle of the gap behind the chair
    float aisleX = 0;        // the middle aisle, between the desks for two
    float doorZ = -4.35f;    // the back wall, with the door in its middle
    float beyondDoor = 0.4f; // where the way ends, past the wall

protected:
    void OnFrame() override {
        if (!students) return;
        for (const auto& child : students->Children()) {
            auto* s = child->Get<StudentCheatingHandler>();
            if (!s) continue;
            if (!s->WalkOutRoute)
                s->WalkOutRoute = [leaving = Ref<LeavingStudents>(this)](Vec3 from) {
                    return leaving ? leaving->WayOut(from) : std::vector<Vec3>{};
                };
            if (!s->IsStudentGoOutTheClass || !child->ActiveSelf()) continue;
            const Vec3 inRoom = transform().InverseTransformPoint(child->transform().Position());
            if (std::abs(inRoom.x) > halfWidth || inRoom.z < doorZ) child->Hide();
        }
    }

private:
    std::vector<Vec3> WayOut(Vec3 from) const {
        const Vec3 at = transform().InverseTransformPoint(from);
        const float gapZ = at.z - stepBack;
        std::vector<Vec3> way = {{at.x, 0, gapZ}, {aisleX, 0, gapZ}, {aisleX, 0, doorZ - beyondDoor}};
        for (Vec3& point : way) point = transform().TransformPoint(point);
        return way;
    }
};

void StageStudent(Object& root) {
    ClassStudentParts parts = BuildClassStudent(root);
    // Seated all lesson long: no taller than a seated child, so the rows in front never hide one behind.
    parts.body->height = SeatedBodyHeight;
    parts.body->center.y = SeatedBodyHeight * 0.5f;
    auto& student = root.Add<StudentCheatingHandler>();
    student.CheatingDuration = CheatingSeconds;
    // Just over the head of a seated child.
    Object& peek = parts.overHead->AddChild("PeekAnchor");
    peek.transform().localPosition = {0, -0.3f, 0};
    student.CallOut = AddOverHeadMarker(peek, "Peeking", "👀", 0.42f);
    student.SadEmoji = AddOverHeadEmoji(*parts.overHead, "SadEmoji", "😢", 0.4f);
    student.HappyEmoji = AddOverHeadEmoji(*parts.overHead, "SmugEmoji", "😏", 0.4f);
}

// The seat order: the first three seats are ones whose desk-mate sits on their right, so the three
// who lean right lean over a neighbour's paper.
std::vector<Ref<Transform>> CheatingSeatOrder(const std::vector<Ref<Transform>>& seats) {
    std::vector<std::size_t> order = {0, 6, 8};
    for (std::size_t i = 0; i < seats.size(); ++i)
        if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
    std::vector<Ref<Transform>> placed;
    for (std::size_t i : order)
        if (i < seats.size()) placed.push_back(seats[i]);
    return placed;
}

void StageLesson(Object& root) {
    World& world = root.world();
    ClassSeating seating = StageSeating(root, CheatingStudentTemplate, CheatingClassSize);
    // Seated students face yaw -90 in their parent and walk out along its +z.
    seating.students->transform().localRotation = FromEuler({0, 90, 0});
    seating.seating->spawnPoints = CheatingSeatOrder(seating.seats);

    // The teacher's view: a rig at the eyes looking down the class; the shot under it turns.
    Object& rig = root.AddChild("AimRig");
    rig.transform().localPosition = CheatingAim::Eye;
    rig.transform().localRotation = LookRotation(CheatingAim::LooksAt - CheatingAim::Eye);
    Object& aimShot = rig.AddChild("AimShot");
    auto& shot = aimShot.Add<Shot>();
    shot.fieldOfView = 60;
    shot.blendSeconds = 0.5f;

    Object& endView = root.AddChild("ActivityCompleted");
    endView.transform().localPosition = EndViewAt;
    endView.transform().localRotation = LookRotation(EndViewLooksAt - EndViewAt);
    endView.Add<Shot>().fieldOfView = 62;
    effects::AddConfettiBurst(endView, {0, -3.0f, -4.2f}).playOnShow = true;
    endView.Hide();

    // --- The interface ---
    Object& canvas = AddScreenCanvas(world, "CheatingCanvas", CanvasOrder::Hud - 1, &root);
    Object& aimObject = canvas.AddChild("Aim");
    UiRect& aimRoot = aimObject.Add<UiRect>();
    aimRoot.Stretch();
    UiRect& hintRect = PlacedChild(aimObject, "CheatingHint", {0.5f, 1}, {980, 100}, {0, -232});
    Label(hintRect, "Hold the cross-hair on a cheater!", 58);
    // The cross-hair: a ring meter round two ink bars, placed in screen pixels.
    UiRect& cross = PlacedChild(aimObject, "CrossHair", {0, 0}, Vec2(RingSize), ReferenceScreen * 0.5f);
    MeterParts ring = RingMeter(cross.object(), RingSize, Palette::Danger);
    ring.fill->SetFillAmount(0);
    // See-through in the middle, so the cross-hair never hides whom it rests on: four ticks and a dot.
    if (Object* middle = ring.root->object().Find("Middle")) middle->Hide();
    constexpr float Tick = RingSize * 0.2f;
    for (Vec2 at : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
        const Vec2 size = at.x == 0 ? Vec2(10, Tick) : Vec2(Tick, 10);
        UiRect& tick =
            PlacedChild(cross.object(), "Tick", {0.5f, 0.5f}, size, at * (RingSize * 0.5f - Tick * 0.5f - 18));
        tick.object().Add<Image>().color = Palette::Ink;
    }
    UiRect& dot = PlacedChild(cross.object(), "Dot", {0.5f, 0.5f}, Vec2(18));
    RoundBox(dot, Palette::Danger, 9);

    Ref<UiRect> hand = PointingHand(canvas, 190);
    hand->object().name = "DragHint";
    hand->Place({0.5f, 0}, {0, 380}, hand->Size());
    hand->object().Add<DragHint>();

    PanelParts popup = Panel(canvas, "Caught!", Palette::Danger, {820, 300});
    popup.root->object().name = "GetOutPopup";
    popup.root->Place({0.5f, 0.5f}, {0, 390}, {820, 300});
    Label(FillChild(popup.content->object(), "Message", 20, 20, 20, 20), "Out of the class! 👉🚪", 70);
    popup.root->transform().localScale = Vec3(0);

    // --- The rules ---
    Object& aimRules = root.AddChild("AimPointer");
    auto& aim = aimRules.Add<AimPointerController>();
    aim.PointerFiller = ring.fill;
    aim.GetOutPopup = popup.root->transform();
    aim.InfinityHand = hand->object();
    aim.IsMaleTeacher = GameData::Flag(world, GameData::IsTeacherMale);
    aim.aimPointer = cross;
    aim.playerCamera = aimShot.transform();
    aim.playerVirtualCamera = shot;
    aim.StudentLayer = MaskOf(StudentLayer);
    aim.horizontalMinAngle = CheatingAim::MinYaw;
    aim.horizontalMaxAngle = CheatingAim::MaxYaw;
    aim.verticalMinAngle = CheatingAim::MinPitch;
    aim.verticalMaxAngle = CheatingAim::MaxPitch;

    Object& lessonObject = root.AddChild("Lesson");
    auto& lesson = lessonObject.Add<CheatingActivityManager>();
    lesson.ArrangeStudentInClass = seating.seating;
    lesson.AimPointerController = aim;
    lesson.ActivityResultScore = GameData::ResultScore(world);
    lesson.CompleteCamObj = endView;
    lesson.TeacherTable = aimObject;
    lesson.TargetStudentsCount = CheatersToCatch;
    aim.CheatingActivityManager = lesson;
    auto& leaving = lessonObject.Add<LeavingStudents>();
    leaving.students = seating.students;
    leaving.doorZ = -FloorPlan::Get().school.inner.halfSize.y;
}

} // namespace

void RegisterCheatingTemplates(World& world) {
    world.RegisterTemplate(CheatingStudentTemplate, StageStudent);
    world.RegisterTemplate(std::string(NameOf(Activities::CheaterActivity)), StageLesson);
}

} // namespace hr
