#pragma once

// A built figure placed in the scene: one object per bone, named and nested as the skeleton is, so
// clips find them by path ("Hips/Spine/Chest/Neck/Head") from the figure's root, and a face that
// blinks. The skinned renderer draws the mesh on these bones.
//
//     CharacterRig rig = PlaceCharacter(parent, BuildFigure(Cast::Kid(2, costume)));
//     rig.face->Show(Expression::Happy);

#include <vector>

#include "art/cast/FaceRig.h"
#include "art/cast/FigureBuilder.h"
#include "engine/scene/Object.h"

namespace hr {

struct CharacterRig {
    Ref<Object> root;
    // In the skeleton's (and so the mesh's) bone order.
    std::vector<Ref<Transform>> bones;
    Ref<FaceRig> face;
    // Model-space bind matrices of the bones, for the renderer's inverse bind pose.
    std::vector<Mat4> bindMatrices;
};

// Makes the figure's root under `parent` (named after the figure), its bone objects and its face.
CharacterRig PlaceCharacter(Object& parent, const CharacterModel& model);

} // namespace hr
