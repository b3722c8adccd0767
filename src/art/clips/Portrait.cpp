#include "art/clips/Portrait.h"

#include "art/cast/CastBones.h"
#include "art/cast/CharacterRig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace hr {
namespace {

// Where the sitter is placed while its picture is taken: out of every shot.
constexpr Vec3 SittingRoom{0, -500, 0};

} // namespace

Picture RenderPortrait(World& world, const CharacterModel& model, Expression expression, int width, int height,
                       std::shared_ptr<Mesh> mesh) {
    Renderer* renderer = world.Module<Renderer>();
    if (!renderer) return {};
    Object& room = world.CreateObject("PortraitSitting");
    room.transform().localPosition = SittingRoom;
    CharacterRig rig = PlaceCharacter(room, model, std::move(mesh));
    rig.face->blinks = false;
    rig.face->Show(expression);
    // A friendly tilt of the head, the shoulders relaxed.
    rig.bones[CastBone::HeadIndex]->localRotation = FromEuler({-3, 0, 5});
    rig.bones[CastBone::NeckIndex]->localRotation = FromEuler({2, 0, -2});
    Picture picture = renderer->CapturePortrait(room, PortraitPose(model, rig.root->transform()), width, height);
    room.SetActive(false);
    room.Destroy();
    return picture;
}

} // namespace hr
