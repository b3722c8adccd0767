#include "scenes/activities/paperchecking/PaperCheckingStage.h"

#include <algorithm>
#include <map>

#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "activities/classroom/paperchecking/PaperCheckingActivityManager.h"
#include "activities/classroom/paperchecking/PaperSheetHander.h"
#include "activities/classroom/paperchecking/PaperViews.h"
#include "activities/classroom/paperchecking/StudentPaperChecking.h"
#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/cast/CharacterRig.h"
#include "art/clips/CastClips.h"
#include "art/clips/Portrait.h"
#include "art/clips/QueueClips.h"
#include "art/school/Assembly.h"
#include "art/school/Props.h"
#include "core/MetaData.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shot.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Text.h"
#include "scenes/GameData.h"
#include "scenes/PlacedShot.h"
#include "scenes/activities/classroom/common/ClassroomEffects.h"
#include "scenes/activities/paperchecking/PaperSheetStage.h"
#include "world/SchoolKids.h"

namespace hr {
namespace {

// The lesson's layout in the classroom's frame (+z towards the board, the room's middle at 0): the
// marking table stands in front of the board, the children queue up the middle aisle towards it and
// leave along the front of the desks, to the teacher's right.
constexpr Vec3 QueueFront{0, 0, 2.0f};
constexpr float TeacherZ = 3.3f;
constexpr float TableWidth = 1.3f, TableDepth = 0.62f;
constexpr float LeaverSpacing = 0.6f;
constexpr float ChildWalkPace = StudentPaperChecking::StepMetres / 0.7f;

// Camera framings, in the room's frame: over the teacher's shoulder at the queue, high enough that the
// children stand in the top of the screen above the sheet, and far enough to the side that the queue
// runs across the picture more than up it, so the child at its back stays under the lesson's bar. It
// aims just high enough that a child walking off past the table's end passes below the pause button
// while the front child's face still shows over the sheet.
constexpr Vec3 NormalCamAt{2.4f, 2.7f, 4.1f};
constexpr Vec3 NormalCamLooksAt{0.0f, -0.55f, 2.0f};
constexpr float NormalCamFieldOfView = 62;
// With no sheet up, the same camera looks up from the floor to the children walking off.
constexpr Vec3 BareCamLooksAt{-1.2f, 0.7f, 1.9f};
constexpr float CamTurnPerSecond = 4; // how quickly it eases between the two
// The marked children lined up in front of the desks, watching: seen from above the teacher's place,
// the way they face, past the corner of the teacher's desk, so they fill the middle of the picture
// against the floor and the room's wall rather than the windows and the yard beyond it.
constexpr Vec3 CompleteCamAt{0.0f, 2.6f, 3.5f};
constexpr Vec3 CompleteCamLooksAt{-2.6f, 0.55f, 2.0f};
constexpr float CompleteCamFieldOfView = 48;

// Shakes its object about where it stands each time it is shown: the view jolts at a wrong stamp.
class ShakeWhenShown : public Component {
public:
    float seconds = 0.45f;
    float strength = 0.06f;

private:
    void OnEnabled() override {
        Tween::KillAll(transform());
        transform().localPosition = rest_;
        Tween::ShakePosition(&transform(), seconds, strength, 14);
    }
    void OnCreated() override { rest_ = transform().localPosition; }
    Vec3 rest_{0};
};

// A queued child in whichever costume it wears: hands the marking its costume's animator, and draws
// that costume's portrait for the results once the child is up.
class QueueKidLook : public Component {
public:
    struct Costume {
        Ref<Animator> animator;
        const CharacterModel* model = nullptr; // kept for the whole run
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Picture> portrait;
    };
    std::vector<Costume> costumes;
    Ref<StudentPaperChecking> student;

private:
    void OnEnabled() override {
        auto* dress = object().Get<KidCustomization>();
        int shown = dress ? dress->ShownCostume() : -1;
        if (shown >= 0 && shown < int(costumes.size()) && student)
            student->Animator = costumes[std::size_t(shown)].animator;
        shown_ = shown;
    }
    void OnFrame() override {
        if (drawn_ || shown_ < 0 || shown_ >= int(costumes.size()) || !TakePortraitTurn(world())) return;
        drawn_ = true;
        Costume& c = costumes[std::size_t(shown_)];
        if (!c.model) return;
        DrawPortrait(world(), *c.model, c.portrait, Expression::Happy, c.mesh);
    }
    int shown_ = -1;
    bool drawn_ = false;
};

// Shows the sheet only while a paper is on it (with whose paper it is: the front child's name), and
// gives it a little bounce as each new paper is put down.
// Aims the lesson's camera low while the sheet is up, so the queue stands above it, and up at the
// children once it goes, rather than at the bare floor behind the table.
class AimPastTheSheet : public Component {
public:
    Ref<Object> sheet;
    Quat withSheet{1, 0, 0, 0}, without{1, 0, 0, 0};

private:
    void OnLateFrame() override {
        const Quat aim = sheet && sheet->ActiveSelf() ? withSheet : without;
        const float step = std::min(1.0f, CamTurnPerSecond * Time::DeltaTime());
        transform().localRotation = glm::slerp(transform().localRotation, aim, step);
    }
};

class PaperOwnerTab : public Component {
public:
    Ref<PaperCheckingActivityManager> lesson;
    Ref<PaperSheetHander> views;
    Ref<Text> label;
    Ref<Object> sheet;

private:
    void OnFrame() override {
        if (!lesson || !views || !sheet) return;
        bool paper = false;
        for (Object* view : {ObjectOf(views->FillInBlankPaper), ObjectOf(views->DrawingPaper),
                             ObjectOf(views->GuessTheImage), ObjectOf(views->LabelingPaper)})
            paper = paper || (view && view->ActiveSelf());
        paper = paper && !lesson->activityCompleted;
        if (paper != sheet->ActiveSelf()) sheet->SetActive(paper);
        if (std::size_t(lesson->TeacherMarkingReport.size()) != papersSeen_) {
            papersSeen_ = lesson->TeacherMarkingReport.size();
            Tween::KillAll(sheet->transform());
            sheet->transform().localScale = Vec3(1);
            Tween::PunchScale(&sheet->transform(), Vec3(0.05f), 0.35f, 6);
        }
        if (!label || lesson->AllStudent.empty() || !lesson->AllStudent.front()) return;
        auto* sprite = lesson->AllStudent.front()->object().Get<KidsSprite>();
        if (sprite && !sprite->kidName.empty()) label->text = "Check " + sprite->kidName + "'s paper";
    }
    template <typename T>
    static Object* ObjectOf(const Ref<T>& view) {
        return view ? &view->object() : nullptr;
    }
    std::size_t papersSeen_ = 0;
};

// Built figures by kid (plain geometry, no drawing resources), shared by every queued child that
// wears them.
const CharacterModel& ModelOf(int kid) {
    return SharedFigure(Cast::Kid(kid, kid % 2));
}

// A reaction pops up beside the head rather than over it: the lesson's camera looks down on the queue
// from high up, so anything over a child's head sits under the lesson's bar at the top of the screen.
// It stands by the child's left shoulder, on the side the child leaves by, clear of the queue behind.
constexpr Vec3 ReactionBesideHead{-0.34f, 1.02f, 0};
constexpr float ReactionSize = 0.3f;
constexpr float ReactionRise = 0.08f;

Object& Reaction(Object& beside, const char* name, const char* emoji) {
    Object& o = AddOverHeadEmoji(beside, name, emoji, ReactionSize);
    o.Get<EmojiPop>()->rise = ReactionRise;
    return o;
}

// One child of the queue, able to wear any kid's look: the costumes are the kids, one shown.
void BuildStudent(Object& root) {
    auto& dress = root.Add<KidCustomization>();
    root.Add<KidsSprite>();
    auto& student = root.Add<StudentPaperChecking>();
    student.StudentMoveDuration = StudentPaperChecking::StepMetres / ChildWalkPace;
    auto& look = root.Add<QueueKidLook>();
    look.student = student;
    std::shared_ptr<const AnimatorController> controller;
    for (int kid = 0; kid < Cast::KidCount(); ++kid) {
        const CharacterModel& model = ModelOf(kid);
        CharacterRig rig = PlaceCharacter(root, model);
        rig.root->name = "Costume" + std::to_string(kid);
        if (!controller) controller = QueueClips::Child(model.plan, ChildWalkPace);
        auto& animator = rig.root->Add<Animator>();
        animator.SetController(controller);
        if (rig.face) rig.face->animator = animator;
        auto portrait = PortraitOf(Cast::Kid(kid, kid % 2));
        look.costumes.push_back({animator, &model, rig.skin ? rig.skin->mesh : nullptr, portrait});
        dress.kidCostumes.push_back(rig.root);
        dress.costumeSprites.push_back({portrait, model.name});
        rig.root->Hide();
    }
    student.Animator = look.costumes.front().animator;
    Object& beside = root.AddChild("BesideHead");
    beside.transform().localPosition = ReactionBesideHead;
    student.HappyEmoji = Reaction(beside, "HappyEmoji", "😄");
    student.SadEmoji = Reaction(beside, "SadEmoji", "😢");
    student.AngryEmoji = Reaction(beside, "AngryEmoji", "😠");
}

Object& Still(Object& parent, std::string name, MeshData mesh) {
    Object& o = parent.AddChild(std::move(name));
    o.Add<MeshRenderer>(Mesh::Make(std::move(mesh)), Material::Lit());
    return o;
}

// The marking table with its chair behind, a tray of papers and a pot of pens on it.
Object& BuildTableAndChair(Object& parent, const ClipBody& body, Color trim) {
    MeshData mesh;
    std::vector<Bounds> solids;
    school::Assembly at(mesh, solids);
    const float top = body.deskHeight;
    const float nearEdge = TeacherZ - 0.12f;
    const float middle = nearEdge - TableDepth * 0.5f;
    at.Box({0, top - 0.03f, middle}, {TableWidth, 0.06f, TableDepth}, Palette::Wood, 0.025f);
    at.Box({0, top * 0.55f, middle - TableDepth * 0.42f}, {TableWidth - 0.1f, top * 0.7f, 0.04f}, trim, 0.02f);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            at.Box({x * (TableWidth * 0.5f - 0.06f), (top - 0.06f) * 0.5f, middle + z * (TableDepth * 0.5f - 0.06f)},
                   {0.06f, top - 0.06f, 0.06f}, Palette::Ink, 0.02f);
    // The tray of papers still to mark, the marked pile, and a pen pot.
    at.Box({-0.42f, top + 0.03f, middle}, {0.34f, 0.06f, 0.26f}, Palette::Secondary, 0.015f);
    for (int i = 0; i < 4; ++i)
        at.Box({-0.42f, top + 0.065f + i * 0.012f, middle}, {0.3f, 0.01f, 0.22f}, Palette::Paper, 0.003f);
    at.Box({0.45f, top + 0.03f, middle + 0.04f}, {0.3f, 0.02f, 0.22f}, Palette::Paper, 0.004f);
    at.Box({0.2f, top + 0.07f, middle - 0.12f}, {0.09f, 0.14f, 0.09f}, Palette::Danger, 0.02f);
    // The chair: its seat where the seated teacher rests.
    const Vec3 seat = Vec3(0, 0, TeacherZ) - Vec3(0, 0, body.SeatCentre().z);
    const float h = body.seatHeight;
    at.Box({0, h - 0.03f, seat.z}, {0.5f, 0.06f, 0.46f}, trim, 0.03f);
    at.Box({0, h + 0.32f, seat.z + 0.24f}, {0.5f, 0.5f, 0.06f}, trim.Scaled(1.08f), 0.03f);
    for (float x : {-0.21f, 0.21f})
        for (float z : {-0.19f, 0.19f})
            at.Box({x, (h - 0.06f) * 0.5f, seat.z + z}, {0.05f, h - 0.06f, 0.05f}, Palette::Ink, 0.015f);
    return Still(parent, "TableChair", std::move(mesh));
}

void BuildPaperCheckingActivity(Object& root) {
    World& world = root.world();
    auto content = world.Load<MetaData>("MetaData");

    auto& lesson = root.Add<PaperCheckingActivityManager>();
    lesson.ClassName = GameData::NameClass(world);
    lesson.ActivityResultScore = GameData::ResultScore(world);
    if (content)
        for (const auto& bank : {content->ArtClassQuestions, content->HistoryClassQuestions,
                                 content->MathClassQuestions, content->ScienceClassQuestions})
            if (bank) lesson.ClassQuestions.push_back(bank);

    // The teacher, seated behind the marking table.
    auto male = GameData::Flag(world, GameData::IsTeacherMale);
    const CharacterModel& teacherModel =
        SharedFigure(male && male->GetValue() ? Cast::MaleTeacher() : Cast::FemaleTeacher());
    const ClipBody body = MeasureForClips(teacherModel.plan);
    lesson.TableChair = BuildTableAndChair(root, body, Palette::Secondary);
    CharacterRig teacher = PlaceCharacter(root, teacherModel);
    teacher.root->transform().localPosition = {0, 0, TeacherZ};
    teacher.root->transform().localRotation = AngleAxis(180, Axis::Up);
    auto& teacherAnimator = teacher.root->Add<Animator>();
    teacherAnimator.SetController(QueueClips::SeatedTeacher(teacherModel.plan));
    if (teacher.face) teacher.face->animator = teacherAnimator;
    lesson.TeacherAnimator = teacherAnimator;

    // The queue: three places up the aisle, the front one a step short of the table, everyone facing it.
    Object& queue = root.AddChild("Queue");
    queue.transform().localPosition = QueueFront;
    queue.transform().localRotation = AngleAxis(180, Axis::Up);
    auto& seating = root.AddChild("Seating").Add<ArrangeStudentInClass>();
    seating.studentPrefab = PaperStaging::StudentTemplate;
    seating.prefabCostumeCount = Cast::KidCount();
    seating.StudentParent = queue;
    seating.numberOfStudentsToSpawn = PaperStaging::QueueLength;
    for (int i = 0; i < PaperStaging::QueueLength; ++i) {
        Object& spot = queue.AddChild("Place" + std::to_string(i));
        spot.transform().localPosition = {0, 0, StudentPaperChecking::StepMetres * float(i + 1)};
        spot.transform().localRotation = AngleAxis(180, Axis::Up);
        seating.spawnPoints.push_back(&spot.transform());
    }
    lesson.ArrangeStudentInClass = seating;

    Object& normalCam = PlaceShot(root, "NormalCam", NormalCamAt, NormalCamLooksAt, NormalCamFieldOfView);
    lesson.NormalCam = normalCam;
    Object& shake = PlaceShot(root, "ShakeCam", NormalCamAt, NormalCamLooksAt, NormalCamFieldOfView);
    shake.Hide();
    shake.Add<ShakeWhenShown>();
    lesson.ShakeCam = shake;
    Object& complete = PlaceShot(root, "CompleteCam", CompleteCamAt, CompleteCamLooksAt, CompleteCamFieldOfView);
    complete.Hide();
    lesson.CompleteCamObj = complete;

    StagedSheet sheet = StagePaperSheet(root);
    lesson.PaperSheetHander = sheet.views;
    lesson.Tick = sheet.tick;
    lesson.Cross = sheet.cross;
    lesson.BadMarkingObj = sheet.badMarking;
    lesson.RightButton = sheet.right;
    lesson.WrongButton = sheet.wrong;
    auto& owner = sheet.canvas->Add<PaperOwnerTab>();
    owner.lesson = lesson;
    owner.label = sheet.owner;
    owner.sheet = sheet.sheet->object();
    owner.views = sheet.views;
    lesson.LeaverSpacing = LeaverSpacing;
    auto& aim = normalCam.Add<AimPastTheSheet>();
    aim.sheet = sheet.sheet->object();
    aim.withSheet = normalCam.transform().localRotation;
    aim.without = LookRotation(BareCamLooksAt - NormalCamAt);
}

} // namespace

void RegisterPaperCheckingTemplates(World& world) {
    world.RegisterTemplate(PaperStaging::StudentTemplate, BuildStudent);
    world.RegisterTemplate(std::string(NameOf(Activities::PaperCheckingActivity)), [](Object& root) {
        World& world = root.world();
        // The papers' pictures come with the first lesson, for the banks the content holds then.
        if (auto content = world.Load<MetaData>("MetaData"))
            RegisterPaperPictures(world, {content->ArtClassQuestions, content->HistoryClassQuestions,
                                          content->MathClassQuestions, content->ScienceClassQuestions});
        BuildPaperCheckingActivity(root);
    });
}

} // namespace hr
