/*
 * Tests the cheating lesson by running a small classroom frame by frame on a hand-driven clock.
 * SetUp builds nine seats, the lesson, the aim pointer and its camera; a test then waits for a
 * cheater, turns the camera, presses the pointer and reads the meter, the popup and the results.
 * Most expectations depend on elapsed time, so the waits inside a test add up and must be changed
 * together.
 */
#include <gtest/gtest.h>

#include "activities/classroom/cheating/AimPointerController.h"
#include "activities/classroom/cheating/CheatingActivityManager.h"
#include "activities/classroom/cheating/StudentCheatingHandler.h"
#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "activities/classroom/questionanswer/GK_GameEvent.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Shot.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "support/GameServicesFixture.h"

namespace hr::testing {
namespace {

// Nine fills the three by three grid of seats built in SetUp.
constexpr int Students = 9;
constexpr int OnStudents = 9; // the layer the students' colliders are on

struct CatchLog {
    static inline int markings = 0;
    static void Marking() { ++markings; }
};

// A class of students in a room away from the origin and turned, as a classroom is, with the aim
// pointer's camera at the front.
class CheatingTest : public GameServicesTest {
protected:
    PhysicsWorld& physics = world->AddModule<PhysicsWorld>(*world);
    InputModule& input = world->AddModule<InputModule>();
    Object* room = nullptr;
    Object* students = nullptr;
    ArrangeStudentInClass* seating = nullptr;
    CheatingActivityManager* lesson = nullptr;
    AimPointerController* aim = nullptr;
    Object* eye = nullptr;
    Object* popup = nullptr;
    Image* meter = nullptr;
    std::shared_ptr<Int> score = std::make_shared<Int>(0);

