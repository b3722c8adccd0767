#pragma once

// Every figure's look, built once and shared: the model of a child in a costume (or of any cast
// member) is made the first time it is asked for, and its GPU mesh is shared by every placement, so a
// class of children costs one build per costume, not per desk.
//
//     Wardrobe& wardrobe = ...;  // one for the game, kept by staging
//     CharacterRig kid = PlaceCharacter(row, wardrobe.Kid(3, costume), wardrobe.KidMesh(3, costume));
//     kid.skin->mesh = wardrobe.KidMesh(3, nextCostume); // a costume change on the same rig

#include <map>
#include <memory>
#include <string>

#include "art/cast/FigureBuilder.h"
#include "engine/render/Mesh.h"

namespace hr {

class Wardrobe {
public:
    // Kid and costume numbers wrap around, as Cast::Kid does.
    const CharacterModel& Kid(int kid, int costume);
    std::shared_ptr<Mesh> KidMesh(int kid, int costume);

    // Any figure, known by its name (teachers, the principal and the others have one look each).
    const CharacterModel& Model(const Figure& figure);
    std::shared_ptr<Mesh> MeshOf(const Figure& figure);

private:
    struct Entry {
        CharacterModel model;
        std::shared_ptr<Mesh> mesh;
    };
    std::map<std::string, Entry> entries_;

    Entry& Find(const std::string& key, const Figure& figure);
};

} // namespace hr
