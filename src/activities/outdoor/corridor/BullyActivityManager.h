#pragma once

// A bully picking on a smaller student, somewhere in the school. When the teacher has stood on the
// scene's ring, the bully jumps in shock and turns to face the teacher, the victim walks off, and two
// seconds later the teacher chooses how to deal with the bully.

#include <string>

#include "activities/outdoor/corridor/CorridorScene.h"

namespace hr {

class Animator;

class BullyActivityManager : public CorridorScene {
public:
    static constexpr float VictimFadeSeconds = 0.25f;
    static constexpr float VictimTurnSeconds = 0.5f;
    static constexpr float VictimWalkSeconds = 2.0f;
    static constexpr float OptionsDelaySeconds = 2.0f;

    std::string bullyPrefab, victimPrefab;
    Ref<Transform> bullySpawn, victimSpawn, victimWalkAway;
    Ref<Transform> SpawnedObject;

    Ref<Object> bully, victim;
    Ref<Animator> bullyAnimator, victimAnimator;

    Activities Kind() const override { return Activities::BullyActivity; }

protected:
    void OnStarted() override;
    HubEvent<Tutorial_GameEvent, bool>& TutorialGate() const override;
    Routine InteractionSequence() override;
    void DestroyCast() override;

private:
    Ref<Object> Place(const std::string& prefab, const Ref<Transform>& spot);
};

} // namespace hr
