/*
 * Seats students in a turned room of five seats and checks their places, costumes, animator
 * controllers and cleared portraits, then the hiding of the room's own chairs. Seating() shows a
 * fully wired component, but the students appear with the next Frame(), so a test may still change
 * its fields between the two calls. The hub events and SeatingLog are static, which is why SetUp
 * clears the log and TearDown removes the listeners.
 */
#include "activities/classroom/common/ArrangeStudentInClass.h"

#include <set>

#include <gtest/gtest.h>

#include "activities/classroom/common/ChairsAdjustment.h"
#include "core/GameEvent.h"
#include "engine/WorldFixture.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "support/LogCapture.h"
#include "world/SchoolKids.h"

namespace hr::testing {
namespace {

// Fewer costumes than seats, so a full room has to wrap round to a costume already worn.
constexpr int Costumes = 4;

// Records what the seating raises.
struct SeatingLog {
    static inline std::vector<int> totals;
    static inline int arranged = 0;
    static void Total(int n) { totals.push_back(n); }
    static void Arranged(bool) { ++arranged; }
};

class SeatingTest : public WorldTest {
protected:
    Object* room = nullptr;
    Object* students = nullptr;
    std::vector<Ref<Transform>> seats;

    void SetUp() override {
        world.AddModule<AnimationModule>(world);
        SeatingLog::totals.clear();
        SeatingLog::arranged = 0;
        GameEvent::totalTasks.Add(&SeatingLog::Total);
        GameEvent::OnArrangeStudents.Add(&SeatingLog::Arranged);
        // The component finds its student by this name. The template carries its costumes as
        // children in index order, and ShownCostume() is compared with those indices.
        world.RegisterTemplate("Student", [](Object& root) {
            auto& dress = root.Add<KidCustomization>();
            for (int c = 0; c < Costumes; ++c)
                dress.kidCostumes.push_back(root.AddChild("Costume" + std::to_string(c)));
            // The Animator sits on a child and not on the root, so the controller must be set by
            // looking below the root.
            root.AddChild("Body").Add<Animator>();
        });
        // A room away from the origin and turned, so a pose kept in the wrong frame shows.
        room = &world.CreateObject("Room");
        room->transform().localPosition = {12, 0, 30};
        room->transform().localRotation = FromEuler({0, 90, 0});
        students = &room->AddChild("Students");
        for (int i = 0; i < 5; ++i) {
            Object& seat = room->AddChild("Seat" + std::to_string(i));
            // Seats run from x = -2 to 2, alternate between z = 0 and 1 and turn by a further 10
            // degrees each. No two share a pose, so a student in the wrong seat is noticed.
            seat.transform().localPosition = {float(i) - 2, 0, float(i % 2)};
            seat.transform().localRotation = FromEuler({0, 10.0f * float(i), 0});
            seats.push_back(seat.transform());
        }
    }
    void TearDown() override {
        GameEvent::totalTasks.Remove(&SeatingLog::Total);
        GameEvent::OnArrangeStudents.Remove(&SeatingLog::Arranged);
        WorldTest::TearDown();
    }

