/*
 * Builds bully and graffiti scenes in code and records the events they raise, for the tests of the
 * spawner and of the responses. The fixture registers its templates by name in SetUp, and a scene
 * is wired when its template is instantiated. Scenes share one score object with the test, so a
 * grade written by a response can be read directly. The event log lives from SetUp to TearDown and
 * must be gone before the base fixture is taken down.
 */
#pragma once

// The corridor scenes' rules on a manual clock, without their art: scene templates that carry only
// their manager and a dwell trigger, students whose animators know the states the rules fade to, and
// a record of the hub's completion and activity events.

#include <memory>
#include <string>
#include <vector>

#include "activities/outdoor/corridor/BullyActivityManager.h"
#include "activities/outdoor/corridor/GraffitiActivityManager.h"
#include "activities/outdoor/corridor/NaughtyStudentInteractionController.h"
#include "activities/outdoor/corridor/SelectOptionBtn.h"
#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "world/InteractionTrigger.h"
#include "world/WorldRulesFixture.h"

namespace hr::testing {

// The hub's events a corridor scene raises, as text lines; it stands in for the flow controller's record
// of the running activity.
class CorridorLog {
public:
    std::vector<std::string> lines;
    CorridorLog() {
        // Set before the handlers are added, because they write through this pointer without
        // checking it.
        current = this;
        GameEvent::PopupInstantiate.Add(&CorridorLog::Popup);
        GameEvent::BeginActivity.Add(&CorridorLog::Begin);
    }
    ~CorridorLog() {
        GameEvent::PopupInstantiate.Remove(&CorridorLog::Popup);
        GameEvent::BeginActivity.Remove(&CorridorLog::Begin);
        current = nullptr;
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

private:
    // The handlers are static and reach the log through this pointer, so only one log may be alive
    // at a time; destroying a second one would clear the pointer for the first.
    static inline CorridorLog* current = nullptr;
    static void Popup(bool indoor) { current->lines.push_back(indoor ? "popup indoor" : "popup outdoor"); }
    // Records the kind as the flow controller does.
    static void Begin(Activities a) {
        // Setting the current activity here is what lets a test look up its name later and build
        // the analytics line it expects.
        GameManager::currentActivityName = a;
        current->lines.push_back("begin " + std::string(NameOf(a)));
    }
};

inline std::shared_ptr<const AnimatorController> StudentController() {
    // Built on the first call and then shared by every student. It is handed out as const, so one
    // test cannot change the states another relies on.
    static auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Win");
        // The states carry no clip; they exist so that a fade to them by name finds its target.
        for (const char* state : {"Idle", "Shock", "Walk", "Knockout", "Spray", "Victory"}) c->AddState(state, nullptr);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

class CorridorTest : public WorldRulesTest {
protected:
    std::unique_ptr<CorridorLog> log;

    void SetUp() override {
        WorldRulesTest::SetUp();
        world->AddModule<AnimationModule>(*world);
        log = std::make_unique<CorridorLog>();
        world->RegisterTemplate("Student",
                                [](Object& root) { root.Add<Animator>().SetController(StudentController()); });
        // Empty templates are enough for the props, which only need to be instantiable by name.
        for (const char* prop : {"Glove", "Spray", "Pow"}) world->RegisterTemplate(prop, [](Object&) {});
        // The lambda captures the fixture, so the template may be instantiated only while the
        // fixture is alive.
        world->RegisterTemplate("Bully", [this](Object& root) { StageScene<BullyActivityManager>(root); });
        world->RegisterTemplate("Graffiti", [this](Object& root) { StageScene<GraffitiActivityManager>(root); });
    }
    void TearDown() override {
        // Destroying the log unsubscribes it from the static events, which would otherwise call
        // into it after the test.
        log.reset();
        WorldRulesTest::TearDown();
    }

    // A scene: its manager, a trigger on a child, the options with three buttons and a canvas.
    template <typename Scene>
    void StageScene(Object& root) {
        auto& scene = root.Add<Scene>();
        Object& trigger = root.AddChild("Trigger");
        auto& box = trigger.Add<BoxCollider>();
        box.isTrigger = true;
        box.size = {1.4f, 2, 1.4f};
        // Centred at 1 with a height of 2, the box stands on the scene's ground from 0 to 2.
        box.center = {0, 1, 0};
        trigger.Add<InteractionTrigger>();
        scene.interactionTrigger = trigger;
        scene.virtualCamera = root.AddChild("Camera");
        scene.virtualCamera->transform().localPosition = {0, 1.6f, -3};
        auto& options = root.Add<NaughtyStudentInteractionController>();
        FillOptions(root, options);
        scene.naughtyStudentInteractionController = options;
        if constexpr (std::is_same_v<Scene, BullyActivityManager>) {
            scene.bullyPrefab = scene.victimPrefab = "Student";
            scene.SpawnedObject = root.transform();
            // Spawn and exit points all coincide with the root, so the students have no distance
            // to cover.
            scene.bullySpawn = scene.victimSpawn = scene.victimWalkAway = root.transform();
        } else {
            // Here the student is part of the scene from the start, whereas the bully scene gets
            // its two from the "Student" template.
            Object& artist = root.AddChild("Artist");
            scene.graffitiArtist = artist;
            scene.graffitiArtistAnimator = &artist.Add<Animator>();
            scene.graffitiArtistAnimator->SetController(StudentController());
        }
    }

    // Starts at 1, a leftover from an earlier activity. A response that fails to write its grade
    // is then caught, since the tests expect 3.
    std::shared_ptr<Int> score = std::make_shared<Int>(1);

    void FillOptions(Object& root, NaughtyStudentInteractionController& options) {
        options.canvas = root.AddChild("Canvas");
        // Hidden at first, so that a visible canvas proves the scene's opening has brought up the
        // options.
        options.canvas->Hide();
        options.btn1 = &root.AddChild("Principal").Add<SelectOptionBtn>();
        options.btn2 = &root.AddChild("Punch").Add<SelectOptionBtn>();
        options.btn3 = &root.AddChild("Spray").Add<SelectOptionBtn>();
        options.btn3->isRadBtn = true;
        options.glovePrefab = "Glove";
        options.sprayPrefab = "Spray";
        options.powVFXprefab = "Pow";
        // Five spots share the root's position, set through pointers to the fields.
        for (Ref<Transform>* spot : {&options.spraySpawn, &options.gloveSpawn, &options.gloveHit, &options.hitVFXSpawn,
                                     &options.studentWalkAway})
            *spot = root.transform();
        options.interactionCompleted = root.AddChild("Handled");
        options.interactionCompleted->Hide();
        auto info = std::make_shared<CalloutInfoData>();
        info->positiveMessages = {"Yes!"};
        info->negativeMessages = {"Boring"};
        options.infoData = info;
        options.resultScore = score;
    }
};

} // namespace hr::testing
