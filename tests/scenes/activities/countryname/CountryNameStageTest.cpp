/*
 * Stages the country-name lesson from its registered template and checks the result against the
 * school it is placed in. The room test sweeps sphere probes through the physics world to show
 * that bodies can stand and walk clear of the school's own colliders. The other tests read the
 * staged objects by name for spacing, facing, child order and component wiring. The fixture
 * registers the game data and the templates first, after which a lesson can be instantiated under
 * any holder, whose frame it takes on.
 */
#include "scenes/activities/countryname/CountryNameStage.h"

#include <gtest/gtest.h>

#include "activities/classroom/countryname/AIControllerCountryName.h"
#include "activities/classroom/countryname/GlobeRotation.h"
#include "activities/classroom/countryname/StudentAnswer.h"
#include "art/Palette.h"
#include "art/props/Globe.h"
#include "engine/WorldFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/school/SchoolStage.h"
#include "support/LogCapture.h"

namespace hr {
namespace {

// Sphere radius standing in for a student's body, both in the probes and when working out how far
// a body reaches ahead of its middle.
constexpr float BodyRadius = 0.2f;
constexpr float WaistHeight = 0.5f;

class CountryNameStageTest : public testing::WorldTest {
protected:
    // Members are initialised in the order they are declared, so the physics module is in the
    // world before the first object is made.
    PhysicsWorld& physics = world.AddModule<PhysicsWorld>(world);
    Object& scene = world.CreateObject("Scene");

