#pragma once

// A built figure placed in the scene: one object per bone, named and nested as the skeleton is, so
// clips find them by path ("Hips/Spine/Chest/Neck/Head") from the figure's root; the skinned mesh
// drawn on those bones in one draw; a blob shadow; and a face that blinks.
//
//     CharacterModel look = BuildFigure(Cast::Kid(2, costume));
//     CharacterRig rig = PlaceCharacter(classroom, look);
//     rig.root->transform().localPosition = seat;
//     rig.face->Show(Expression::Happy);
//
// Figures that look alike share one mesh: every placement of a look (a class of the same costume, a
// portrait) draws the look's own, made once.

#include <memory>
#include <vector>

#include "art/cast/FaceRig.h"
#include "art/cast/FigureBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"
#include "engine/scene/Object.h"

namespace hr {

class SkinnedMeshRenderer;

struct CharacterRig {
    Ref<Object> root;
    // In the skeleton's (and so the mesh's) bone order.
    std::vector<Ref<Transform>> bones;
    Ref<FaceRig> face;
    Ref<SkinnedMeshRenderer> skin;
    // Model-space bind matrices of the bones, as the renderer was given them.
    std::vector<Mat4> bindMatrices;
};

// Makes the figure's root under `parent` (named after the figure), its bones, its face and its
// drawing. `mesh` is the model's mesh already made for the GPU, or null for the look's shared one.
CharacterRig PlaceCharacter(Object& parent, const CharacterModel& model, std::shared_ptr<Mesh> mesh = nullptr);

// A camera pose that frames the head and shoulders of a figure standing at `root`, facing the way it
// faces, for its portrait.
ViewPose PortraitPose(const CharacterModel& model, const Transform& root);

} // namespace hr
