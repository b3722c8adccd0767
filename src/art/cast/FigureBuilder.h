#pragma once

// Builds a member of the cast: one skinned mesh (2,600 to 3,000 triangles, one draw) on the cast's
// skeleton, from a Figure. The mesh stands on y = 0, faces +z, and has its shade baked in. Beside it
// comes a coarser mesh of the same figure on the same bones (a half to two thirds of the triangles) for when it
// stands small on the screen: a class seen from the front, children down the corridor. Every copy of
// a model shares that one, so every placement of a look draws it from one buffer. So does the full mesh:
// made for the GPU once a look, it is what PlaceCharacter draws every copy of the look with.
//
//     CharacterModel kid = BuildFigure(Cast::Kid(3, costume));
//     // hand kid.fullMesh and kid.skeleton to the renderer and animator, then show a face:
//     for (BoneScale s : FacePose(Expression::Happy)) ...set that bone's local scale...

#include <memory>
#include <string>

#include "art/cast/BodyPlan.h"
#include "art/cast/Face.h"
#include "engine/render/Mesh.h"

namespace hr {

struct CharacterModel {
    std::string name;
    MeshData mesh; // a copy of the full mesh's shape, in a model from BuildFigure
    std::shared_ptr<Mesh> fullMesh;
    std::shared_ptr<Mesh> distantMesh;
    Skeleton skeleton;
    BodyPlan plan;
};

CharacterModel BuildFigure(const Figure& figure);
// The same look without a copy, and without `mesh` (its shape is in `fullMesh` alone): each look is
// built once and kept for the run, so the model stays put.
const CharacterModel& SharedFigure(const Figure& figure);
// Everything a figure's look depends on, as bytes: two figures with the same key build the same model.
std::string LookKey(const Figure& figure);

} // namespace hr