    // Lesson and the student test instantiate templates by name, so registration has to happen
    // before the test body runs.
    void SetUp() override {
        GameData::Register(world);
        RegisterCountryNameTemplates(world);
    }
    Object& Lesson(Object& holder) {
        Object* lesson = world.Instantiate("CountryNameActivity", &holder);
        EXPECT_NE(lesson, nullptr);
        return *lesson;
    }
    // Climbs the parent chain starting with the object itself, so a root counts as being under
    // itself; reaching the top without meeting it gives false.
    static bool IsUnder(const Object& o, const Object& root) {
        for (const Object* p = &o; p; p = p->Parent())
            if (p == &root) return true;
        return false;
    }
    // The school's solid things a body of `radius` at `at` would stand in, the lesson's own left out.
    std::vector<std::string> Overlaps(Vec3 at, float radius, const Object& lesson) {
        // Names are returned rather than a yes or no, so a failed comparison with the empty list
        // prints what stands in the way. Triggers are passed over because they do not block a
        // body.
        std::vector<std::string> names;
        for (Collider* c : physics.OverlapSphere(at, radius))
            if (!c->isTrigger && !IsUnder(c->object(), lesson)) names.push_back(c->object().name);
        return names;
    }
    // The swept counterpart of Overlaps, with the same colliders left out. The two ends must
    // differ, since a zero-length difference cannot be normalised into a direction.
    std::vector<std::string> Sweep(Vec3 from, Vec3 to, float radius, const Object& lesson) {
        std::vector<std::string> names;
        Vec3 d = to - from;
        for (const RaycastHit& hit : physics.SphereCastAll(from, radius, glm::normalize(d), glm::length(d)))
            if (!hit.collider->isTrigger && !IsUnder(hit.collider->object(), lesson))
                names.push_back(hit.collider->object().name);
        return names;
    }
};

TEST_F(CountryNameStageTest, InEveryClassroomTheQueueTheWalksAndTheTeacherMissTheFurnitureAndWalls) {
    StagedSchool school = BuildSchool(scene);
    for (const StagedEntrance& room : school.entrances) {
        SCOPED_TRACE(room.entrance->name);
        Object& lesson = Lesson(*room.activityHolder);
        Frame();
        const Vec3 up{0, WaistHeight, 0};
        Object* spots = lesson.Find("QueueSpots");
        ASSERT_NE(spots, nullptr);
        // The order of the children is the order of the queue: the first is the answering place,
        // the last is the tail.
        const Transform& front = spots->Children().front()->transform();
        for (const auto& spot : spots->Children())
            EXPECT_EQ(Overlaps(spot->transform().Position() + up, BodyRadius, lesson), std::vector<std::string>{})
                << spot->name;
        // Up the queue, and off from its front to each place a marked student watches from.
        const Vec3 last = spots->Children().back()->transform().Position();
        // Standing clear at the spots does not prove the way between them is clear, so a body is
        // also swept from the tail to the front.
        EXPECT_EQ(Sweep(last + up, front.Position() + up, BodyRadius, lesson), std::vector<std::string>{});
        Object* watch = lesson.Find("WatchPlaces");
        ASSERT_NE(watch, nullptr);
        // There must be as many places to watch from as there are places in the queue.
        ASSERT_EQ(watch->Children().size(), spots->Children().size());
        for (const auto& place : watch->Children())
            EXPECT_EQ(Sweep(front.Position() + up, place->transform().Position() + up, BodyRadius, lesson),
                      std::vector<std::string>{})
                << place->name;
        EXPECT_EQ(Overlaps(lesson.Find("Teacher")->transform().Position() + up, 0.25f, lesson),
                  std::vector<std::string>{});
        // The globe is probed lower than a body: a sphere of radius 0.22 centred 0.3 above its
        // origin covers heights 0.08 to 0.52.
        EXPECT_EQ(Overlaps(lesson.Find("Globe")->transform().Position() + Vec3(0, 0.3f, 0), 0.22f, lesson),
                  std::vector<std::string>{});
        // The probes leave out only the lesson they are given, so this room's lesson is removed
        // before the next one is staged and measured.
        lesson.Destroy();
        Frame();
    }
}

TEST_F(CountryNameStageTest, TheQueueFacesTheAnsweringSpotAndItsFrontPlaceIsAlreadyOnIt) {
    Object& holder = scene.AddChild("Holder");
    // With the holder turned a quarter, a position or direction left in local space by mistake no
    // longer agrees with the world-space values compared below.
    holder.transform().localRotation = AngleAxis(90, Axis::Up);
    Object& lesson = Lesson(holder);
    const auto& spots = lesson.Find("QueueSpots")->Children();
    ASSERT_EQ(spots.size(), 3u);
    const Vec3 spot = spots.front()->transform().Position();
    // Starts at the second place because each is measured against the one ahead of it. The facing
    // limit of 0.999 allows about 2.6 degrees off the line to the front place.
    for (std::size_t i = 1; i < spots.size(); ++i) {
        const Transform& seat = spots[i]->transform();
        EXPECT_NEAR(glm::distance(seat.Position(), spots[i - 1]->transform().Position()), 0.7f, 1e-3f);
        EXPECT_GT(glm::dot(seat.Forward(), glm::normalize(spot - seat.Position())), 0.999f);
    }
    auto* trigger = lesson.Find("AnsweringSpot")->Get<BoxCollider>();
    ASSERT_TRUE(trigger && trigger->isTrigger);
    Bounds box = trigger->WorldBounds();
    // The leading edge of a body: one radius ahead of its middle, at waist height. The same offset
    // is added to the first and second places, so only where they stand decides which one touches
    // the trigger.
    const Vec3 reach = spots.front()->transform().Forward() * BodyRadius + Vec3(0, WaistHeight, 0);
    EXPECT_TRUE(box.Contains(spot + reach)) << "the first student's body reaches into the spot";
    EXPECT_FALSE(box.Contains(spots[1]->transform().Position() + reach)) << "the second's does not";
}

TEST_F(CountryNameStageTest, TheGlobeListensBeforeItsInterfaceAndEveryFlagHasItsMarker) {
    Object& lesson = Lesson(scene);
    // Minus one means not found. Once the globe is known to be found, the comparison below also
    // fails for a missing interface, because minus one is never greater than a valid index.
    int globe = -1, screen = -1;
    for (std::size_t i = 0; i < lesson.Children().size(); ++i) {
        if (lesson.Children()[i]->name == "Globe") globe = int(i);
        if (lesson.Children()[i]->name == "CountryNameInterface") screen = int(i);
    }
    ASSERT_GE(globe, 0);
    EXPECT_LT(globe, screen) << "the interface asks the first question as it is enabled";
    auto* rotation = lesson.GetInChildren<GlobeRotation>(true);
    ASSERT_NE(rotation, nullptr);
    const auto& list = rotation->flagCollection->flagsList;
    // The sizes must match before the loop, which uses one index for both lists and so also checks
    // that the markers keep the order of the collection.
    ASSERT_EQ(rotation->flags.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(rotation->flags[i]->name, "Flag " + list[i].countryName);
}

TEST_F(CountryNameStageTest, AStudentsBodyCarriesItsControllerAndItsBubbleRuleSitsOutsideTheBubble) {
    Object* student = world.Instantiate(CountryNameStudentTemplate, &scene);
    ASSERT_NE(student, nullptr);
    EXPECT_NE(student->Get<Collider>(), nullptr);
    EXPECT_NE(student->Get<AIControllerCountryName>(), nullptr);
    auto answers = student->GetAllInChildren<StudentAnswer>(true);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]->panel);
    // The panel has to be an object below the one carrying the component. Were they the same
    // object, hiding the panel would switch off the listener along with it.
    EXPECT_NE(&*answers[0]->panel, &answers[0]->object());
    EXPECT_TRUE(IsUnder(*answers[0]->panel, answers[0]->object()));
    EXPECT_TRUE(answers[0]->object().ActiveInHierarchy()) << "it must hear the answer while the bubble is hidden";
}

TEST_F(CountryNameStageTest, WithoutItsMapTheGlobeIsPlainBlueAndTheMissingFileIsNamed) {
    testing::LogCapture log;
    // Registered again under the same name before the lesson is staged, so that the globe asks for
    // a picture that cannot be loaded. The log capture is already in place by then to catch the
    // error.
    world.RegisterResource<Picture>(GlobeMapResource, [] { return LoadGlobeMap("/no/such/folder/earth.jpg"); });
    Object& lesson = Lesson(scene);
    Frame();
    auto* ball = lesson.Find("Globe/Facing/Ball");
    ASSERT_NE(ball, nullptr);
    // Only the missing texture and a colour other than white are checked; the exact shade is left
    // open.
    const Material& look = *ball->Get<MeshRenderer>()->SharedMaterial();
    EXPECT_EQ(look.texture, nullptr);
    EXPECT_NE(look.color, Palette::White);
    EXPECT_TRUE(log.Contains(spdlog::level::err, "/no/such/folder/earth.jpg"));
}

} // namespace
} // namespace hr
