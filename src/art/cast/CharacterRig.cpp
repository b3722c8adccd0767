#include "art/cast/CharacterRig.h"

#include "art/cast/CastBones.h"
#include "art/kit/Skinning.h"

namespace hr {

CharacterRig PlaceCharacter(Object& parent, const CharacterModel& model) {
    CharacterRig rig;
    Object& root = parent.AddChild(model.name.empty() ? "Figure" : model.name);
    rig.root = root;
    std::vector<Object*> made;
    for (const Bone& bone : model.skeleton.bones) {
        Object& under = bone.parent >= 0 ? *made[std::size_t(bone.parent)] : root;
        Object& o = under.AddChild(bone.name);
        o.transform().localPosition = bone.bindPosition;
        o.transform().localRotation = bone.bindRotation;
        made.push_back(&o);
        rig.bones.emplace_back(o.transform());
    }
    rig.bindMatrices = kit::BindMatrices(model.skeleton);
    FaceRig& face = root.Add<FaceRig>();
    for (int e = 0; e < ExpressionCount; ++e)
        face.expressionBones[std::size_t(e)] = rig.bones[std::size_t(CastBone::FaceNeutralIndex + e)];
    face.eyes = {rig.bones[CastBone::EyeLIndex], rig.bones[CastBone::EyeRIndex]};
    face.pupils = {rig.bones[CastBone::PupilLIndex], rig.bones[CastBone::PupilRIndex]};
    face.Show(Expression::Neutral);
    rig.face = face;
    return rig;
}

} // namespace hr
