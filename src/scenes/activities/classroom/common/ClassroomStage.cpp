/*
 * Builds class students and the chairs they are seated on, around one shared table of looks. Each
 * student gets a costume child per look, and the costume's figure is built only when that child is
 * first enabled. The first wearer of a look leaves its mesh in the table for later wearers, and
 * portraits are then drawn on later frames, one look at a time. The seating is told the same
 * number of costumes as the table has looks, so costume indexes and look indexes must keep the
 * same order.
 */
#include "scenes/activities/classroom/common/ClassroomStage.h"

#include <algorithm>

#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "art/cast/BodyPlan.h"
#include "art/cast/Cast.h"
#include "art/cast/CharacterRig.h"
#include "art/clips/CastClips.h"
#include "art/clips/ClipBody.h"
#include "art/clips/Portrait.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scenes/school/FloorPlan.h"
#include "world/SchoolKids.h"

namespace hr {
namespace {

constexpr const char* LooksResource = "ClassLooks";
// The collider: wide enough for a quick thumb, tall enough for a raised hand.
constexpr float BodyRadius = 0.36f;
constexpr float BodyHeight = 1.55f;
constexpr float HeadAimDrop = 0.12f;

} // namespace

// --- Looks ---

ClassLooks::ClassLooks() {
    const int kids = Cast::KidCount();
    int costumes = 0;
    for (int k = 0; k < kids; ++k) costumes = std::max(costumes, Cast::CostumeCount(k));
    // Costume is the outer loop, so every child appears once before any repeats. With three
    // children owning 2, 1 and 2 costumes, the (kid, costume) order is (0,0), (1,0), (2,0), (0,1),
    // (2,1).
    for (int c = 0; c < costumes; ++c)
        for (int k = 0; k < kids; ++k) {
            if (c >= Cast::CostumeCount(k)) continue;
            Look look;
            look.kid = k;
            look.costume = c;
            look.name = Cast::Kid(k, c).name;
            look.portrait = PortraitOf(Cast::Kid(k, c));
            looks_.push_back(std::move(look));
        }
}

std::shared_ptr<ClassLooks> ClassLooks::Of(World& world) {
    // The factory is registered only when the first load finds nothing; the second load then
    // creates the table through it.
    if (auto looks = world.Load<ClassLooks>(LooksResource)) return looks;
    world.RegisterResource<ClassLooks>(LooksResource, [] { return std::make_shared<ClassLooks>(); });
    return world.Load<ClassLooks>(LooksResource);
}

const CharacterModel& ClassLooks::Model(int i) {
    Look& look = At(i);
    // Only the address is kept, so the shared figure has to outlive this table.
    if (!look.model) look.model = &SharedFigure(Cast::Kid(look.kid, look.costume));
    return *look.model;
}

int ClassStudentCostumes() {
    int count = 0;
    for (int k = 0; k < Cast::KidCount(); ++k) count += Cast::CostumeCount(k);
    return count;
}

void PrepareClassPortraits(World& world) {
    auto looks = ClassLooks::Of(world);
    if (looks->Count() > 0) RenderPortrait(world, looks->Model(0), Expression::Happy, PortraitSize, PortraitSize);
}

void PrepareSeatedClips(int kid, int costume) {
    // The seat height must match the one SeatedFigure passes when it animates, or the clips made
    // ahead would be for a different pose.
    CastClips::For(PlanBody(Cast::Kid(kid, costume)), ClassSeatHeight);
}

// --- A seated figure ---

void SeatedFigure::OnEnabled() {
    // A set animator marks the figure as built, so showing the costume again does not place a
    // second one.
    if (animator_ || !looks || look < 0 || look >= looks->Count()) return;
    const CharacterModel& model = looks->Model(look);
    ClassLooks::Look& worn = looks->At(look);
    CharacterRig rig = PlaceCharacter(object(), model, worn.mesh);
    // The first wearer has no mesh to pass in, so the one its rig was given is stored for the next
    // wearer of this look.
    if (!worn.mesh && rig.skin) worn.mesh = rig.skin->mesh;
    // The figure stands in front of the chair and sits back onto it.
    const ClipBody body = MeasureForClips(model.plan, ClassSeatHeight);
    // Moves the figure so that its seat centre lands on the student's origin: a centre at z = -0.2
    // shifts it forward by 0.2. This comes before the head anchor is placed, since that goes
    // through this transform.
    object().transform().localPosition = Vec3(0, 0, -body.SeatCentre().z);
    Animator& animator = CastClips::Animate(rig, model.plan, ClassSeatHeight);
    animator.SetBool("Sit", true);
    animator.Play("Sit");
    animator_ = animator;
    face_ = rig.face;
    // The frame that seats a figure draws no portrait: seating the class is that frame's work.
    SpendPortraitTurn(world());
    // A little under the head's middle, so a close-up on it leaves room above for a bubble.
    if (head) head->SetPosition(object().transform().TransformPoint(model.plan.headCenter - Vec3(0, HeadAimDrop, 0)));
}

void SeatedFigure::OnFrame() {
    if (!looks || look < 0 || look >= looks->Count()) return;
    ClassLooks::Look& worn = looks->At(look);
    // The flag lives on the shared look, so one wearer draws for all. It is checked before a turn
    // is taken, so a finished look does not use up the frame's turn.
    if (worn.portraitDrawn) return;
    // The results row that shows the portraits comes much later: one a frame is soon enough.
    if (!TakePortraitTurn(world())) return;
    worn.portraitDrawn = true;
    DrawPortrait(world(), looks->Model(look), worn.portrait, Expression::Happy, worn.mesh);
}

// --- A class student ---

ClassStudentParts BuildClassStudent(Object& root) {
    ClassStudentParts parts;
    parts.root = root;
    auto looks = ClassLooks::Of(root.world());
    auto& dress = root.Add<KidCustomization>();
    root.Add<KidsSprite>();
    Object& head = root.AddChild("Head");
    head.transform().localPosition = {0, 1.1f, 0.2f};
    parts.head = head.transform();
    Object& over = root.AddChild("OverHead");
    over.transform().localPosition = {0, 1.45f, 0.25f};
    parts.overHead = over;
    // Costume i, its entry in both lists and look i all belong together; skipping or reordering
    // one list would pair a costume with another's portrait. The picture is handed over here while
    // still blank and is drawn into later.
    for (int i = 0; i < looks->Count(); ++i) {
        Object& costume = root.AddChild("Costume" + std::to_string(i));
        auto& figure = costume.Add<SeatedFigure>();
        figure.looks = looks;
        figure.look = i;
        figure.head = parts.head;
        dress.kidCostumes.push_back(costume);
        dress.costumeSprites.push_back({looks->At(i).portrait, looks->At(i).name});
    }
    root.layer = StudentLayer;
    auto& body = root.Add<CapsuleCollider>();
    body.radius = BodyRadius;
    body.height = BodyHeight;
    // Centring at half the height stands the capsule on the student's origin, spanning 0 to 1.55.
    // Code that changes the height has to change this too.
    body.center = {0, BodyHeight * 0.5f, 0.2f};
    body.isTrigger = true;
    parts.body = body;
    return parts;
}

// --- The seating ---

ClassSeating StageSeating(Object& activityRoot, std::string studentTemplate, int count) {
    ClassSeating staged;
    Object& seats = activityRoot.AddChild("Seats");
    for (const school::Spot& spot : FloorPlan::Get().school.inner.seats) {
        Object& seat = seats.AddChild("Seat" + std::to_string(staged.seats.size()));
        seat.transform().localPosition = spot.position;
        seat.transform().localRotation = spot.Rotation();
        staged.seats.push_back(seat.transform());
    }
    Object& students = activityRoot.AddChild("Students");
    staged.students = students;
    auto& seating = activityRoot.AddChild("Seating").Add<ArrangeStudentInClass>();
    seating.studentPrefab = std::move(studentTemplate);
    // Equals the table's look count, as both add up every child's costumes.
    seating.prefabCostumeCount = ClassStudentCostumes();
    seating.StudentParent = students;
    // The seating gets its own copy of the list, so a different seat order has to be set on
    // `spawnPoints`; reordering the returned `seats` changes nothing there.
    seating.spawnPoints = staged.seats;
    seating.numberOfStudentsToSpawn = count;
    staged.seating = seating;
    return staged;
}

} // namespace hr
