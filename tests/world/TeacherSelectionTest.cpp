/*
 * Plays the choice of a teacher from the opening of the screen to its close. SetUp registers the
 * two teacher templates and subscribes a counter to the close event; Open then builds the screen,
 * wires it and runs one frame, after which the teachers exist. Tests tap by index, 0 for the man
 * and 1 for the woman, and raise the confirm button's event directly. The outcome is read from two
 * shared flags, the analytics log, the cameras and the counter.
 */
#include "world/TeacherSelection.h"

#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "support/GameServicesFixture.h"

namespace hr {
namespace {

std::shared_ptr<AnimatorController> TeacherClips() {
    auto controller = std::make_shared<AnimatorController>();
    for (const char* trigger : {"Wave", "Cheer"}) controller->AddTrigger(trigger);
    controller->AddBool("Walk");
    controller->AddFloat("Speed");
    controller->AddState("Idle", std::make_shared<Clip>("Idle", 1.0f, true));
    return controller;
}

// The count is static because the handler is a plain function without an object. It therefore
// outlives a test and is set back to 0 in SetUp.
struct CloseCounter {
    static inline int closes = 0;
    static void Closed() { ++closes; }
};

class TeacherSelectionTest : public testing::GameServicesTest {
protected:
    std::shared_ptr<DBBool> male = Flag("IsTeacherMale");
    std::shared_ptr<DBBool> shown = Flag("IsTeacherSelectionShown");
    TeacherSelectionManager* screen = nullptr;
    Button* confirm = nullptr;
    Object* standCam = nullptr;
    Object* maleCam = nullptr;
    Object* femaleCam = nullptr;

    static std::shared_ptr<DBBool> Flag(const char* key) {
        auto flag = std::make_shared<DBBool>();
        flag->Key = key;
        // The flags start out false, so until a man is confirmed the stored choice reads as the
        // woman.
        flag->Configure(false, false, true);
        return flag;
    }

    void SetUp() override {
        GameServicesTest::SetUp();
        StartAnalytics();
        CloseCounter::closes = 0;
        GameEvent::CloseTeacherSelection.Add(&CloseCounter::Closed);
        // The man comes with his own animator; the woman has none and must be given one.
        world->RegisterTemplate("Man", [](Object& root) { root.Add<Animator>(); });
        world->RegisterTemplate("Woman", [](Object&) {});
    }
    void TearDown() override {
        // The event is static, so without this the handler would stay subscribed after the test
        // had ended.
        GameEvent::CloseTeacherSelection.Remove(&CloseCounter::Closed);
        GameServicesTest::TearDown();
    }

