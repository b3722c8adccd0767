/*
 * Keeps the scene tree: who owns which object, which objects are live, and how they are found,
 * moved and destroyed. Each object sits by unique_ptr in its parent's child list or in the world's
 * root list, and parent_ must agree with that list. Liveness is computed by walking up the
 * parents, so SetActive and SetParent compare it before and after a change and pass a difference
 * down through PropagateActive. While the world is constructing, these notices are held back.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/scene/World.h"
#include "engine/timing/RoutineScheduler.h"

namespace hr {

Object::Object(World& world, std::string objectName) : name(std::move(objectName)), world_(&world) {
    // The transform is part of the object: it has no hooks and never joins the frame.
    auto transform = std::make_unique<Transform>();
    // Set by hand because the transform bypasses Attach, which would report it to the world as
    // live.
    transform->object_ = this;
    transform->created_ = true;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
    world_->ObjectMade();
}

Object::~Object() {
    // Children go before this object's own components; by default, members would be destroyed in
    // the reverse order. World is told last, after the children have reported themselves.
    children_.clear();
    components_.clear();
    world_->ObjectFreed();
}

Object& Object::AddChild(std::string childName) {
    return world_->CreateObject(std::move(childName), this);
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (active == activeSelf_) return;
    bool wasLive = ActiveInHierarchy();
    activeSelf_ = active;
    bool nowLive = ActiveInHierarchy();
    // Under a hidden parent both values are false, so only the flag changes and no hooks run.
    if (wasLive != nowLive && !world_->Constructing()) PropagateActive(nowLive);
}

void Object::PropagateActive(bool nowActive) {
    if (nowActive) {
        // Hooks may change the tree: walk by index and re-check that we are still live.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (!ActiveInHierarchy()) return;
            world_->ComponentBecameLive(*components_[i]);
        }
        for (std::size_t i = 0; i < children_.size(); ++i) {
            if (!ActiveInHierarchy()) return;
            Object& child = *children_[i];
            // A child hidden by its own flag stays hidden whatever its parent does, so its whole
            // subtree is skipped.
            if (child.activeSelf_) child.PropagateActive(true);
        }
    } else {
        for (std::size_t i = 0; i < components_.size(); ++i) world_->ComponentLeftLive(*components_[i], true);
        for (std::size_t i = 0; i < children_.size(); ++i) {
            Object& child = *children_[i];
            if (child.activeSelf_) child.PropagateActive(false);
        }
    }
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    // Stored before the world is told, so that hooks run by that call can already find the
    // component on its object.
    components_.push_back(std::move(component));
    if (!world_->Constructing() && ActiveInHierarchy()) world_->ComponentBecameLive(c);
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    // The walk starts at newParent itself, so an object cannot become its own parent either. A
    // cycle would make the upward walks endless.
    for (Object* p = newParent; p; p = p->parent_)
        if (p == this) {
            spdlog::error("Cannot move '{}' under its own descendant '{}'.", name, newParent->name);
            return;
        }
    // Read while the old parent is still in place; the setters below run under the new one.
    Vec3 worldPos = transform_->Position();
    Quat worldRot = transform_->Rotation();
    Vec3 worldScale = transform_->LossyScale();
    bool wasLive = ActiveInHierarchy();

    auto& from = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    // Moving the pointer keeps the object's address, so references to it stay valid while it
    // changes lists.
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    (newParent ? newParent->children_ : world_->roots_).push_back(std::move(self));

    if (keepWorldPose) {
        transform_->SetPosition(worldPos);
        transform_->SetRotation(worldRot);
        Vec3 parentScale = newParent ? newParent->transform_->LossyScale() : Vec3(1);
        // World scale 2 under a parent of scale 4 gives a local scale of 0.5.
        transform_->localScale = worldScale / parentScale;
    }
    bool nowLive = ActiveInHierarchy();
    // Runs last, once tree and pose are settled, because hooks may look at either.
    if (wasLive != nowLive && !world_->Constructing()) PropagateActive(nowLive);
}

int Object::SiblingIndex() const {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    int current = SiblingIndex();
    if (current < 0) return;
    // The index is the final position, counted after removal: moving A to 2 in A B C D gives B C A
    // D.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(self));
}

Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        // Takes the first child of that name and never backtracks: with two children named Door,
        // "Door/Leaf" looks in the first alone. An empty path returns this object.
        for (auto& child : at->children_)
            if (child->name == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

Object* Object::FindDeep(std::string_view childName) const {
    for (auto& child : children_) {
        if (child->name == childName) return child.get();
        // Depth first: a match inside an earlier child wins over a later direct child.
        if (Object* found = child->FindDeep(childName)) return found;
    }
    return nullptr;
}

void Object::Destroy() {
    // Repeated calls queue the object just once.
    if (destroying_) return;
    destroying_ = true;
    world_->QueueDestroy(*this);
}

void Object::KeepAcrossLoads() {
    // A child is owned by its parent and would be freed with it, so it becomes a root first,
    // keeping its world pose.
    if (parent_) SetParent(nullptr, true);
    keptAcrossLoads_ = true;
}

} // namespace hr
