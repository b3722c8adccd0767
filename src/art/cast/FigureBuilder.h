#pragma once

// Builds a member of the cast: one skinned mesh (2,600 to 3,000 triangles, one draw) on the cast's
// skeleton, from a Figure. The mesh stands on y = 0, faces +z, and has its shade baked in.
//
//     CharacterModel kid = BuildFigure(Cast::Kid(3, costume));
//     // hand kid.mesh and kid.skeleton to the renderer and animator, then show a face:
//     for (BoneScale s : FacePose(Expression::Happy)) ...set that bone's local scale...

#include "art/cast/BodyPlan.h"
#include "art/cast/Face.h"

namespace hr {

struct CharacterModel {
    std::string name;
    MeshData mesh;
    Skeleton skeleton;
    BodyPlan plan;
};

CharacterModel BuildFigure(const Figure& figure);

} // namespace hr
