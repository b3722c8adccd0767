/*
 * Places a built figure in the scene and frames its portrait. PlaceCharacter makes one object per
 * bone, then hands the same list of bone transforms to the face and to the skinned renderer, so
 * posing the objects moves both. PortraitPose only reads the model's plan and the root's
 * transform.
 */
#include "art/cast/CharacterRig.h"

#include "art/cast/CastBones.h"
#include "art/kit/Skinning.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace hr {

CharacterRig PlaceCharacter(Object& parent, const CharacterModel& model, std::shared_ptr<Mesh> mesh) {
    CharacterRig rig;
    Object& root = parent.AddChild(model.name.empty() ? "Figure" : model.name);
    rig.root = root;
    std::vector<Object*> made;
    for (const Bone& bone : model.skeleton.bones) {
        // Relies on parents coming before children in the skeleton, so the parent's object already
        // exists.
        Object& under = bone.parent >= 0 ? *made[std::size_t(bone.parent)] : root;
        Object& o = under.AddChild(bone.name);
        o.transform().localPosition = bone.bindPosition;
        o.transform().localRotation = bone.bindRotation;
        made.push_back(&o);
        rig.bones.emplace_back(o.transform());
    }

    FaceRig& face = root.Add<FaceRig>();
    // Expression values must run in the order of the Face bones, from Neutral on.
    for (int e = 0; e < ExpressionCount; ++e)
        face.expressionBones[std::size_t(e)] = rig.bones[std::size_t(CastBone::FaceNeutralIndex) + std::size_t(e)];
    face.eyes = {rig.bones[CastBone::EyeLIndex], rig.bones[CastBone::EyeRIndex]};
    face.pupils = {rig.bones[CastBone::PupilLIndex], rig.bones[CastBone::PupilRIndex]};
    face.gazeReach = model.plan.eyeRadii * 0.28f;
    const BodyPlan& p = model.plan;
    std::vector<Mat4> bind = kit::BindMatrices(model.skeleton);
    for (std::size_t i = 0; i < 2; ++i) {
        Vec3 eye = Vec3(bind[i == 0 ? CastBone::EyeLIndex : CastBone::EyeRIndex][3]) - p.headCenter;
        // Dividing by the squared radii gives the ellipsoid's outward normal at the eye, which
        // differs from the direction from the centre.
        face.eyeFacing[i] = glm::normalize(eye / (p.headRadii * p.headRadii));
    }
    face.headRadius = std::min(p.headRadii.x, p.headRadii.z);
    face.Show(Expression::Neutral);
    rig.face = face;

    auto& skin = root.Add<SkinnedMeshRenderer>();
    // A mesh passed in wins, then the look's shared one; otherwise a new one is made for this
    // placement alone.
    skin.mesh = mesh ? std::move(mesh) : model.fullMesh ? model.fullMesh : Mesh::Make(model.mesh);
    skin.distantMesh = model.distantMesh;
    skin.materials = {Material::Lit()};
    skin.bones = rig.bones;
    rig.bindMatrices = kit::BindMatrices(model.skeleton);
    // Matrices and bones must be in the same order, as both follow the skeleton.
    skin.SetBindPose(rig.bindMatrices);
    rig.skin = skin;

    auto& blob = root.Add<BlobShadow>();
    blob.radius = model.plan.height * 0.24f;
    return rig;
}

ViewPose PortraitPose(const CharacterModel& model, const Transform& root) {
    const BodyPlan& p = model.plan;
    // Aim at the chin, from far enough in front that the head and a little shirt fill the frame.
    Vec3 target(0, p.headCenter.y - p.headRadii.y * 0.45f, 0);
    // Scales with the head: a radius of 0.18 puts the camera 1.35 in front.
    float distance = p.headRadii.y * 7.5f;
    Vec3 eye = target + Vec3(0, p.headRadii.y * 0.4f, distance);
    ViewPose pose;
    // Worked out in the figure's space, then moved by the root, so the camera follows its place
    // and facing.
    pose.position = root.TransformPoint(eye);
    pose.rotation = LookRotation(root.TransformDirection(target - eye));
    pose.fieldOfView = 30;
    return pose;
}

} // namespace hr