    ArrangeStudentInClass& Seating(int count) {
        // Wired whole before its hooks run, as a template is.
        Object& holder = room->AddChild("Seating");
        holder.Hide();
        auto& seating = holder.Add<ArrangeStudentInClass>();
        seating.studentPrefab = "Student";
        seating.prefabCostumeCount = Costumes;
        seating.StudentParent = *students;
        seating.spawnPoints = seats;
        seating.numberOfStudentsToSpawn = count;
        holder.Show();
        return seating;
    }
    static int Worn(const Ref<Object>& student) { return student->Get<KidCustomization>()->ShownCostume(); }
};

TEST_F(SeatingTest, FillsTheSeatsInOrderOnceItStarts) {
    struct Case {
        int asked;
        int seated;
    };
    // The number seated is kept between 1 and the five seats: 0 and -2 both give 1, and 9 gives 5.
    for (Case c : {Case{0, 1}, Case{-2, 1}, Case{1, 1}, Case{3, 3}, Case{5, 5}, Case{9, 5}}) {
        SCOPED_TRACE(c.asked);
        SeatingLog::totals.clear();
        auto& seating = Seating(c.asked);
        EXPECT_TRUE(seating.spawnedStudents.empty()); // nothing before it starts
        Frame();
        ASSERT_EQ(int(seating.spawnedStudents.size()), c.seated);
        EXPECT_EQ(seating.firstStudent.Get(), seating.spawnedStudents[0].Get());
        for (std::size_t i = 0; i < seating.spawnedStudents.size(); ++i) {
            const Transform& student = seating.spawnedStudents[i]->transform();
            EXPECT_EQ(seating.spawnedStudents[i]->Parent(), students);
            // Compared in world space, since student and seat hang under different parents.
            EXPECT_NEAR(glm::distance(student.Position(), seats[i]->Position()), 0, 1e-4f);
            EXPECT_NEAR(glm::dot(student.Forward(), seats[i]->Forward()), 1, 1e-4f);
            EXPECT_EQ(student.localScale, Vec3(1));
        }
        // The total raised is the number asked for, not the number seated: asking for 9 reports 9
        // while 5 sit down.
        EXPECT_EQ(SeatingLog::totals, std::vector<int>{c.asked});
        // The students hang under their own parent, so destroying the seating object would not
        // take them with it.
        for (const Ref<Object>& s : seating.spawnedStudents) s->Destroy();
        seating.object().Destroy();
        Frame();
    }
    // Once for each of the six cases, including those whose count was adjusted.
    EXPECT_EQ(SeatingLog::arranged, 6);
    // The parent holds students and nothing else.
    EXPECT_TRUE(students->Children().empty());
}

TEST_F(SeatingTest, StudentsWearConsecutiveCostumesFromADrawnStart) {
    std::set<int> starts;
    for (int visit = 0; visit < 12; ++visit) {
        auto& seating = Seating(5);
        Frame();
        const int start = Worn(seating.spawnedStudents[0]);
        starts.insert(start);
        // With a start of 2 the five students wear 2, 3, 0, 1 and 2.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Worn(seating.spawnedStudents[std::size_t(i)]), (start + i) % Costumes);
        for (const Ref<Object>& s : seating.spawnedStudents) s->Destroy();
        seating.object().Destroy();
        Frame();
    }
    // Were the four starts equally likely, twelve visits would all agree about once in 4^11, or
    // some four million, runs.
    EXPECT_GT(starts.size(), 1u);
}

TEST_F(SeatingTest, GivesEveryStudentTheSeatingsAnimatorController) {
    auto controller = std::make_shared<AnimatorController>();
    auto& seating = Seating(3);
    // Set after the seating is shown but still in time, as the students are made in the frame
    // below.
    seating.studentAnimator = controller;
    Frame();
    for (const Ref<Object>& student : seating.spawnedStudents)
        EXPECT_EQ(student->GetInChildren<Animator>(true)->Controller(), controller);
}

TEST_F(SeatingTest, EmptiesTheShownPortraitsWhenItStarts) {
    auto sprites = std::make_shared<CostumeSpriteData>();
    // Stands for an entry that an earlier class left in the shared asset.
    sprites->enabledCostumeSprites.push_back({nullptr, "Left from last class"});
    auto& seating = Seating(2);
    seating.costumeSpriteData = sprites;
    Frame();
    EXPECT_TRUE(sprites->enabledCostumeSprites.empty());
}

TEST_F(SeatingTest, AMissingTemplateOrSeatIsReportedAndSkipped) {
    LogCapture log;
    auto& unknown = Seating(3);
    unknown.studentPrefab = "NoSuchStudent";
    // Both faulty seatings start in the same frame, so this also shows that the failure of one
    // does not keep the other from reporting.
    auto& seatless = Seating(3);
    seatless.spawnPoints.clear();
    Frame();
    EXPECT_TRUE(unknown.spawnedStudents.empty());
    EXPECT_TRUE(seatless.spawnedStudents.empty());
    EXPECT_TRUE(log.Contains(spdlog::level::err, "No student template named \"NoSuchStudent\""));
    EXPECT_TRUE(log.Contains(spdlog::level::err, "has no seats"));
}

TEST_F(SeatingTest, TheRoomsChairsGoAwayForEveryActivityAndComeBackAtTheExit) {
    Object& chair = room->AddChild("Chair");
    room->Add<ChairsAdjustment>().chairs = {chair};
    GameEvent::OnEnterClassInvoke();
    EXPECT_FALSE(chair.ActiveSelf());
    GameEvent::OnClassExit();
    EXPECT_TRUE(chair.ActiveSelf());
    // The chair is visible at this point, so a component still listening would hide it on the next
    // entry.
    room->Get<ChairsAdjustment>()->SetEnabled(false);
    GameEvent::OnEnterClassInvoke();
    EXPECT_TRUE(chair.ActiveSelf()); // no longer listening
}

} // namespace
} // namespace hr::testing
