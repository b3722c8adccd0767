// The staged classroom lessons as the flow controller places them: on a classroom's holder, the class
// seated on the room's chairs before the lesson starts, the lesson's own total last on the progress bar.

#include <set>

#include <gtest/gtest.h>

#include "activities/classroom/cheating/StudentCheatingHandler.h"
#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "activities/classroom/questionanswer/QA_ActivityManager.h"
#include "activities/classroom/questionanswer/StudentAction.h"
#include "art/ui/KitFixture.h"
#include "art/ui/UiPictures.h"
#include "core/GameEvent.h"
#include "core/MetaData.h"
#include "engine/animation/AnimationModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "scenes/GameData.h"
#include "scenes/activities/cheating/CheatingStage.h"
#include "scenes/activities/questionanswer/QuestionAnswerStage.h"
#include "scenes/school/FloorPlan.h"

namespace hr {
namespace {

// Records the totals raised on the event, in order. The members are static so that a plain
// function pointer can be subscribed, which also means the list outlives a single test and has to
// be cleared in SetUp.
struct Totals {
    static inline std::vector<int> raised;
    static void Raise(int n) { raised.push_back(n); }
};

// Stages a lesson on the science room's holder with animation, physics, game data and pictures in
// place, and listens to the totals the lesson announces.
class ClassroomLessonsStageTest : public testing::KitTest {
protected:
    Object* holder = nullptr;

