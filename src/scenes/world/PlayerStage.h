#pragma once

// The player in the school: the chosen teacher as a walking character (capsule, controller, the
// walking switch, clips played at the real pace), the on-screen stick wired to the walk, and the
// player's cameras with the follow view as camera 0.
//
//     StagedStick stick = StageStick(hud);
//     StagedPlayer player = StagePlayer(sceneRoot, Cast::FemaleTeacher(), plan.playerStart, stick);
//     player.cameras->playerCameras.push_back(principalShot);   // camera 1, and so on

#include "art/cast/Figure.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class CharacterInput;
class CustomControl;
class FollowCamera;
class PlayerCamera;
class Shot;
class TeacherGait;
class ThirdPersonController;
struct StagedStick;

struct StagedPlayer {
    Ref<Object> player; // tagged "Player"
    Ref<CharacterInput> input;
    Ref<ThirdPersonController> walk;
    Ref<CustomControl> control;
    Ref<Animator> animator;
    Ref<TeacherGait> gait;
    Ref<Object> cameraRig; // "PlayerCamera": holds the player's cameras
    Ref<PlayerCamera> cameras;
    Ref<FollowCamera> follow;
    Ref<Shot> followShot;
};

struct TeacherPace {
    static constexpr float Walk = 2.2f;   // metres a second at a light push
    static constexpr float Sprint = 5.2f; // at a push to the rim
};

// Places the teacher at `start` facing `facingDegrees` (compass heading) under `parent`.
StagedPlayer StagePlayer(Object& parent, const Figure& teacher, Vec3 start, float facingDegrees,
                         const StagedStick& stick);

} // namespace hr
