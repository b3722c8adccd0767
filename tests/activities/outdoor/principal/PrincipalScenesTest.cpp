/*
 * Plays the principal's outdoor scenes: the turn-taking between them, the late teacher's two
 * answers and the fetch errand. A common base fixture supplies the score and a counter of
 * requested completion panels, and derived fixtures build the scene objects and wire the handlers'
 * fields by hand. Tests then raise the game events or call the button methods, let frames pass,
 * and read which objects are active, what was scored and which panel was asked for. Rewarded ads
 * are played by the test itself, which marks one ready and then reports its steps.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "activities/outdoor/principal/FindingActivityHandler.h"
#include "activities/outdoor/principal/FindingObjectCompleteTrigger.h"
#include "activities/outdoor/principal/LateTeacherUiManager.h"
#include "activities/outdoor/principal/PrincipleActivityHandler.h"
#include "activities/outdoor/principal/PrincipleHandler.h"
#include "activities/outdoor/principal/TeacherLateActivityManager.h"
#include "core/GameManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "world/WorldRulesFixture.h"

namespace hr {
namespace {

// Counts the completion panels the principal's scenes ask for, and whether they were outdoor ones.
class Popups {
public:
    int outdoor = 0, indoor = 0;
    // The event calls a static function, which finds the counter through current. It is therefore
    // set before subscribing and cleared after unsubscribing, so Asked does not meet a null
    // pointer. Only one Popups may live at a time.
    Popups() {
        current = this;
        GameEvent::PopupInstantiate.Add(&Popups::Asked);
    }
    ~Popups() {
        GameEvent::PopupInstantiate.Remove(&Popups::Asked);
        current = nullptr;
    }

private:
    static inline Popups* current = nullptr;
    // The conditional yields the chosen member itself, not a copy, so the increment lands in the
    // object.
    static void Asked(bool isIndoor) { (isIndoor ? current->indoor : current->outdoor)++; }
};

class PrincipalTest : public testing::WorldRulesTest {
protected:
    std::shared_ptr<Int> score = std::make_shared<Int>();
    std::unique_ptr<Popups> popups;

    void SetUp() override {
        WorldRulesTest::SetUp();
        popups = std::make_unique<Popups>();
        // A start of -1 makes a score of 0, the result of taking the slap, distinguishable from
        // one never written.
        score->SetValue(-1);
    }
    void TearDown() override {
        // Unsubscribes the counter before the base fixture takes the world down.
        popups.reset();
        WorldRulesTest::TearDown();
    }
};

// --- Taking turns between the two scenes ---

class AlternationTest : public PrincipalTest {
protected:
    Object* late = nullptr;
    Object* find = nullptr;
    Object* principal = nullptr;
    PrincipleActivityHandler* handler = nullptr;

    // Builds both interaction points and one handler, then runs a frame so that the handler can
    // act on the flags. The two spots differ in position, (1, 0, 0) for the late scene and (0, 0,
    // 5) for the errand, so the principal's place tells which scene was chosen.
    void Place(bool introDone, bool lateNext) {
        late = &world->CreateObject("LatePoint");
        find = &world->CreateObject("FindPoint");
        principal = &world->CreateObject("Principal");
        Object& lateSpot = world->CreateObject("LateSpot");
        lateSpot.transform().SetPosition({1, 0, 0});
        Object& findSpot = world->CreateObject("FindSpot");
        findSpot.transform().SetPosition({0, 0, 5});
        handler = &world->CreateObject("Principals").Add<PrincipleActivityHandler>();
        handler->FindingObjectInteraction = *find;
        handler->TeacherLateInteraction = *late;
        handler->Principle = principal->transform();
        handler->LateTransform = lateSpot.transform();
        handler->FindTransform = findSpot.transform();
        handler->IsIntroFTUE = Flag("IsIntroFTUE", introDone);
        handler->IsTeacherLateActivity = Flag("IsTeacherLateActivity", lateNext);
        Frame();
    }
    // Both halves matter: with both points on, or both off, neither OffersLate nor OffersFind
    // holds.
    bool OffersLate() const { return late->ActiveSelf() && !find->ActiveSelf(); }
    bool OffersFind() const { return find->ActiveSelf() && !late->ActiveSelf(); }
};

TEST_F(AlternationTest, BeforeTheTutorialEndsThePrincipalOnlySendsTheTeacherOnTheErrand) {
    // The second flag asks for the late scene, yet the errand is offered: an unfinished intro
    // outranks the turn. Playing and leaving a scene does not change that.
    Place(false, true);
    EXPECT_TRUE(OffersFind());
    EXPECT_EQ(principal->transform().Position(), Vec3(0, 0, 5));
    GameEvent::InvokeOnPrincipleActivity();
    GameEvent::OnClassExit();
    EXPECT_TRUE(OffersFind());
}

TEST_F(AlternationTest, AfterTheTutorialTheScenesAlternateAcrossRestarts) {
    Place(true, true);
    EXPECT_TRUE(OffersLate());
    EXPECT_EQ(principal->transform().Position(), Vec3(1, 0, 0));
    GameEvent::InvokeOnPrincipleActivity(); // the late scene starts
    // The turn passes when a scene has been started and the class is then left, so both events are
    // raised, in this order.
    GameEvent::OnClassExit();
    EXPECT_TRUE(OffersFind());

    // The flag is stored at once: the next run offers the errand too.
    world->Clear();
    Reopen();
    // A new flag object with the same key is loaded after the reopening, so the false it returns
    // comes from the store and not from the handler's memory.
    auto stored = std::make_shared<DBBool>();
    stored->Key = "IsTeacherLateActivity";
    stored->Configure(true, true, false);
    stored->Load();
    EXPECT_FALSE(stored->GetValue());
}

TEST_F(AlternationTest, TheSchoolPrincipalHidesWhileAScenePlaysHisPart) {
    Object& figure = world->CreateObject("Figure");
    world->CreateObject("PrincipalWatch").Add<PrincipleHandler>().Principle = figure;
    // The argument says whether the figure is to be visible: false hides him, true brings him
    // back.
    GameEvent::InvokeOnDisablePrinciple(false);
    EXPECT_FALSE(figure.ActiveSelf());
    GameEvent::InvokeOnDisablePrinciple(true);
    EXPECT_TRUE(figure.ActiveSelf());
}

// --- The late-teacher scene ---

TEST_F(PrincipalTest, TheLateAnswerSaysWhatSuitsTheTeacher) {
    for (bool male : {true, false}) {
        Object& root = world->CreateObject("Answers");
        Object& label = root.AddChild("Label");
        label.Add<UiRect>();
        auto& ui = root.Add<LateTeacherUiManager>();
        // One label serves both cases: despite its name, MaleOption receives the answer for either
        // teacher, and the flag selects the text.
        ui.MaleOption = label.Add<Text>();
        ui.IsMaleTeacher = Flag("IsTeacherMale", male);
        Frame();
        EXPECT_EQ(ui.MaleOption->text, male ? "Sorry, I am drunk" : "I was with Your Husband");
        // The root is destroyed and a frame run, so the first case's answers are gone before the
        // second builds its own.
        root.Destroy();
        Frame();
    }
}

class LateSceneTest : public PrincipalTest {
protected:
    TeacherLateActivityManager* scene = nullptr;
    LateTeacherUiManager* ui = nullptr;
    Object* principal = nullptr;
    Object* teacher = nullptr;

    void SetUp() override {
        PrincipalTest::SetUp();
        GameManager::currentActivityName = Activities::TeacherComingLate;
        Object& root = world->CreateObject("TeacherComingLate");
        teacher = &root.AddChild("Teacher");
        principal = &root.AddChild("Principal");
        Object& walkTo = root.AddChild("WalkTo");
        walkTo.transform().localPosition = {-4, 0, 2};
        Object& answers = root.AddChild("Answers");
        Object& header = answers.AddChild("Header");
        Object& options = answers.AddChild("Options");
        ui = &answers.Add<LateTeacherUiManager>();
        ui->Header = header.Add<UiRect>();
        ui->Options = options.Add<UiRect>();
        // Both parts start hidden, so AnswersShown turns true only when the scene itself brings
        // the options up.
        header.Hide();
        options.Hide();
        scene = &root.Add<TeacherLateActivityManager>();
        scene->Teacher = teacher->transform();
        scene->Principle = principal->transform();
        scene->principleWalkTransform = walkTo.transform();
        scene->LateTeacherUiManager = *ui;
        scene->ActivityScore = score;
        // Pairs the address of each field with a name, so one loop can create the child, store it
        // and hide it. Starting hidden means that a camera or particle found active later was
        // switched on by the scene.
        for (auto [field, name] : {std::pair{&scene->PrincipleCam, "PrincipleCam"},
                                   {&scene->ResultCam, "ResultCam"},
                                   {&scene->CompletedCam, "CompletedCam"},
                                   {&scene->BangParticle, "Bang"}}) {
            *field = root.AddChild(name);
            (*field)->Hide();
        }
        // The winner hangs under the hidden end camera but is itself left active. ActiveSelf looks
        // at the object's own switch, so it reads false only after the scene has turned the winner
        // off.
        scene->CompleteCamTeacher = scene->CompletedCam->AddChild("Winner");
        RunFor(1.0f); // the answers are in at 0.75 s
    }
    bool AnswersShown() const { return ui->Options->object().ActiveSelf(); }
};

TEST_F(LateSceneTest, TakingTheSlapScoresNothingAndClosesOnTheOutdoorPanel) {
    ASSERT_TRUE(AnswersShown());
    EXPECT_TRUE(scene->PrincipleCam->ActiveSelf());
    scene->PunishTeacher();
    // Stops in the middle of the slap: the principal has reached his mark and the result camera is
    // on, but the panel must still be waiting. The next three seconds cover the rest, to about 3.4
    // s after the answer.
    RunFor(0.4f);
    EXPECT_EQ(principal->transform().localPosition, TeacherLateActivityManager::SlapPosition);
    EXPECT_TRUE(scene->ResultCam->ActiveSelf());
    EXPECT_EQ(popups->outdoor, 0);
    RunFor(3.0f);
    EXPECT_EQ(score->GetValue(), 0);
    EXPECT_TRUE(scene->BangParticle->ActiveSelf());
    EXPECT_FALSE(principal->ActiveSelf());
    EXPECT_FALSE(scene->CompleteCamTeacher->ActiveSelf());
    EXPECT_EQ(popups->outdoor, 1);
    EXPECT_EQ(popups->indoor, 0);
}

TEST_F(LateSceneTest, AnAdThatPaysSendsThePrincipalAwayForFullMarks) {
    // The ad has to be ready before the button is pressed, since the press shows it at once. The
    // reward is then reported before the closing, and that order is what separates this test from
    // the next one.
    primary->rewardedReady = true;
    scene->OnRadButtonPressed();
    ASSERT_EQ(primary->shows, std::vector<std::string>{"rewarded TeacherComingLate"});
    EXPECT_EQ(analytics->Count("design TeacherComingLate:RadOption:Success"), 1);
    primary->Report(AdStep::Rewarded);
    primary->Report(AdStep::Closed);
    RunFor(0.5f);
    EXPECT_FALSE(AnswersShown());
    RunFor(2.0f);
    EXPECT_EQ(score->GetValue(), 3);
    EXPECT_FALSE(principal->ActiveSelf()); // walked off
    EXPECT_FALSE(teacher->ActiveSelf());   // the end shot shows the winner instead
    EXPECT_EQ(popups->outdoor, 1);
}

TEST_F(LateSceneTest, AnAdClosedBeforeItsRewardLeavesTheAnswersToChooseAgain) {
    primary->rewardedReady = true;
    scene->OnRadButtonPressed();
    primary->Report(AdStep::Closed);
    // Longer than the 2.5 s in which the paid route gets to its panel, so a scene wrongly set
    // going would have shown itself by now.
    RunFor(3.0f);
    EXPECT_TRUE(AnswersShown());
    EXPECT_EQ(popups->outdoor, 0);
    scene->PunishTeacher(); // the other answer still works
    RunFor(3.5f);
    EXPECT_EQ(score->GetValue(), 0);
    EXPECT_EQ(popups->outdoor, 1);
}

TEST_F(LateSceneTest, WithNoAdReadyTheToastShowsAndTheAnswersStay) {
    scene->OnRadButtonPressed();
    RunFor(0.5f);
    EXPECT_EQ(hub->Count("toast"), 1);
    EXPECT_EQ(analytics->Count("design TeacherComingLate:RadOption:NotAvailable"), 1);
    EXPECT_TRUE(AnswersShown());
    EXPECT_EQ(popups->outdoor, 0);
}

// --- The fetch errand ---

class ErrandTest : public PrincipalTest {
protected:
    // Six places and the two objects listed in Start give the 12 pairs that the drawing test
    // counts against.
    static constexpr int Places = 6;
    FindingActivityHandler* errand = nullptr;
    std::vector<Object*> places;
    int completions = 0;

    void SetUp() override {
        PrincipalTest::SetUp();
        // The errand's entries ask for this template by name. The trigger collider lets the
        // teacher enter the object, and the completion component beside it responds to the touch.
        world->RegisterTemplate("Parcel", [](Object& root) {
            auto& box = root.Add<BoxCollider>();
            box.isTrigger = true;
            box.size = {1, 1, 1};
            root.Add<FindingObjectCompleteTrigger>();
        });
        for (int i = 0; i < Places; ++i) {
            Object& place = world->CreateObject("Place" + std::to_string(i));
            // Places stand 10 units apart, from x = 0 to x = 50, so a trigger one unit wide at one
            // of them cannot be touched from the next.
            place.transform().SetPosition({float(10 * i), 0, 0});
            place.AddChild("Hint");
            places.push_back(&place);
        }
        // This handler is bound to the fixture, so TearDown has to remove it before the fixture
        // goes away.
        GameEvent::FindingObjComplete.Add(this, &ErrandTest::Completed);
    }
    void TearDown() override {
        GameEvent::FindingObjComplete.Remove(this, &ErrandTest::Completed);
        PrincipalTest::TearDown();
    }
    void Completed() { ++completions; }

    void Start() {
        Object& root = world->CreateObject("FindingActivity");
        errand = &root.Add<FindingActivityHandler>();
        // The two entries share the template and differ in their text, so InfoText alone reveals
        // which object was drawn.
        for (const char* info : {"Bring me the globe", "Bring me the bell"})
            errand->FindingObjectData.push_back({"Find it", info, "Parcel", nullptr});
        Object& info = root.AddChild("Info");
        info.Add<UiRect>();
        errand->InfoText = info.Add<Text>();
        for (Object* p : places) errand->FindingObjectsPos.push_back(*p);
        errand->ActivityResultScore = score;
        auto button = [&root](const char* name) -> Button& {
            Object& o = root.AddChild(name);
            o.Add<UiRect>();
            o.Add<Image>();
            return o.Add<Button>();
        };
        errand->HintButton = button("Hint");
        errand->OkButton = button("Ok");
        // Chosen dereferences the place that the errand picked, so frames run here before a test
        // may ask for it.
        Frame();
        Frame();
    }
    Object& Chosen() { return *errand->ChosenPlace(); }
    // The hint is the first child because SetUp adds it before the errand puts its object under
    // the place.
    Object& Hint(Object& place) { return *place.Children().front(); }
};

TEST_F(ErrandTest, ThePlaceAndTheObjectAreDrawnIndependently) {
    std::set<std::pair<int, std::string>> seen;
    for (int run = 0; run < 60; ++run) {
        Start();
        int shown = 0;
        for (Object* p : places) shown += p->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(Chosen().ActiveSelf());
        EXPECT_EQ(Chosen().Children().size(), 2u); // its hint and the object
        seen.insert({errand->_rndPosNo, errand->InfoText->text});
        // Taken before the errand is destroyed, because Chosen reads the place through the errand.
        // The place itself lives on and can still be inspected.
        Object& chosen = Chosen();
        errand->object().Destroy();
        Frame();
        EXPECT_FALSE(chosen.ActiveSelf()) << "the place goes with the errand";
        EXPECT_EQ(chosen.Children().size(), 1u) << "and the object with it";
    }
    // If the place decided the object, no more than 6 pairs could turn up, so 9 proves the draws
    // separate. With equal odds, 60 runs miss a given pair about once in 200 times, which leaves a
    // wide margin.
    EXPECT_GE(seen.size(), 9u) << "of 12 pairs of place and object";
}

TEST_F(ErrandTest, TheHintMarksOnlyTheChosenPlaceAndThenGoes) {
    Start();
    errand->OnClickOkButton();
    EXPECT_TRUE(errand->HintButton->object().ActiveSelf());
    errand->OnClickHintButton(); // no ad yet
    EXPECT_EQ(hub->Count("toast"), 1);
    EXPECT_TRUE(errand->HintButton->object().ActiveSelf());
    EXPECT_FALSE(Hint(Chosen()).ActiveSelf());

    // The same button is pressed again with an ad ready. The refused press must have left it
    // visible and working, and only the paid one reveals the hint and removes the button.
    primary->rewardedReady = true;
    errand->OnClickHintButton();
    primary->Report(AdStep::Rewarded);
    primary->Report(AdStep::Closed);
    RunFor(0.2f);
    EXPECT_TRUE(Hint(Chosen()).ActiveSelf());
    EXPECT_FALSE(errand->HintButton->object().ActiveSelf());
    int shown = 0;
    for (Object* p : places) shown += p->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(ErrandTest, OnlyTheTeacherTouchingTheObjectCompletesItOnceForFullMarks) {
    Start();
    errand->OnClickOkButton();
    Object& ball = world->CreateObject("Ball");
    ball.Add<SphereCollider>().radius = 0.3f;
    // The ball sits exactly where the teacher will stand later, so what differs between the two
    // touches is who makes them.
    ball.transform().SetPosition(Chosen().transform().Position() + Vec3(0, 0.5f, 0));
    RunFor(0.1f);
    EXPECT_EQ(completions, 0);

    WalkTo(Chosen().transform().Position() + Vec3(0, 0.5f, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(score->GetValue(), 3);
    EXPECT_EQ(popups->outdoor, 1);
    EXPECT_EQ(hub->Count("stop"), 1);
    // Leaving and coming back would enter the trigger anew, so a count still at 1 shows that the
    // finished errand no longer reacts.
    Away();
    RunFor(0.1f);
    WalkTo(Chosen().transform().Position() + Vec3(0, 0.5f, 0));
    EXPECT_EQ(completions, 1) << "the hidden place takes the object's trigger with it";
    EXPECT_EQ(popups->outdoor, 1);
}

TEST_F(ErrandTest, TheFoundViewStandsAtTheTeacherTurnedAsItsHidingPlaceIs) {
    // Turns of 45 to 270 degrees give every place its own rotation and none the default, so a view
    // left unturned or matched to another place would fail.
    for (int i = 0; i < Places; ++i)
        places[std::size_t(i)]->transform().SetRotation(AngleAxis(45.0f * float(i + 1), Axis::Up));
    Object& view = world->CreateObject("FoundView");
    view.Hide();
    // The errand takes the teacher's position from the game manager's Player, so one has to exist
    // before the object is found.
    world->CreateObject("Flow").Add<GameManager>().Player = player; // where the teacher stands
    Start();
    errand->CompleteActivity = view.transform();
    errand->OnClickOkButton();
    // Shifted 0.3 sideways and 0.5 up from the place, so a view put at the place instead of at the
    // teacher would miss the check.
    const Vec3 reach = Chosen().transform().Position() + Vec3(0.3f, 0.5f, 0);
    WalkTo(reach);
    ASSERT_EQ(completions, 1);
    EXPECT_TRUE(view.ActiveSelf());
    EXPECT_NEAR(glm::distance(view.transform().Position(), reach), 0, 1e-3f);
    // A quaternion and its negative describe the same rotation, so equal rotations give a dot
    // product of 1 or -1, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(view.transform().Rotation(), Chosen().transform().Rotation())), 1, 1e-4f);
}

} // namespace
} // namespace hr