    void SetUp() override {
        world.AddModule<AnimationModule>(world);
        world.AddModule<PhysicsWorld>(world);
        GameData::Register(world);
        Widgets::RegisterPictures(world);
        RegisterQuestionAnswerTemplates(world);
        RegisterCheatingTemplates(world);
        // The lambda below captures this shared pointer, so the resource hands out the very object
        // filled in here. Only the science questions are given, which is why the class name is set
        // to Science before any lesson is placed.
        auto meta = std::make_shared<MetaData>();
        meta->ScienceQuestionData = std::make_shared<QuestionMeta>();
        meta->ScienceQuestionData->QuestionsData = {{"Which planet do we live on?", {"Earth", "Mars"}}};
        world.RegisterResource<MetaData>("MetaData", [meta] { return meta; });
        GameData::NameClass(world)->SetValue("Science");
        Totals::raised.clear();
        GameEvent::totalTasks.Add(&Totals::Raise);
        // The science room's holder, as its entrance hands it to the flow controller.
        const ClassEntrancePlan& science = FloorPlan::Get().entrances[3];
        holder = &world.CreateObject("Holder");
        holder->transform().localPosition = science.activityHolder.position;
        holder->transform().localRotation = science.activityHolder.Rotation();
    }
    void TearDown() override {
        // The event is static and outlives this test's world, so the handler is taken off here;
        // otherwise it would still be subscribed when the next SetUp adds it.
        GameEvent::totalTasks.Remove(&Totals::Raise);
        world.Clear();
    }
    // The template is looked up under the activity's own name. The short run gives the lesson time
    // to seat its class while staying well before the moment the question lesson is expected to be
    // under way.
    ArrangeStudentInClass& Place(Activities activity) {
        Object* lesson = world.Instantiate(std::string(NameOf(activity)), holder);
        EXPECT_NE(lesson, nullptr);
        RunFor(0.2f);
        return *lesson->GetInChildren<ArrangeStudentInClass>();
    }
    // Every student stands where one of the room's chairs puts it, one student a chair.
    void ExpectOnTheChairs(const ArrangeStudentInClass& seating) {
        // Holds the chairs already claimed. Inserting an index a second time reports false, so two
        // students nearest to the same chair fail even when both are within reach of it.
        std::set<std::size_t> taken;
        for (const Ref<Object>& student : seating.spawnedStudents) {
            const Vec3 at = student->transform().Position();
            std::size_t nearest = 0;
            float best = 1e9f;
            const auto& seats = FloorPlan::Get().school.inner.seats;
            for (std::size_t i = 0; i < seats.size(); ++i) {
                // Seats are given in the room's own frame, so the holder carries them into world
                // space, where the students' positions are read.
                const float d = glm::distance(at, holder->transform().TransformPoint(seats[i].position));
                if (d < best) best = d, nearest = i;
            }
            EXPECT_LT(best, 0.35f) << student->name;
            EXPECT_TRUE(taken.insert(nearest).second) << "two students on chair " << nearest;
        }
    }
};

TEST_F(ClassroomLessonsStageTest, TheQuestionLessonSeatsTheClassBeforeItStarts) {
    ArrangeStudentInClass& seating = Place(Activities::QuestionAnswer);
    ASSERT_EQ(seating.spawnedStudents.size(), std::size_t(QuestionAnswerClassSize));
    // The whole list is compared, so an extra total or a changed order fails too, not just a wrong
    // last value.
    EXPECT_EQ(Totals::raised, (std::vector<int>{QuestionAnswerClassSize, 3}));
    const Object& parent = *seating.StudentParent;
    EXPECT_EQ(parent.Children().size(), seating.spawnedStudents.size());
    // Together with the equal counts above, this shows that the parent holds students and nothing
    // else.
    for (const auto& child : parent.Children()) EXPECT_NE(child->Get<StudentAction>(), nullptr);
    ExpectOnTheChairs(seating);
    // With the 0.2 seconds spent in Place, 1.7 seconds have now passed, by which time the manager
    // must know its students and some hands must be up.
    RunFor(1.5f);
    auto* lesson = world.FindComponent<QA_ActivityManager>();
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->AllStudents.size(), std::size_t(QuestionAnswerClassSize));
    EXPECT_FALSE(lesson->HandRaiseStudents.empty());
}

TEST_F(ClassroomLessonsStageTest, TheCheatingLessonSeatsItsWritersFacingSidewaysInTheirParent) {
    ArrangeStudentInClass& seating = Place(Activities::CheaterActivity);
    ASSERT_EQ(seating.spawnedStudents.size(), std::size_t(CheatingClassSize));
    // Only the last total matters here, as that is the one left standing on the progress bar.
    EXPECT_EQ(Totals::raised.back(), CheatersToCatch);
    ExpectOnTheChairs(seating);
    for (const Ref<Object>& student : seating.spawnedStudents) {
        EXPECT_NE(student->Get<StudentCheatingHandler>(), nullptr);
        // The yaw is read as an angle from 0 to 360, so a turn of -90 degrees shows up as 270.
        EXPECT_NEAR(student->transform().LocalEulerAngles().y, 270, 0.1f) << "seated at local yaw -90";
    }
}

// Rebuilds the desk footprints from the seat plan, then walks each student's route in small steps
// and checks that no step enters a desk. The work is done in the holder's frame, where the desks
// line up with the axes and plain x and z comparisons are enough.
TEST_F(ClassroomLessonsStageTest, ACaughtCheaterLeavesByTheAislesAndTheDoorNeverThroughADesk) {
    ArrangeStudentInClass& seating = Place(Activities::CheaterActivity);
    RunFor(0.1f);
    const school::InnerPlan& inner = FloorPlan::Get().school.inner;
    // The desks for two stand just ahead of each pair of chairs; a walking child is about this wide.
    constexpr float DeskAhead = 0.45f, DeskHalfDepth = 0.29f, DeskOverhang = 0.4f, ChildRadius = 0.2f;
    // A rectangle on the floor, so the second component of both vectors measures along z.
    struct Footprint {
        Vec2 middle, half;
    };
    std::vector<Footprint> desks;
    // Seats are taken two at a time, one pair to a desk; a last seat without a partner gets none.
    // Chairs at x 1.0 and 1.6, for example, give a desk centred on 1.3 with a half width of 0.3 +
    // 0.4 = 0.7.
    for (std::size_t i = 0; i + 1 < inner.seats.size(); i += 2) {
        const Vec3 a = inner.seats[i].position, b = inner.seats[i + 1].position;
        desks.push_back(
            {{(a.x + b.x) * 0.5f, a.z + DeskAhead}, {std::abs(b.x - a.x) * 0.5f + DeskOverhang, DeskHalfDepth}});
    }
    ASSERT_FALSE(seating.spawnedStudents.empty());
    for (const Ref<Object>& student : seating.spawnedStudents) {
        auto* cheater = student->Get<StudentCheatingHandler>();
        ASSERT_NE(cheater, nullptr);
        // The route is a callable that has to be filled in by the staging, so it is checked before
        // it is called.
        ASSERT_TRUE(cheater->WalkOutRoute) << student->name;
        Vec3 from = holder->transform().InverseTransformPoint(student->transform().Position());
        const std::vector<Vec3> way = cheater->WalkOutRoute(student->transform().Position());
        // One point for the step back and at least one more, so that the loop over the legs has
        // something to walk.
        ASSERT_GE(way.size(), 2u);
        // First a step straight back from the chair, away from its own desk; then the aisles.
        const Vec3 back = holder->transform().InverseTransformPoint(way.front());
        EXPECT_NEAR(back.x, from.x, 1e-3f);
        EXPECT_LT(back.z, from.z);
        // Desk checks begin only after the step back. On the chair a child is 0.45 behind the
        // desk's middle, which is less than the 0.29 + 0.2 the check keeps free, so the start
        // would count as a collision.
        from = back;
        for (std::size_t leg = 1; leg < way.size(); ++leg) {
            const Vec3 to = holder->transform().InverseTransformPoint(way[leg]);
            // Samples every fiftieth of the leg: on a leg of 5 metres the points are 0.1 apart,
            // far closer than the 0.98 depth of a widened desk.
            for (float t = 0; t <= 1; t += 0.02f) {
                const Vec3 at = glm::mix(from, to, t);
                // Widening the desk by the child's radius lets the walker be treated as a point.
                for (const Footprint& desk : desks)
                    EXPECT_FALSE(std::abs(at.x - desk.middle.x) < desk.half.x + ChildRadius &&
                                 std::abs(at.z - desk.middle.y) < desk.half.y + ChildRadius)
                        << student->name << " walks through the desk at " << desk.middle.x << ", " << desk.middle.y;
            }
            from = to;
        }
        // After the loop this is the last point of the route. The half size is a floor measure
        // too, so its y is the distance from the room's middle to the back wall along z.
        EXPECT_LT(from.z, -inner.halfSize.y) << "out past the back wall";
        EXPECT_LT(std::abs(from.x), 0.5f) << "through the door in its middle";
    }
}

} // namespace
} // namespace hr
