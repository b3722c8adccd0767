/*
 * Assembles the player on the root of a placed character, then a separate camera rig beside it,
 * and ties the two together by references. Stick output reaches MoveInput, which holds the
 * CharacterInput; the walk is given the view's transform, while the view is given the player's
 * transform as its target. The returned struct gathers these references for the caller.
 */
#include "scenes/world/PlayerStage.h"

#include "art/cast/CharacterRig.h"
#include "art/cast/FigureBuilder.h"
#include "art/clips/CastClips.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ThirdPersonController.h"
#include "engine/render/Shot.h"
#include "scenes/world/FollowCamera.h"
#include "scenes/world/StickStage.h"
#include "scenes/world/TeacherGait.h"
#include "world/CustomControl.h"
#include "world/FootStepManager.h"
#include "world/JoystickOutput.h"
#include "world/PlayerCamera.h"

namespace hr {

namespace {

constexpr float WalkingFieldOfView = 45;
constexpr float CapsuleRadius = 0.3f;
constexpr float CapsuleHeight = 1.75f;

// The Shot and the FollowCamera must share one object: FollowCamera reads the field of view from
// the Shot beside it, and without one it skips the test for crowns at the frame's edges.
Object& FollowView(Object& rig, Transform& teacher) {
    Object& view = rig.AddChild("FollowView");
    auto& shot = view.Add<Shot>();
    shot.fieldOfView = WalkingFieldOfView;
    shot.blendSeconds = 0.5f;
    auto& follow = view.Add<FollowCamera>();
    follow.target = teacher;
    return view;
}

} // namespace

StagedPlayer StagePlayer(Object& parent, const Figure& teacher, Vec3 start, float facingDegrees,
                         const StagedStick& stick) {
    StagedPlayer staged;
    const CharacterModel& model = SharedFigure(teacher);
    CharacterRig rig = PlaceCharacter(parent, model);
    Object& player = *rig.root;
    player.name = "Player";
    // MarkerMakesWay recognises the player by this exact tag, so the two strings must change
    // together.
    player.tag = "Player";
    player.transform().localPosition = start;
    player.transform().localRotation = FromEuler({0, facingDegrees, 0});

    auto& capsule = player.Add<CharacterController>();
    capsule.radius = CapsuleRadius;
    capsule.height = CapsuleHeight;
    // Half of 1.75 puts the centre at 0.875, so the capsule's bottom rests at the object's origin,
    // which FollowCamera takes as the feet.
    capsule.center = {0, CapsuleHeight * 0.5f, 0};
    // The school's walkers give way to her.
    player.Add<NavObstacle>().radius = CapsuleRadius;
    auto& input = player.Add<CharacterInput>();
    auto& walk = player.Add<ThirdPersonController>();
    walk.walkSpeed = TeacherPace::Walk;
    walk.sprintSpeed = TeacherPace::Sprint;
    Animator& animator = CastClips::Animate(rig, model.plan);
    auto& control = player.Add<CustomControl>();
    player.Add<FootStepManager>();
    auto& gait = player.Add<TeacherGait>();
    gait.animator = animator;
    gait.body = capsule;
    gait.walk = walk;
    auto& move = player.Add<MoveInput>();
    move.input = input;
    // Without a stick output nothing is subscribed, and the player is staged all the same.
    if (stick.output) stick.output->joystickOutput.Add(&move, &MoveInput::Move);

    Object& cameraRig = parent.AddChild("PlayerCamera");
    auto& cameras = cameraRig.Add<PlayerCamera>();
    Object& view = FollowView(cameraRig, player.transform());
    cameras.playerCameras.push_back(view);
    // Set this late because the view follows the player's transform and so is built after the
    // player.
    walk.view = view.transform();

    staged.player = player;
    staged.input = input;
    staged.walk = walk;
    staged.control = control;
    staged.animator = animator;
    staged.gait = gait;
    staged.cameraRig = cameraRig;
    staged.cameras = cameras;
    staged.follow = *view.Get<FollowCamera>();
    staged.followShot = *view.Get<Shot>();
    return staged;
}

} // namespace hr
