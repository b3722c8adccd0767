#pragma once

// A student spraying a picture on a school wall. When the teacher has stood on the scene's ring, the
// spraying stops, the student jumps in shock and turns to the teacher, the can drops, and the teacher
// chooses how to deal with the student. Each scene paints one picture drawn at random from its set.

#include <memory>
#include <vector>

#include "activities/outdoor/corridor/CorridorScene.h"

namespace hr {

class Animator;
class Rigidbody;
class SpriteRenderer;
struct Picture;

class GraffitiActivityManager : public CorridorScene {
public:
    static constexpr float DropDelaySeconds = 1.0f;

    Ref<Object> graffitiArtist;
    Ref<Animator> graffitiArtistAnimator;
    Ref<Transform> SpawnedObjects;
    Ref<Object> sprayFX;
    Ref<Rigidbody> sprayRigidBody;
    Ref<SpriteRenderer> graffitiSpriteRenderer;
    std::vector<std::shared_ptr<const Picture>> graffitiTextures;

    Activities Kind() const override { return Activities::GraffitiActiviy; }

protected:
    void OnStarted() override;
    HubEvent<Tutorial_GameEvent, bool>& TutorialGate() const override;
    Routine InteractionSequence() override;
    void DestroyCast() override;

private:
    void DropCan();
};

} // namespace hr
