#pragma once

// Geometry ready to draw: a MeshData kept beside its GPU copy. A mesh can be made and changed without a
// drawing context (the art kit builds them in tests and playtests); it uploads when first drawn and
// again after SetData.

#include <memory>

#include "engine/render/MeshData.h"

namespace hr {

class Mesh {
public:
    explicit Mesh(MeshData data = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> Make(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }

    const MeshData& Data() const { return data_; }
    void SetData(MeshData data);
    const std::string& Name() const { return data_.name; }
    // In the mesh's own space.
    const Bounds& LocalBounds() const { return bounds_; }
    bool IsSkinned() const { return skinned_; }
    std::size_t TriangleCount() const { return data_.TriangleCount(); }

    // Binds the vertex array, uploading first when needed; false for an empty mesh. For the renderer.
    bool Bind();
    int IndexCount() const { return static_cast<int>(data_.indices.size()); }
    // Whether the mesh holds its vertex array and two buffers in the drawing context now.
    bool OnGpu() const;

private:
    void Release();

    MeshData data_;
    Bounds bounds_;
    bool skinned_ = false;
    bool dirty_ = true;
    unsigned vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace hr
