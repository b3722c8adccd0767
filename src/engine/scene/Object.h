#pragma once

// The scene tree. An Object has a name, a transform, children and components; showing and hiding it
// drives its components' hooks. Objects are made by a scene builder or a template and destroyed at the
// end of the frame in which Destroy was called.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace hr {

class World;

class Object : public Referable {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    ~Object() override;

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }

    // A child, made under this object. Its transform starts at the parent's origin.
    Object& AddChild(std::string childName);
    // The parent, or null for a root.
    Object* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    // Moves this object under `newParent` (null: to the root), keeping its world pose when
    // asked to.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Showing and hiding. An object is live when it and all its ancestors are shown.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    // Components. Adding one to a live object runs its created and enabled hooks at once.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <typename T>
    T* Get() const {
        for (auto& c : components_)
            if (IsA<T>(*c)) return dynamic_cast<T*>(c.get());
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (IsA<T>(*c)) out.push_back(dynamic_cast<T*>(c.get()));
        return out;
    }
    // The first component of type T on this object or below it, in tree order.
    template <typename T>
    T* GetInChildren(bool includeHidden = false) const {
        if (!includeHidden && !ActiveInHierarchy()) return nullptr;
        if (T* t = Get<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetInChildren<T>(includeHidden)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetAllInChildren(bool includeHidden = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeHidden);
        return out;
    }
    template <typename T>
    T* GetInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (T* t = o->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Finds a descendant by a path of names ("Door/Leaf").
    Object* Find(std::string_view path) const;
    // Finds the first descendant with this name at any depth.
    Object* FindDeep(std::string_view childName) const;

    // Destruction takes effect at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return destroying_; }
    // Keeps this root object alive when another scene is loaded.
    void KeepAcrossLoads();
    bool KeptAcrossLoads() const { return keptAcrossLoads_; }

private:
    // Whether a component is a T, remembered per concrete type: a lookup is asked every frame of
    // many objects, and most of their components are not what is asked for.
    template <typename T>
    static bool IsA(const Component& c) {
        static thread_local std::unordered_map<const std::type_info*, bool> known;
        const std::type_info* type = &typeid(c);
        if (auto it = known.find(type); it != known.end()) return it->second;
        const bool is = dynamic_cast<const T*>(&c) != nullptr;
        known.emplace(type, is);
        return is;
    }

    friend class World;
    friend class Component;
    Object(World& world, std::string name);

    void Attach(std::unique_ptr<Component> component);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeHidden) const {
        if (!includeHidden && !ActiveInHierarchy()) return;
        for (auto& c : components_)
            if (IsA<T>(*c)) out.push_back(dynamic_cast<T*>(c.get()));
        for (auto& child : children_) child->CollectInChildren<T>(out, includeHidden);
    }
    void PropagateActive(bool nowActive);

    World* world_;
    Object* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool keptAcrossLoads_ = false;
};

} // namespace hr