    void SetUp() override {
        GameServicesTest::SetUp();
        // The counter is static and outlives a test, so each one has to start it from zero.
        CatchLog::markings = 0;
        GameEvent::OnTeacherMarking.Add(&CatchLog::Marking);
        world->RegisterTemplate("Student", [](Object& root) {
            root.layer = OnStudents;
            auto& body = root.Add<CapsuleCollider>();
            body.radius = 0.3f;
            body.height = 1.1f;
            // Half the height, which puts the capsule's foot at the student's origin and its top
            // at 1.1 m.
            body.center = {0, 0.55f, 0};
            body.isTrigger = true;
            auto& student = root.Add<StudentCheatingHandler>();
            student.CheatingDuration = 6;
            student.CallOut = root.AddChild("CallOut");
            student.CallOut->Hide();
        });
        room = &world->CreateObject("Room");
        room->transform().localPosition = {40, 0, 25};
        room->transform().localRotation = FromEuler({0, 270, 0});
        // Hidden while it is put together, so the room is shown only once the references between
        // its parts are set.
        room->Hide();
        students = &room->AddChild("Students");
        // Together with the room's 270 degrees this makes a full turn, so the students' parent has
        // its axes along the world's, while the seats stay turned with the room.
        students->transform().localRotation = FromEuler({0, 90, 0});
        std::vector<Ref<Transform>> seats;
        for (int i = 0; i < Students; ++i) {
            Object& seat = room->AddChild("Seat" + std::to_string(i));
            // Three columns 1.5 m apart and three rows 1.6 m apart, going back from the front:
            // seat 5 is at x = 1.5, z = -1.6.
            seat.transform().localPosition = {float(i % 3) * 1.5f - 1.5f, 0, -float(i / 3) * 1.6f};
            seats.push_back(seat.transform());
        }
        seating = &room->AddChild("Seating").Add<ArrangeStudentInClass>();
        seating->studentPrefab = "Student";
        seating->StudentParent = *students;
        seating->spawnPoints = seats;
        seating->numberOfStudentsToSpawn = Students;

        eye = &room->AddChild("Eye");
        eye->transform().localPosition = {0, 2.5f, 4};
        // The tests turn the parent Eye while the controller gets this child as its camera, so the
        // player's aim and the close-up's own correction stay apart.
        Object& shot = eye->AddChild("AimShot");
        Object& canvas = room->AddChild("Canvas");
        Object& cross = canvas.AddChild("Cross");
        auto& crossRect = cross.Add<UiRect>();
        meter = &cross.Add<Image>();
        popup = &canvas.AddChild("Popup");
        // Starts at zero scale, so a test can tell from the scale alone whether the popup has been
        // shown.
        popup->transform().localScale = Vec3(0);

        Object& aimObject = room->AddChild("Aim");
        aim = &aimObject.Add<AimPointerController>();
        aim->playerCamera = shot.transform();
        aim->playerVirtualCamera = shot.Add<Shot>();
        aim->aimPointer = crossRect;
        aim->PointerFiller = *meter;
        aim->GetOutPopup = popup->transform();
        aim->StudentLayer = MaskOf(OnStudents);
        lesson = &room->AddChild("Lesson").Add<CheatingActivityManager>();
        lesson->ArrangeStudentInClass = *seating;
        lesson->AimPointerController = *aim;
        lesson->ActivityResultScore = score;
        lesson->TargetStudentsCount = 3;
        aim->CheatingActivityManager = *lesson;
        room->Show();
    }
    void TearDown() override {
        GameEvent::OnTeacherMarking.Remove(&CatchLog::Marking);
        GameServicesTest::TearDown();
    }
    void Frame() {
        // The clock moves first, so that the tick already sees the new time.
        clock->Advance(1.0f / 60);
        world->TickFixed(1.0f / 60);
    }
    void RunFor(float seconds) {
        // Runs whole frames, so the last one may pass the requested time slightly; expectations
        // leave a margin for that.
        for (float t = 0; t < seconds; t += 1.0f / 60) Frame();
    }
    // Until the first cheat is on (1 s, 0.3 s a student, 2 s).
    StudentCheatingHandler& FirstCheater() {
        // Comes to 5.9 s, 0.2 s past the 5.7 s at which the first cheat is due.
        RunFor(1.0f + 0.3f * Students + 2.2f);
        for (const auto& s : lesson->AllStudent)
            if (s->IsCheating) return *s;
        // Records the failure without stopping, so a valid reference must still be returned.
        ADD_FAILURE() << "nobody cheats";
        return *lesson->AllStudent.front();
    }
    // Aims 0.6 m above the origin, close to the middle of the capsule, so the ray is well inside
    // it.
    void AimAt(const Object& target) { eye->transform().LookAt(target.transform().Position() + Vec3(0, 0.6f, 0)); }
    void AimAt(Vec3 point) { eye->transform().LookAt(point); }
};

TEST_F(CheatingTest, TheFirstThreeSeatsLeanRightAndACaughtStudentIsNeverPickedAgain) {
    // Just past the first second, when all the students are expected to be in the list.
    RunFor(1.1f);
    ASSERT_EQ(lesson->AllStudent.size(), std::size_t(Students));
    for (int i = 0; i < Students; ++i)
        EXPECT_EQ(seating->spawnedStudents[std::size_t(i)]->Get<StudentCheatingHandler>()->RightSideCheating, i <= 2)
            << "seat " << i;
    StudentCheatingHandler& caught = *lesson->AllStudent.front();
    lesson->RemoveStudentFromList(caught);
    caught.IsStudentGoOutTheClass = true;
    // Repeated because the pick may be random: if all nine were equally likely, a student wrongly
    // kept in the list would be missed 40 times running with a chance below one percent.
    for (int pick = 0; pick < 40; ++pick) {
        lesson->StudentCheatingStart();
        EXPECT_FALSE(caught.IsCheating);
    }
    // Taking a student off the list is also what records the catch, as one correct answer.
    ASSERT_EQ(lesson->studentResults.size(), 1u);
    EXPECT_TRUE(lesson->studentResults[0].isAnswerCorrect);
}

TEST_F(CheatingTest, ACatchWithTheFingerStillDownShowsItsPopupAndCounts) {
    StudentCheatingHandler& cheater = FirstCheater();
    AimAt(cheater.object());
    input.PointerDown(0, {540, 960});
    // Part of the way only: the meter has begun to fill and the view to narrow, but nobody is
    // caught yet.
    RunFor(1.0f);
    EXPECT_GT(meter->FillAmount(), 0.2f);
    EXPECT_LT(aim->targetFOV, aim->normalFOV);
    // Brings the press to 3.2 s, by which time the meter must have filled and made the catch.
    RunFor(2.2f);
    EXPECT_TRUE(cheater.IsStudentGoOutTheClass);
    EXPECT_EQ(CatchLog::markings, 1);
    // The finger stays down on the spot the caught student leaves.
    RunFor(0.5f);
    EXPECT_NEAR(popup->transform().localScale.x, 1, 0.05f);
    // Long enough for the popup to shrink away again and for the lesson to count the catch.
    RunFor(2.2f);
    EXPECT_EQ(lesson->studentCounter, 1);
    EXPECT_EQ(popup->transform().localScale.x, 0);
    input.PointerUp(0, {540, 960});
}

// Once started, the meter runs to its end whether or not the finger stays down; full, it catches the
// student only if the cheat is still going on.
class MeterAfterTheFingerLifts : public CheatingTest, public ::testing::WithParamInterface<bool> {};

// Timeline from the press: the finger lifts at 0.5 s, the cheat may end at 1.0 s, the meter is
// still short of full at 2.5 s, and by 3.2 s it has filled and gone back to zero. The popup is
// read at 3.8 s.
TEST_P(MeterAfterTheFingerLifts, FillsToTheEndAndCatchesOnlyAStudentStillCheating) {
    const bool cheatEnds = GetParam();
    StudentCheatingHandler& cheater = FirstCheater();
    AimAt(cheater.object());
    input.PointerDown(0, {540, 960});
    RunFor(0.5f);
    input.PointerUp(0, {540, 960});
    RunFor(0.5f);
    if (cheatEnds) cheater.IsCheating = false;
    RunFor(1.5f);
    EXPECT_GT(meter->FillAmount(), 0.6f);
    // Holds for both parameters, since a catch comes only with a full meter.
    EXPECT_FALSE(cheater.IsStudentGoOutTheClass);
    RunFor(0.7f);
    // The student goes out exactly when the cheat was left running.
    EXPECT_EQ(cheater.IsStudentGoOutTheClass, !cheatEnds);
    EXPECT_EQ(CatchLog::markings, cheatEnds ? 0 : 1);
    EXPECT_EQ(meter->FillAmount(), 0);
    RunFor(0.6f);
    EXPECT_NEAR(popup->transform().localScale.x, cheatEnds ? 0 : 1, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(CheatingTest, MeterAfterTheFingerLifts, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CheatEndedMidway" : "StillCheating"; });

TEST_F(CheatingTest, TheCloseUpSettlesOnTheCheatersChestWithItsCallOutAsideUntilTheAimLeaves) {
    StudentCheatingHandler& cheater = FirstCheater();
    ASSERT_TRUE(cheater.CallOut->ActiveSelf());
    AimAt(cheater.transform().Position() + Vec3(0, 0.9f, 0)); // at the head, as a player aims
    input.PointerDown(0, {540, 960});
    RunFor(1.5f);
    EXPECT_FALSE(cheater.CallOut->ActiveSelf()) << "the face shows in the close-up";
    const Vec3 chest = cheater.transform().Position() + Vec3(0, aim->closeUpAimHeight, 0);
    const Vec3 eyeAt = aim->playerCamera->Position();
    // The cross product of two unit vectors has the sine of the angle between them as its length,
    // so the limit of 0.02 below is a little over one degree.
    const float offAim = glm::length(glm::cross(aim->playerCamera->Forward(), glm::normalize(chest - eyeAt)));
    EXPECT_LT(offAim, 0.02f) << "the cross-hair has come down to the chest";
    EXPECT_GE(aim->targetFOV, aim->cheatingFOV);
    EXPECT_LT(aim->targetFOV, aim->normalFOV);
    // Five metres above the student the ray passes over the capsule, which ends the close-up while
    // the finger is still down.
    AimAt(cheater.transform().Position() + Vec3(0, 5, 0));
    RunFor(0.1f);
    EXPECT_TRUE(cheater.CallOut->ActiveSelf()) << "still cheating, out of the close-up";
    input.PointerUp(0, {540, 960});
}

TEST_F(CheatingTest, ARayOnSomethingThatIsNoStudentStartsTheMeterAgain) {
    Object& board = room->AddChild("Board");
    // On the students' layer, so the pointer's ray does hit it, but it has no
    // StudentCheatingHandler.
    board.layer = OnStudents;
    // Behind the eye, which is at z = 4 with the seats at zero and below, so the board never
    // blocks the aim at a student.
    board.transform().localPosition = {0, 1.5f, 8};
    board.Add<BoxCollider>().size = {3, 2, 0.2f};
    StudentCheatingHandler& cheater = FirstCheater();
    AimAt(cheater.object());
    input.PointerDown(0, {540, 960});
    RunFor(1.5f);
    ASSERT_GT(meter->FillAmount(), 0.3f);
    AimAt(board.transform().Position());
    RunFor(0.1f);
    EXPECT_EQ(meter->FillAmount(), 0);
    EXPECT_EQ(aim->targetFOV, aim->normalFOV);
    // The 1.5 s before the board and the 1.8 s after it make 3.3 s, more than the 3.2 s that
    // suffices for a catch in the tests above. A meter that kept its value would therefore catch
    // the student here.
    AimAt(cheater.object());
    RunFor(1.8f); // too short for a full meter from its start
    EXPECT_FALSE(cheater.IsStudentGoOutTheClass);
    input.PointerUp(0, {540, 960});
}

TEST_F(CheatingTest, ACaughtStudentWalksFiveMetresFromWhereItSits) {
    // All are seated by now at 3.8 s, but the first cheat is not due until 5.7 s, so no cheat
    // disturbs the walk.
    RunFor(1.0f + 0.3f * Students + 0.1f);
    StudentCheatingHandler& student = *lesson->AllStudent.back();
    // Local positions are compared, which leaves the room's own place out of the result.
    const Vec3 seated = student.transform().localPosition;
    student.StudentOutTheClass();
    // One second passes before the walk begins; the extra 0.2 s lets it finish.
    RunFor(1.0f + StudentCheatingHandler::WalkOutSeconds + 0.2f);
    const Vec3 walked = student.transform().localPosition;
    EXPECT_NEAR(walked.z, seated.z + StudentCheatingHandler::WalkOutMetres, 1e-3f);
    EXPECT_NEAR(walked.x, seated.x, 1e-3f);
    EXPECT_NEAR(glm::distance(walked, seated), StudentCheatingHandler::WalkOutMetres, 1e-3f);
}

TEST_F(CheatingTest, ACaughtStudentGivenAWayOutTurnsEachCornerAtTheWalkingPace) {
    RunFor(1.0f + 0.3f * Students + 0.1f);
    StudentCheatingHandler& student = *lesson->AllStudent.back();
    const Vec3 start = student.transform().Position();
    // Two metres back, then two to the side: a straight line would cut the corner.
    const Vec3 corner = start + Vec3(0, 0, -2), end = corner + Vec3(2, 0, 0);
    student.WalkOutRoute = [corner, end](Vec3) { return std::vector<Vec3>{corner, end}; };
    student.StudentOutTheClass();
    // The pace of the plain walk; a route must keep it, so each two-metre leg takes 2 / Pace
    // seconds.
    constexpr float Pace = StudentCheatingHandler::WalkOutMetres / StudentCheatingHandler::WalkOutSeconds;
    RunFor(1.0f + 2 / Pace);
    // Looser than the check at the end, because the student is still moving here and a frame more
    // or less shifts it.
    EXPECT_LT(glm::distance(student.transform().Position(), corner), 0.1f);
    EXPECT_LT(student.transform().Forward().z, -0.5f) << "faces the way it walked";
    RunFor(2 / Pace + 0.2f);
    EXPECT_LT(glm::distance(student.transform().Position(), end), 1e-3f);
    EXPECT_GT(student.transform().Forward().x, 0.9f) << "turned into the second leg";
}

TEST_F(CheatingTest, ThreeCatchesCloseTheLessonWithTheTopGrade) {
    RunFor(1.1f);
    for (int i = 0; i < 3; ++i) {
        // Catches are made directly, without pointer or meter, so only the counting and the
        // closing are under test.
        lesson->RemoveStudentFromList(*lesson->AllStudent.front());
        // Called after each catch; the third one reaches TargetStudentsCount, which ends the
        // lesson and switches the aim pointer off.
        lesson->ActivityClose();
    }
    EXPECT_EQ(score->GetValue(), 3);
    ASSERT_EQ(lesson->studentResults.size(), 3u);
    EXPECT_FALSE(aim->object().ActiveSelf());
}

} // namespace
} // namespace hr::testing