    // Called by the tests and not by SetUp, so a test can put other objects into the world first,
    // as the player test does.
    void Open() {
        Object& root = world->CreateObject("TeacherSelection");
        screen = &root.Add<TeacherSelectionManager>();
        // The order fixes the indices used throughout: 0 is the man and 1 the woman, matching the
        // spawn points at x -1 and 1.
        screen->teacherPrefabs = {"Man", "Woman"};
        for (float x : {-1.0f, 1.0f}) {
            Object& spot = root.AddChild("Spawn");
            spot.transform().localPosition = {x, 0, 0};
            screen->spawnPoints.push_back(spot.transform());
        }
        screen->animatorController = TeacherClips();
        screen->IsTeacherMale = male;
        screen->IsTeacherSelectionShown = shown;
        confirm = &root.AddChild("Confirm").Add<Button>();
        screen->confirmSelectionButton = *confirm;
        standCam = &root.AddChild("StandCam");
        maleCam = &root.AddChild("MaleCam");
        femaleCam = &root.AddChild("FemaleCam");
        maleCam->Hide();
        femaleCam->Hide();
        screen->standCam = *standCam;
        screen->maleCam = *maleCam;
        screen->femaleCam = *femaleCam;
        // The screen's fields are all assigned before this frame, in which it starts and spawns
        // the teachers.
        Frame();
    }
    TeacherSelectionHandler& Handler(int i) {
        return *screen->teachers[std::size_t(i)]->Get<TeacherSelectionHandler>();
    }
    // The distance of a teacher from its spawn point. It is close to 0 while the teacher stands in
    // line and grows as the teacher steps forward.
    float Forward(int i) { return glm::length(screen->teachers[std::size_t(i)]->transform().localPosition); }
};

TEST_F(TeacherSelectionTest, OpensWithBothTeachersAnimatedOneGreetingAndNoConfirm) {
    Open();
    ASSERT_EQ(screen->teachers.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(screen->teachers[std::size_t(i)]);
        EXPECT_TRUE(screen->teacherAnimators[std::size_t(i)]) << "teacher " << i;
        EXPECT_EQ(Handler(i).teacherIndex, i);
        EXPECT_FALSE(Handler(i).IsActive());
    }
    // The two values being different means that one is true and the other false, whichever teacher
    // was picked.
    EXPECT_NE(Handler(0).isHiPlaying, Handler(1).isHiPlaying) << "exactly one teacher greets before the first tap";
    EXPECT_FALSE(confirm->object().ActiveSelf());
    EXPECT_EQ(analytics->Count("design CharacterSelection:Show"), 1);
}

TEST_F(TeacherSelectionTest, ChangingTheChoiceStepsTheFirstBackAndConfirmsTheSecond) {
    Open();
    screen->OnTeacherTapped(1);
    // One second is enough for the step to finish, so the distances below are read with the
    // teachers at rest.
    RunFor(1);
    EXPECT_FALSE(standCam->ActiveSelf());
    EXPECT_TRUE(femaleCam->ActiveSelf());
    EXPECT_FALSE(maleCam->ActiveSelf());
    EXPECT_GT(Forward(1), 0.5f);
    EXPECT_TRUE(confirm->object().ActiveSelf());

    screen->OnTeacherTapped(0);
    RunFor(1);
    EXPECT_LT(Forward(1), 0.01f) << "the woman steps back into the line";
    EXPECT_GT(Forward(0), 0.5f);
    EXPECT_TRUE(maleCam->ActiveSelf());
    EXPECT_FALSE(femaleCam->ActiveSelf());

    // If the woman's handler were still attached, this single click would log her as well, so the
    // count of 0 for Female checks that it was replaced.
    confirm->onClick.Raise();
    EXPECT_TRUE(male->GetValue());
    EXPECT_TRUE(shown->GetValue());
    EXPECT_EQ(analytics->Count("design CharacterSelection:Male"), 1);
    EXPECT_EQ(analytics->Count("design CharacterSelection:Female"), 0);
    EXPECT_FALSE(confirm->object().ActiveSelf());
    EXPECT_EQ(confirm->onClick.Count(), 1u) << "each choice replaces the confirm's handler";
}

TEST_F(TeacherSelectionTest, ConfirmingTheWomanClosesTheScreenASecondLater) {
    Open();
    screen->OnTeacherTapped(1);
    screen->OnTeacherTapped(1); // a repeated tap changes nothing
    confirm->onClick.Raise();
    EXPECT_FALSE(male->GetValue());
    // The male flag was false from the start, so this entry is what shows that the woman's choice
    // was carried out.
    EXPECT_EQ(analytics->Count("design CharacterSelection:Female"), 1);
    // The waits add up to 0.9 s and then 1.1 s, so the close must fall between them.
    RunFor(0.9f);
    EXPECT_EQ(CloseCounter::closes, 0);
    RunFor(0.2f);
    EXPECT_EQ(CloseCounter::closes, 1);
}

TEST_F(TeacherSelectionTest, AfterTheFirstTapEveryTeacherGreetsTwoSecondsInFour) {
    Open();
    screen->OnTeacherTapped(0);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Handler(i).IsActive());
    // Whoever greeted first finishes its greeting; the other starts one after its idle.
    int greeter = Handler(0).isHiPlaying ? 0 : 1;
    // The teachers alternate in opposite phases, two seconds greeting and two idle. The extra 0.05
    // s puts the checks just after the changes at 2 s and 4 s.
    RunFor(2.05f);
    EXPECT_FALSE(Handler(greeter).isHiPlaying);
    EXPECT_TRUE(Handler(1 - greeter).isHiPlaying);
    RunFor(2.0f);
    EXPECT_TRUE(Handler(greeter).isHiPlaying);
    EXPECT_FALSE(Handler(1 - greeter).isHiPlaying);
}

TEST_F(TeacherSelectionTest, ThePlayerShowsTheStoredTeacherAndFollowsTheClose) {
    Object& player = world->CreateObject("Player");
    Object& man = player.AddChild("Man");
    Object& woman = player.AddChild("Woman");
    auto& setup = player.Add<TeacherGenderSetup>();
    setup.IsMaleTeacher = male;
    setup.MaleTeacher = man;
    setup.FemaleTeacher = woman;
    // The stored flag is still false here, so the woman is shown first.
    Frame();
    EXPECT_FALSE(man.ActiveSelf());
    EXPECT_TRUE(woman.ActiveSelf());

    Open();
    screen->OnTeacherTapped(0);
    confirm->onClick.Raise();
    // The close comes a second after the confirm, so by 1.1 s the player must have switched to the
    // man.
    RunFor(1.1f);
    EXPECT_TRUE(man.ActiveSelf());
    EXPECT_FALSE(woman.ActiveSelf());
}

} // namespace
} // namespace hr
