#pragma once

// Geometry ready to draw: a MeshData kept beside its GPU copy. A mesh can be made and changed without a
// drawing context (the art kit builds them in tests and playtests); it uploads when first drawn and
// again after SetData. A mesh that is drawn unchanged for the rest of the run (a look of the cast) can
// let go of its shape once it is on the GPU, and make it again only if it is wanted once more.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/MeshData.h"

namespace hr {

// A run of a mesh's triangles in the order they were built, with the box around them. A big still mesh
// (a room, a lawn) is cut into such runs so that the parts of it out of view are not drawn.
struct MeshSection {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Bounds bounds; // in the mesh's own space
};

class Mesh {
public:
    explicit Mesh(MeshData data = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> Make(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }

    // The shape, made again by the function given to KeepOnGpuOnly if the mesh let go of it.
    MeshData Data() const;
    void SetData(MeshData data);
    const std::string& Name() const { return name_; }
    // In the mesh's own space.
    const Bounds& LocalBounds() const { return bounds_; }
    bool IsSkinned() const { return skinned_; }
    // How many of a vertex's four bone slots the skin reads: a skinned program blends no more bones
    // than these.
    int SkinSlots() const { return skinSlots_; }
    std::size_t TriangleCount() const { return indexCount_ / 3; }
    // The runs a big still mesh is cut into, in index order; none for a mesh that is drawn whole.
    const std::vector<MeshSection>& Sections() const { return sections_; }

    // Lets go of the shape each time it has been uploaded; `rebuild` makes the same shape again, for a
    // new drawing context or for Data(). Until the next SetData.
    void KeepOnGpuOnly(std::function<MeshData()> rebuild);
    // Whether the shape is held in memory beside the GPU copy.
    bool HoldsShape() const { return !data_.vertices.empty(); }

    // Binds the vertex array, uploading first when needed; false for an empty mesh. For the renderer.
    bool Bind();
    int IndexCount() const { return static_cast<int>(indexCount_); }
    // Whether the mesh holds its vertex array and two buffers in the drawing context now.
    bool OnGpu() const;

private:
    void Release();

    MeshData data_;
    std::function<MeshData()> rebuild_;
    std::string name_;
    std::size_t vertexCount_ = 0, indexCount_ = 0;
    Bounds bounds_;
    std::vector<MeshSection> sections_;
    bool skinned_ = false;
    int skinSlots_ = 0;
    bool dirty_ = true;
    unsigned vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace hr
