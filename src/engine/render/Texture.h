#pragma once

// A picture on the GPU. It uploads on first use and again whenever the picture's version changes (text
// and drawn pictures bump it), with colours premultiplied by alpha so edges blend cleanly. Textures are
// made and kept by the renderer's cache: anything that draws a Picture just hands over the picture.
// A texture does not keep its picture: the picture lives as long as what draws it, or the world's
// resources, hold it, and the texture goes with it.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Picture.h"

namespace hr {

class Texture {
public:
    explicit Texture(const std::shared_ptr<const Picture>& picture);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Binds to a texture unit, uploading first when the picture changed. False when there is nothing
    // to draw.
    bool Bind(int unit);
    // Whether this is the texture of that picture (and not of one gone before it at the same place).
    bool Shows(const std::shared_ptr<const Picture>& picture) const { return picture_.lock() == picture; }
    bool PictureGone() const { return picture_.expired(); }
    // Whether the texture holds its name in the drawing context now.
    bool OnGpu() const;
    bool clamp = false; // clamp at the edges instead of repeating

private:
    std::weak_ptr<const Picture> picture_;
    unsigned id_ = 0;
    std::uint64_t generation_ = 0;
    std::uint64_t uploadedVersion_ = 0;
    int uploadedWidth_ = 0, uploadedHeight_ = 0;
};

// One texture per picture, dropped when the picture is no longer held anywhere else.
class TextureCache {
public:
    // `clampEdges` is taken when the texture is first made: the interface's pictures stop at their edges,
    // the world's repeat.
    Texture& For(const std::shared_ptr<const Picture>& picture, bool clampEdges = false);
    // A 1 x 1 white picture, for untextured draws.
    Texture& White();
    // Forgets textures whose pictures are gone.
    void Trim();
    std::size_t Count() const { return textures_.size(); }
    // Whether that picture's texture is on the GPU now.
    bool OnGpu(const std::shared_ptr<const Picture>& picture) const;

private:
    std::unordered_map<const Picture*, std::unique_ptr<Texture>> textures_;
    std::shared_ptr<const Picture> whitePicture_;
    std::unique_ptr<Texture> white_;
};

} // namespace hr
