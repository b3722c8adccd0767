/*
 * Keeps one entry per look in a map and builds it on the first request. The public lookups all go
 * through Find, so a model and its mesh come from the same entry. Kid keys and figure keys start
 * differently and can't collide.
 */
#include "art/cast/Wardrobe.h"

#include "art/cast/Cast.h"

namespace hr {
namespace {

std::string KidKey(int kid, int costume) {
    // A remainder keeps its sign in C++, hence the second one: with 10 kids, -1 stays -1, then
    // becomes 9.
    kid = ((kid % Cast::KidCount()) + Cast::KidCount()) % Cast::KidCount();
    int costumes = Cast::CostumeCount(kid);
    costume = ((costume % costumes) + costumes) % costumes;
    return "kid " + std::to_string(kid) + " " + std::to_string(costume);
}

} // namespace

// The figure is read only on a miss. Map entries stay put when others are added, so returned
// references hold.
Wardrobe::Entry& Wardrobe::Find(const std::string& key, const Figure& figure) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry entry{BuildFigure(figure), nullptr};
        entry.mesh = Mesh::Make(entry.model.mesh);
        it = entries_.emplace(key, std::move(entry)).first;
    }
    return it->second;
}

const CharacterModel& Wardrobe::Kid(int kid, int costume) {
    return Find(KidKey(kid, costume), Cast::Kid(kid, costume)).model;
}

std::shared_ptr<Mesh> Wardrobe::KidMesh(int kid, int costume) {
    return Find(KidKey(kid, costume), Cast::Kid(kid, costume)).mesh;
}

const CharacterModel& Wardrobe::Model(const Figure& figure) {
    return Find("figure " + figure.name, figure).model;
}

std::shared_ptr<Mesh> Wardrobe::MeshOf(const Figure& figure) {
    return Find("figure " + figure.name, figure).mesh;
}

} // namespace hr
