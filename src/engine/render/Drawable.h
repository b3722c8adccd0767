#pragma once

// What every drawing component shares: it puts its items into the frame being gathered, and the world
// keeps a list of the ones that are live so the renderer need not walk the tree. Drawing components
// join the list when enabled and leave it when disabled.

#include <vector>

#include "engine/render/FrameDrawer.h"
#include "engine/scene/World.h"

namespace hr {

class Material;
class Mesh;

// A soft shadow disc to lay on the ground this frame.
struct BlobSpot {
    Vec3 position{0}; // on the ground
    float radius = 0.4f;
    float opacity = 0.35f;
};

// The frame's items as the drawing components hand them over. Items outside the view are dropped here.
class FrameGather {
public:
    explicit FrameGather(const CameraView& view, bool keepOutOfView = false)
        : view_(view), keepOutOfView_(keepOutOfView) {}

    const CameraView& View() const { return view_; }
    // Whether items out of view are kept too (a frame that readies everything for the GPU).
    bool KeepsOutOfView() const { return keepOutOfView_; }
    // False (and nothing added) when `worldBounds` is out of sight.
    bool Add(Mesh& mesh, Material& material, const Mat4& model, const Bounds& worldBounds,
             const std::vector<Vec4>* skin = nullptr, float characterRim = 0);
    void AddBlob(const BlobSpot& blob) { blobs_.push_back(blob); }
    // A mesh out of view this frame that is not on the GPU yet. The renderer sends one such a frame, so
    // that the frame something comes into view (a child walking past the door) does not pay for it.
    void KeepReady(Mesh& mesh);
    Mesh* NextToUpload() const { return toUpload_; }

    std::vector<DrawItem>& Items() { return items_; }
    const std::vector<BlobSpot>& Blobs() const { return blobs_; }
    int Culled() const { return culled_; }

private:
    const CameraView& view_;
    bool keepOutOfView_ = false;
    std::vector<DrawItem> items_;
    std::vector<BlobSpot> blobs_;
    Mesh* toUpload_ = nullptr;
    int culled_ = 0;
};

class Drawable {
public:
    virtual ~Drawable() = default;
    // Adds this frame's items. Called once a frame while live, after the frame's logic has run.
    virtual void Gather(FrameGather& frame) = 0;
};

// The live drawables of one world, in the order they were shown.
class Drawables : public WorldModule {
public:
    // The world's list, made on first use.
    static Drawables& Of(World& world);
    void Add(Component& component, Drawable& drawable);
    void Remove(Component& component);
    // Calls `visit` for every live drawable; ones whose component is gone are dropped.
    template <typename F>
    void ForEach(F&& visit) {
        std::erase_if(entries_, [](const Entry& e) { return !e.component; });
        for (Entry& e : entries_) visit(*e.drawable);
    }
    // The same for the drawables on `root` and below it.
    template <typename F>
    void ForEachUnder(const Object& root, F&& visit) {
        std::erase_if(entries_, [](const Entry& e) { return !e.component; });
        for (Entry& e : entries_)
            if (IsUnder(e.component->object(), root)) visit(*e.drawable);
    }
    std::size_t Count() const { return entries_.size(); }

private:
    static bool IsUnder(const Object& object, const Object& root);
    struct Entry {
        Ref<Component> component;
        Drawable* drawable;
    };
    std::vector<Entry> entries_;
};

} // namespace hr
