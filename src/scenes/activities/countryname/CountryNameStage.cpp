#include "scenes/activities/countryname/CountryNameStage.h"

#include <chrono>
#include <cmath>
#include <future>
#include <map>

#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "activities/classroom/countryname/AIControllerCountryName.h"
#include "activities/classroom/countryname/CountryNameActivity.h"
#include "activities/classroom/countryname/CountryNameUIHandler.h"
#include "activities/classroom/countryname/DestinationPoint.h"
#include "activities/classroom/countryname/GlobeRotation.h"
#include "activities/classroom/countryname/StudentAnswer.h"
#include "activities/classroom/countryname/TeacherAnimationHandlingCN.h"
#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/cast/CharacterRig.h"
#include "art/clips/CastClips.h"
#include "art/props/Flags.h"
#include "art/props/Globe.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Marks.h"
#include "art/ui/Panels.h"
#include "core/GameTypes.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "scenes/GameData.h"
#include "scenes/PlacedShot.h"
#include "scenes/activities/countryname/CountryNameLook.h"
#include "world/FaceCamera.h"
#include "world/SchoolKids.h"

namespace hr {
namespace {

// The lesson's layout in the classroom's frame (metres, +z towards the board, +x to the right seen
// from the door). The front row of desks ends at z 1.65 and the teacher's desk stands at x -2.3.
namespace Layout {
// The answering spot, and the way the queue faces (towards the globe, three quarters to the camera).
constexpr Vec3 Spot{0.65f, 0, 2.2f};
constexpr float QueueYaw = 230;
constexpr float StudentSpacing = 0.7f;
constexpr int Students = 3;
// The globe stands ahead of the spot, in the aisle between the front desks.
constexpr float GlobeAhead = 0.8f;
constexpr float GlobeRadius = 0.36f;
constexpr float GlobeHeight = 1.22f;
// Beside the globe rather than behind it, as the stand camera sees them.
constexpr Vec3 Teacher{-0.95f, 0, 2.05f};
constexpr float TeacherYaw = 108;
// A marked student walks off along the front of the desks to the right, away from the globe and in
// front of the queue, and stands in a row there to watch, turned towards the globe. The first to leave
// goes furthest, so that nobody walks through a watcher.
constexpr float WalkOffYaw = 0;
constexpr Vec3 FirstWatcher{2.75f, 0, 2.2f};
constexpr float WatcherSpacing = 0.55f;
constexpr float WatcherYaw = 262;
// Cameras: the lesson seen over the desks, a jolt on the student after a wrong marking, and the room
// when the lesson is over.
constexpr Vec3 StandCam{1.5f, 2.5f, -3.0f};
constexpr Vec3 StandLook{0.3f, 1.0f, 2.3f};
constexpr float StandFov = 54;
constexpr Vec3 WrongCam{1.7f, 2.1f, -1.7f};
constexpr float WrongFov = 42;
// The closing shot looks across the room from the front left, over the teacher, to the row of
// watchers.
constexpr Vec3 CompletedCam{-2.7f, 1.9f, -1.9f};
constexpr Vec3 CompletedLook{0.15f, 1.0f, 2.0f};
constexpr float CompletedFov = 63;
} // namespace Layout

// A student's body: what enters the answering spot.
constexpr float BodyRadius = 0.2f;
constexpr float BodyHeight = 1.15f;
// The answering spot's trigger is a thin slab just ahead of where the front student's body ends, so a
// student stepping up stops on the spot and the first one, standing there, is already inside it.
constexpr float SpotSlab = 0.12f;
constexpr float SpotOverlap = 0.02f;

// Spin tuned so that a question, from the first spin to the answer, takes about six seconds.
constexpr float SpinSpeed = 300;
constexpr float SpinRest = 0.5f;
constexpr int Spins = 3;

// The flag card on the ball, big enough to read from the back of the class, and lifted off the ball
// just enough that the corners of the 3:2 card clear the curve.
constexpr float FlagHeight = 0.28f;
constexpr float FlagLift = 0.11f;

Vec3 Forward(float yaw) {
    return AngleAxis(yaw, Axis::Up) * Axis::Forward;
}

Object& Place(Object& parent, std::string name, Vec3 position, float yaw = 0) {
    Object& o = parent.AddChild(std::move(name));
    o.transform().localPosition = position;
    o.transform().localRotation = AngleAxis(yaw, Axis::Up);
    return o;
}

// --- The globe ---

Ref<GlobeRotation> StageGlobe(Object& lesson, Vec3 standAt, Vec3 camera, std::shared_ptr<const FlagCollection> flags) {
    Object& globe = Place(lesson, "Globe", standAt);
    globe.Add<MeshRenderer>(Mesh::Make(GlobeStand(Layout::GlobeRadius, Layout::GlobeHeight)), Material::Lit())
        .castsBlobShadow = true;
    // The ball turns inside a holder that faces the stand camera, so the globe's front is the camera's.
    Object& holder = Place(globe, "Facing", {0, Layout::GlobeHeight, 0});
    Vec3 ballWorld = standAt + Vec3(0, Layout::GlobeHeight, 0);
    holder.transform().localRotation = LookRotation(ballWorld - camera);

    Object& ball = holder.AddChild("Ball");
    std::shared_ptr<const Picture> map = lesson.world().Load<Picture>(GlobeMapResource);
    auto material = Material::Lit(map ? Palette::White : Color::Hex(0x3FA7F5));
    material->texture = map;
    material->SetFloat(MaterialProperty::Gloss, 0.35f);
    ball.Add<MeshRenderer>(Mesh::Make(GlobeSphere(Layout::GlobeRadius)), material);

    auto& rotation = ball.Add<GlobeRotation>();
    rotation.rotationSpeed = SpinSpeed;
    rotation.delayBetweenRotations = SpinRest;
    rotation.numberOfRotations = Spins;
    rotation.flagCollection = flags;
    for (const CountryFlag& country : CountryFlags()) {
        Object& marker = ball.AddChild("Flag " + std::string(country.name));
        marker.transform().localPosition =
            GlobePoint(country.latitude, country.longitude) * (Layout::GlobeRadius + FlagLift);
        marker.transform().localRotation = SurfaceRotation(country.latitude, country.longitude);
        auto& card = marker.Add<SpriteRenderer>(nullptr, FlagHeight);
        card.lit = false;
        marker.Add<FlagCard>().country = &country;
        marker.Add<PopOnShow>();
        marker.Hide();
        rotation.flags.push_back(marker);
    }
    return rotation;
}

// --- The teacher ---

Ref<Animator> StageTeacher(Object& lesson) {
    const auto male = GameData::Flag(lesson.world(), GameData::IsTeacherMale);
    Figure figure = male && male->GetValue() ? Cast::MaleTeacher() : Cast::FemaleTeacher();
    Object& spot = Place(lesson, "Teacher", Layout::Teacher, Layout::TeacherYaw);
    const CharacterModel& model = SharedFigure(figure);
    CharacterRig rig = PlaceCharacter(spot, model);
    Animator& animator = CastClips::Animate(rig, model.plan);
    animator.SetController(GlobeTeacherController(model.plan));
    spot.Add<TeacherAnimationHandlingCN>().animator = animator;
    return animator;
}

// --- The students ---

void BuildStudent(Object& student) {
    auto& body = student.Add<CapsuleCollider>();
    body.radius = BodyRadius;
    body.height = BodyHeight;
    body.center = {0, BodyHeight / 2, 0};

    auto& dress = student.Add<KidCustomization>();
    auto& sprite = student.Add<KidsSprite>();
    auto& portrait = student.Add<WornPortrait>();
    StudentCostumes(student, dress, portrait);
    sprite.kidImage = dress.costumeSprites.empty() ? nullptr : dress.costumeSprites.front().kidImage;

    auto& controller = student.Add<AIControllerCountryName>();
    controller.flagCollection = GlobeFlagCollection();
    AnswerBubble bubble = StageAnswerBubble(student);
    controller.happyEmoji = ReactionMarker(*bubble.holder, "HappyEmoji", "😄");
    controller.cryEmoji = ReactionMarker(*bubble.holder, "CryEmoji", "😭");
    controller.angryEmoji = ReactionMarker(*bubble.holder, "AngryEmoji", "😠");
    controller.answerBubble = bubble.holder;
    controller.answerPanel = bubble.panel;
    auto& answer = bubble.holder->Add<StudentAnswer>();
    answer.panel = bubble.panel;
    answer.answerText = bubble.text;
}

void StageSeating(Object& lesson) {
    const Vec3 forward = Forward(Layout::QueueYaw);
    // The students' parent sets the way they walk off: its +x.
    Object& students = Place(lesson, "Students", Layout::Spot, Layout::WalkOffYaw);
    Object& seats = lesson.AddChild("QueueSpots");
    auto& seating = lesson.AddChild("Seating").Add<ArrangeStudentInClass>();
    seating.studentPrefab = CountryNameStudentTemplate;
    seating.prefabCostumeCount = Cast::KidCount();
    seating.StudentParent = students;
    seating.numberOfStudentsToSpawn = Layout::Students;
    for (int i = 0; i < Layout::Students; ++i) {
        Vec3 at = Layout::Spot - forward * (Layout::StudentSpacing * float(i));
        seating.spawnPoints.push_back(Place(seats, "Spot" + std::to_string(i), at, Layout::QueueYaw).transform());
    }

    Object& spot = Place(lesson, "AnsweringSpot", Layout::Spot + forward * (BodyRadius - SpotOverlap + SpotSlab / 2),
                         Layout::QueueYaw);
    auto& trigger = spot.Add<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {0.6f, 1.2f, SpotSlab};
    trigger.center = {0, 0.6f, 0};
    spot.Add<DestinationPoint>();

    auto* activity = lesson.Get<CountryNameActivity>();
    Object& watchers = lesson.AddChild("WatchPlaces");
    for (int i = 0; i < Layout::Students; ++i) {
        const Vec3 at = Layout::FirstWatcher - Vec3(Layout::WatcherSpacing * float(i), 0, 0);
        Object& place = Place(watchers, "Watch" + std::to_string(i), at, Layout::WatcherYaw);
        if (activity) activity->watchPlaces.push_back(place.transform());
    }
}

// --- The interface ---

void StageInterface(Object& lesson, CountryNameActivity& activity, Object& standCam, Object& wrongCam,
                    Object& completedCam, SpinCaption& spinWatch) {
    Object& screen = AddScreenCanvas(lesson.world(), "CountryNameInterface", CountryCanvasOrder, &lesson);
    auto& ui = screen.Add<CountryNameUIHandler>();
    ui.canvas = screen.Get<Canvas>();
    ui.countryName = activity;
    ui.teacherScore = GameData::Score(lesson.world());
    ui.standCam = standCam;
    ui.wrongCam = wrongCam;
    ui.activityCompletedCam = completedCam;
    activity.countryNameUIHandler = ui;

    MarkingInterface parts = StageMarkingInterface(screen);
    ui.whichCountryisIt = parts.prompt;
    ui.wrongRightParent = parts.buttons;
    ui.correctBtn = parts.tick;
    ui.wrongBtn = parts.cross;
    ui.correctMarkingBG = parts.rightOverlay;
    spinWatch.caption = parts.spinCaption;
    ui.wrongMarkingBG = parts.wrongOverlay;
}

void BuildLesson(Object& lesson) {
    World& world = lesson.world();
    auto& activity = lesson.Add<CountryNameActivity>();
    activity.ActivityResultScore = GameData::ResultScore(world);

    Object& cameras = lesson.AddChild("Cameras");
    Object& standCam = PlaceShot(cameras, "StandCam", Layout::StandCam, Layout::StandLook, Layout::StandFov);
    const Vec3 front = Layout::Spot + Vec3(0, 1.0f, 0);
    Object& wrongCam = PlaceShot(cameras, "WrongCam", Layout::WrongCam, front + Vec3(0, 0.15f, 0), Layout::WrongFov);
    wrongCam.Hide();
    wrongCam.Add<ShotShake>();
    Object& completedCam =
        PlaceShot(cameras, "CompletedCam", Layout::CompletedCam, Layout::CompletedLook, Layout::CompletedFov);
    completedCam.Hide();

    // The globe comes before the interface: it must be listening when the interface asks the first
    // question as it is enabled. So does the caption that follows its spins.
    auto& spinWatch = lesson.AddChild("SpinWatch").Add<SpinCaption>();
    const Vec3 globeAt = Layout::Spot + Forward(Layout::QueueYaw) * Layout::GlobeAhead;
    Ref<GlobeRotation> globe = StageGlobe(lesson, globeAt, Layout::StandCam, GlobeFlagCollection());
    globe->countryName = activity;
    activity.globe = lesson.Find("Globe");

    Ref<Animator> teacher = StageTeacher(lesson);
    auto& bow = completedCam.Add<TeacherBows>();
    bow.teacher = lesson.Find("Teacher")->transform();
    bow.animator = teacher;
    StageSeating(lesson);
    activity.arrangeStudent = lesson.Find("Seating")->Get<ArrangeStudentInClass>();
    StageInterface(lesson, activity, standCam, wrongCam, completedCam, spinWatch);
}

std::shared_future<std::shared_ptr<Picture>>& GlobeMapReading() {
    static std::shared_future<std::shared_ptr<Picture>> reading;
    return reading;
}

void ReadGlobeMap() {
    auto& reading = GlobeMapReading();
    if (!reading.valid()) reading = std::async(std::launch::async, [] { return LoadGlobeMap(); }).share();
}

// Starts the read once the school has run for a second, has the map sent to the GPU once it is read
// (its upload is as long as its read), then goes.
class GlobeMapPrefetch : public Component {
protected:
    void OnFrame() override {
        waited_ += world().Time().unscaledDeltaTime;
        if (waited_ < PrefetchDelay) return;
        ReadGlobeMap();
        auto& reading = GlobeMapReading();
        if (reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        if (auto* renderer = world().Module<Renderer>()) renderer->Prepare(reading.get());
        SetEnabled(false);
    }

private:
    static constexpr float PrefetchDelay = 1;
    float waited_ = 0;
};

} // namespace

void PrepareGlobeMap(Object& school) {
    school.AddChild("GlobeMapPrefetch").Add<GlobeMapPrefetch>();
}

std::shared_ptr<const FlagCollection> GlobeFlagCollection() {
    static const std::shared_ptr<const FlagCollection> collection = [] {
        auto made = std::make_shared<FlagCollection>();
        for (const CountryFlag& country : CountryFlags())
            made->flagsList.push_back(
                {ToEuler(FrontRotation(country.latitude, country.longitude)), std::string(country.name)});
        return made;
    }();
    return collection;
}

void RegisterCountryNameTemplates(World& world) {
    world.RegisterTemplate(std::string(NameOf(Activities::CountryNameActivity)), BuildLesson);
    world.RegisterTemplate(CountryNameStudentTemplate, BuildStudent);
    world.RegisterResource<Picture>(GlobeMapResource, [] {
        ReadGlobeMap();
        return GlobeMapReading().get();
    });
}

} // namespace hr
