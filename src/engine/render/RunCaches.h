#pragma once

// What the run-wide caches keep on the GPU. A cache that keeps meshes or pictures for the rest of the
// run (a model per child, a picture per flag, a page of glyphs) notes each one as it makes it. A look,
// a flag or a new word may be met for the first time at any point of a run; a count of what the world
// holds can then set the caches' share of the drawing context's objects apart from what should come
// and go. Noting keeps nothing alive.
//
//     auto mesh = Mesh::Make(model.mesh);
//     RunCaches::NoteMesh(mesh);
//     GpuContext::Resources kept = RunCaches::OnGpu(renderer.Textures());

#include <memory>

#include "engine/render/GpuContext.h"

namespace hr {

class Mesh;
class TextureCache;
struct Picture;

namespace RunCaches {
void NoteMesh(const std::shared_ptr<Mesh>& mesh);
void NotePicture(const std::shared_ptr<const Picture>& picture);
// The noted meshes' vertex arrays and buffers and the noted pictures' textures that are on the GPU now,
// counted as GpuContext::Held() counts them.
GpuContext::Resources OnGpu(const TextureCache& textures);
} // namespace RunCaches

} // namespace hr
