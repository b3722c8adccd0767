/*
 * Collects a frame's draw items, dropping and counting those out of view, and keeps each world's
 * list of enabled drawing components. A dropped item may still leave its mesh as the frame's one
 * candidate for an early upload.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace hr {

bool FrameGather::Add(Mesh& mesh, Material& material, const Mat4& model, const Bounds& worldBounds,
                      const std::vector<Vec4>* skin, float characterRim) {
    if (!keepOutOfView_ && !view_.Sees(worldBounds)) {
        ++culled_;
        KeepReady(mesh);
        return false;
    }
    DrawItem item;
    item.mesh = &mesh;
    item.material = &material;
    item.model = model;
    item.skin = skin;
    item.characterRim = characterRim;
    item.distance = glm::distance(view_.pose.position, worldBounds.Center());
    // Taken before the push, so items number from 0; the sort falls back on it.
    item.order = static_cast<std::uint32_t>(items_.size());
    items_.push_back(item);
    return true;
}

void FrameGather::KeepReady(Mesh& mesh) {
    // An empty mesh has nothing to send, and must not hold up the ones behind it.
    if (!toUpload_ && mesh.IndexCount() > 0 && !mesh.OnGpu()) toUpload_ = &mesh;
}

Drawables& Drawables::Of(World& world) {
    if (auto* existing = world.Module<Drawables>()) return *existing;
    return world.AddModule<Drawables>();
}

void Drawables::Add(Component& component, Drawable& drawable) {
    // Removing first keeps one entry per component; adding again moves it to the end.
    Remove(component);
    entries_.push_back({Ref<Component>(component), &drawable});
}

bool Drawables::IsUnder(const Object& object, const Object& root) {
    for (const Object* o = &object; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}

void Drawables::Remove(Component& component) {
    // Entries whose component is gone are swept out as well.
    std::erase_if(entries_, [&](const Entry& e) { return e.component.Get() == &component || !e.component; });
}

} // namespace hr
