#include "engine/render/Mesh.h"

#include <cstddef>

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"
#include "engine/render/VertexLayout.h"

namespace hr {

Mesh::Mesh(MeshData data) {
    SetData(std::move(data));
}

Mesh::~Mesh() {
    Release();
}

void Mesh::SetData(MeshData data) {
    data_ = std::move(data);
    bounds_ = data_.vertices.empty() ? Bounds{} : data_.ComputeBounds();
    skinned_ = data_.IsSkinned();
    dirty_ = true;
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
    if (data_.indices.empty() || data_.vertices.empty() || !GpuContext::Available()) return false;
    if (generation_ != GpuContext::Generation()) {
        generation_ = 0; // the names belonged to a context that is gone
        vao_ = vertexBuffer_ = indexBuffer_ = 0;
        dirty_ = true;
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
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.vertices.size() * sizeof(Vertex)),
                     data_.vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.indices.size() * sizeof(std::uint32_t)),
                     data_.indices.data(), GL_STATIC_DRAW);
        dirty_ = false;
    }
    return true;
}

} // namespace hr
