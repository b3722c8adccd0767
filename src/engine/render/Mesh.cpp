#include "engine/render/Mesh.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"
#include "engine/render/VertexLayout.h"

namespace hr {

namespace {
// A still mesh is cut into runs of this many triangles once it has several of them: small enough to
// drop most of a room that is out of view, large enough that the runs cost little to test.
constexpr std::size_t SectionTriangles = 256;
constexpr std::size_t SectionIndices = SectionTriangles * 3;

std::vector<MeshSection> CutIntoSections(const MeshData& data) {
    std::vector<MeshSection> sections;
    if (data.indices.size() < SectionIndices * 4) return sections;
    for (std::size_t first = 0; first < data.indices.size(); first += SectionIndices) {
        MeshSection& s = sections.emplace_back();
        s.firstIndex = static_cast<std::uint32_t>(first);
        s.indexCount = static_cast<std::uint32_t>(std::min(SectionIndices, data.indices.size() - first));
        s.bounds = Bounds::Empty();
        for (std::size_t i = first; i < first + s.indexCount; ++i) {
            std::uint32_t v = data.indices[i];
            if (v < data.vertices.size()) s.bounds.Encapsulate(data.vertices[v].position);
        }
    }
    return sections;
}

// The most vertices whose packing stays ready for the next upload: the streamed geometry (trails,
// particles, blob shadows) is packed every frame without allocating.
constexpr std::size_t PackedKept = 16384;
} // namespace

Mesh::Mesh(MeshData data) {
    SetData(std::move(data));
}

Mesh::~Mesh() {
    Release();
}

void Mesh::SetData(MeshData data) {
    data_ = std::move(data);
    rebuild_ = nullptr;
    name_ = data_.name;
    vertexCount_ = data_.vertices.size();
    indexCount_ = data_.indices.size();
    bounds_ = data_.vertices.empty() ? Bounds{} : data_.ComputeBounds();
    skinned_ = data_.IsSkinned();
    skinSlots_ = skinned_ ? std::max(hr::SkinSlots(data_.vertices), 1) : 0;
    sections_ = skinned_ ? std::vector<MeshSection>{} : CutIntoSections(data_);
    dirty_ = true;
}

MeshData Mesh::Data() const {
    if (!HoldsShape() && rebuild_ && vertexCount_ > 0) return rebuild_();
    return data_;
}

void Mesh::KeepOnGpuOnly(std::function<MeshData()> rebuild) {
    rebuild_ = std::move(rebuild);
    if (rebuild_ && OnGpu() && !dirty_) data_ = {};
}

void Mesh::Release() {
    if (generation_ != 0 && generation_ == GpuContext::Generation()) {
        glDeleteVertexArrays(1, &vao_);
        GLuint buffers[] = {vertexBuffer_, indexBuffer_};
        glDeleteBuffers(2, buffers);
        GpuContext::Held().vertexArrays -= 1;
        GpuContext::Held().buffers -= 2;
    }
    vao_ = vertexBuffer_ = indexBuffer_ = 0;
    generation_ = 0;
}

bool Mesh::OnGpu() const {
    return generation_ != 0 && generation_ == GpuContext::Generation();
}

bool Mesh::Bind() {
    if (indexCount_ == 0 || vertexCount_ == 0 || !GpuContext::Available()) return false;
    if (generation_ != GpuContext::Generation()) {
        generation_ = 0; // the names belonged to a context that is gone
        vao_ = vertexBuffer_ = indexBuffer_ = 0;
        dirty_ = true;
    }
    if (dirty_ && !HoldsShape()) {
        if (!rebuild_) return false;
        data_ = rebuild_();
        vertexCount_ = data_.vertices.size();
        indexCount_ = data_.indices.size();
        if (indexCount_ == 0 || vertexCount_ == 0) return false;
    }
    if (vao_ == 0) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        GpuContext::Held().vertexArrays += 1;
        GpuContext::Held().buffers += 2;
        generation_ = GpuContext::Generation();
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        DescribeVertexLayout();
    } else {
        glBindVertexArray(vao_);
    }
    if (dirty_) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        static thread_local std::vector<GpuVertex> packed;
        PackVertices(data_.vertices, packed);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(GpuVertex)), packed.data(),
                     GL_STATIC_DRAW);
        // Only the largest mesh's packing is kept for the next upload (the school's stays in the driver anyway).
        if (packed.capacity() > PackedKept) std::vector<GpuVertex>().swap(packed);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.indices.size() * sizeof(std::uint32_t)),
                     data_.indices.data(), GL_STATIC_DRAW);
        dirty_ = false;
        if (rebuild_) data_ = {};
    }
    return true;
}

} // namespace hr
