#include "art/clips/Portrait.h"

#include "art/cast/CastBones.h"
#include "art/cast/CharacterRig.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"

namespace hr {
namespace {

// The frame holds this many head heights, the eyes a little above its middle.
constexpr float FrameHeads = 1.75f;
constexpr float FieldOfView = 30;
// Where the sitter is placed while its picture is taken: out of every shot.
constexpr Vec3 SittingRoom{0, -500, 0};

} // namespace

ViewPose PortraitFraming(const BodyPlan& plan, const Transform& root) {
    const float head = 2 * plan.headRadii.y;
    Vec3 target(0, plan.headCenter.y - head * 0.22f, 0);
    float distance = FrameHeads * head * 0.5f / std::tan(FieldOfView * 0.5f * DegToRad);
    // A touch above the eyes, looking slightly down, as at a school photo.
    Vec3 eye = target + Vec3(0, head * 0.25f, distance);
    ViewPose pose;
    pose.position = root.TransformPoint(eye);
    pose.rotation = LookRotation(root.TransformDirection(target - eye));
    pose.fieldOfView = FieldOfView;
    return pose;
}

Picture RenderPortrait(World& world, const CharacterModel& model, Expression expression, int width, int height) {
    Renderer* renderer = world.Module<Renderer>();
    if (!renderer) return {};
    Object& room = world.CreateObject("PortraitSitting");
    room.transform().localPosition = SittingRoom;
    CharacterRig rig = PlaceCharacter(room, model);
    if (!rig.root->Get<SkinnedMeshRenderer>()) {
        auto& skin = rig.root->Add<SkinnedMeshRenderer>();
        skin.mesh = Mesh::Make(model.mesh);
        skin.materials.push_back(Material::Lit());
        skin.bones = rig.bones;
        skin.SetBindPose(rig.bindMatrices);
    }
    rig.face->blinks = false;
    rig.face->Show(expression);
    // A friendly tilt of the head, the shoulders relaxed.
    rig.bones[CastBone::HeadIndex]->localRotation = FromEuler({-3, 0, 5});
    rig.bones[CastBone::NeckIndex]->localRotation = FromEuler({2, 0, -2});
    Picture picture =
        renderer->CapturePortrait(room, PortraitFraming(model.plan, rig.root->transform()), width, height);
    room.SetActive(false);
    room.Destroy();
    return picture;
}

} // namespace hr
