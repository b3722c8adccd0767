#include "engine/render/Texture.h"

#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"

namespace hr {

Texture::Texture(const std::shared_ptr<const Picture>& picture) : picture_(picture) {}

Texture::~Texture() {
    if (id_ != 0 && generation_ == GpuContext::Generation()) {
        glDeleteTextures(1, &id_);
        --GpuContext::Held().textures;
    }
}

bool Texture::Bind(int unit) {
    const std::shared_ptr<const Picture> picture = picture_.lock();
    if (!picture || picture->Empty() || !GpuContext::Available()) return false;
    if (generation_ != GpuContext::Generation()) {
        id_ = 0;
        uploadedVersion_ = 0;
    }
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (id_ == 0) {
        glGenTextures(1, &id_);
        ++GpuContext::Held().textures;
        generation_ = GpuContext::Generation();
        uploadedVersion_ = 0;
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    if (uploadedVersion_ != picture->version) {
        const Picture& p = *picture;
        std::vector<std::uint8_t> premultiplied(p.pixels.size());
        for (std::size_t i = 0; i + 3 < p.pixels.size(); i += 4) {
            unsigned a = p.pixels[i + 3];
            for (int c = 0; c < 3; ++c)
                premultiplied[i + c] = static_cast<std::uint8_t>((p.pixels[i + c] * a + 127) / 255);
            premultiplied[i + 3] = static_cast<std::uint8_t>(a);
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (p.width == uploadedWidth_ && p.height == uploadedHeight_ && uploadedVersion_ != 0)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, p.width, p.height, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
        else
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, p.width, p.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         premultiplied.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        GLint wrap = clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        uploadedVersion_ = p.version;
        uploadedWidth_ = p.width;
        uploadedHeight_ = p.height;
    }
    return true;
}

Texture& TextureCache::For(const std::shared_ptr<const Picture>& picture, bool clampEdges) {
    if (!picture) return White();
    auto& slot = textures_[picture.get()];
    if (!slot || !slot->Shows(picture)) {
        slot = std::make_unique<Texture>(picture);
        slot->clamp = clampEdges;
    }
    return *slot;
}

Texture& TextureCache::White() {
    if (!white_) {
        whitePicture_ = std::make_shared<Picture>(1, 1, Color{1, 1, 1, 1});
        white_ = std::make_unique<Texture>(whitePicture_);
    }
    return *white_;
}

void TextureCache::Trim() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->PictureGone(); });
}

} // namespace hr
