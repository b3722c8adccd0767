#pragma once

// What the bully and graffiti scenes share. A corridor scene stands in the school waiting for the
// teacher to dwell on its trigger; then it takes the player out of the school (the begin-activity
// event), plays its opening in its own shots and hands over to the response options. When the player
// leaves through the completion panel or a skip it removes itself, and one frame before it goes it
// raises OnDestroy so that its spawner can place the next one.
//
// While waiting, its trigger follows the last word of the tutorial gate, the principal's episodes and
// the spawner's tutorial hiding.

#include "core/ActivityManager.h"
#include "core/GameTypes.h"
#include "core/HubEvent.h"
#include "engine/scene/Events.h"

namespace hr {

class NaughtyStudentInteractionController;
class Tutorial_GameEvent;

class CorridorScene : public ActivityManager {
public:
    static constexpr float RemovalDelaySeconds = 0.1f;
    static constexpr float TurnToCameraSeconds = 0.5f;
    static constexpr float ShockFadeSeconds = 0.5f;

    // Raised once, one frame before the scene destroys itself.
    Event<> OnDestroy;
    Ref<Object> activityCamera, virtualCamera;
    Ref<NaughtyStudentInteractionController> naughtyStudentInteractionController;
    // The object carrying the scene's InteractionTrigger.
    Ref<Object> interactionTrigger;

    // The trigger's handler once the teacher has stood in it: the scene takes over.
    void Interaction();
    void InteractionHandler(bool isEnabled);
    void DisableInteractionForTutorial();
    // The options' completion report.
    void OnActivityComplete();
    void DestroyInteraction();

    bool Playing() const { return playing_; }
    virtual Activities Kind() const = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    // Parents the trigger under `holder` and listens to it.
    void ListenToTrigger(Transform* holder);
    // Turns `figure` about the vertical only, to face the virtual camera.
    void TurnToCamera(Transform& figure);

    // The tutorial's switch for this kind of scene.
    virtual HubEvent<Tutorial_GameEvent, bool>& TutorialGate() const = 0;
    // The scene's own opening, from the cameras coming on to the options.
    virtual Routine InteractionSequence() = 0;
    // Destroys the students, the trigger and the props the scene made.
    virtual void DestroyCast() = 0;

private:
    Routine Removal();

    bool playing_ = false;
    bool removing_ = false;
};

} // namespace hr
