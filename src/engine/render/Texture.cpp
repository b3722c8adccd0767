#include "engine/render/Texture.h"

#include <algorithm>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"

namespace hr {

namespace {

// The most a picture's upload holds beside the picture itself.
constexpr std::size_t UploadBandBytes = std::size_t{256} * 1024;

// The next smaller level of a premultiplied picture, `rows` rows of it from row `top` (an even row):
// each texel the mean of the two by two it covers, the last row or column repeated where the
// level above has only one.
void Halve(const std::uint8_t* from, int width, int height, int top, int rows, std::vector<std::uint8_t>& to) {
    const int halfWidth = std::max(1, width / 2), halfHeight = std::max(1, height / 2);
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = top / 2; y < halfHeight && 2 * y < top + rows; ++y) {
        const std::uint8_t* upper = from + static_cast<std::size_t>(2 * y - top) * rowBytes;
        const std::uint8_t* lower = 2 * y + 1 < std::min(height, top + rows) ? upper + rowBytes : upper;
        std::uint8_t* out = to.data() + static_cast<std::size_t>(y) * halfWidth * 4;
        for (int x = 0; x < halfWidth; ++x) {
            const int left = 2 * x * 4, right = std::min(2 * x + 1, width - 1) * 4;
            for (int c = 0; c < 4; ++c)
                out[x * 4 + c] = static_cast<std::uint8_t>(
                    (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4);
        }
    }
}

} // namespace

Texture::Texture(const std::shared_ptr<const Picture>& picture) : picture_(picture) {}

Texture::~Texture() {
    if (id_ != 0 && generation_ == GpuContext::Generation()) {
        glDeleteTextures(1, &id_);
        --GpuContext::Held().textures;
    }
}

bool Texture::OnGpu() const {
    return id_ != 0 && generation_ == GpuContext::Generation();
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
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (p.width != uploadedWidth_ || p.height != uploadedHeight_ || uploadedVersion_ == 0)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, p.width, p.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Premultiplied a band of rows at a time: a whole copy of a large picture (the glyph atlas)
        // would briefly double its memory at every upload.
        // The smaller levels are made here, not by the driver: a software driver draws them with shaders
        // it compiles for each new kind of picture, a stall of tens of milliseconds the first time.
        const std::size_t rowBytes = static_cast<std::size_t>(p.width) * 4;
        const int bandRows = std::max(2, static_cast<int>(UploadBandBytes / rowBytes) & ~1);
        // Made for this upload alone: kept between uploads, the scratch of the largest picture ever sent
        // would stay for the rest of the run.
        std::vector<std::uint8_t> band, level, smaller;
        level.resize(static_cast<std::size_t>(std::max(1, p.width / 2)) * std::max(1, p.height / 2) * 4);
        for (int top = 0; top < p.height; top += bandRows) {
            const int rows = std::min(bandRows, p.height - top);
            const std::uint8_t* from = p.pixels.data() + static_cast<std::size_t>(top) * rowBytes;
            band.resize(static_cast<std::size_t>(rows) * rowBytes);
            for (std::size_t i = 0; i + 3 < band.size(); i += 4) {
                unsigned a = from[i + 3];
                for (int c = 0; c < 3; ++c) band[i + c] = static_cast<std::uint8_t>((from[i + c] * a + 127) / 255);
                band[i + 3] = static_cast<std::uint8_t>(a);
            }
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, p.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
            Halve(band.data(), p.width, p.height, top, rows, level);
        }
        int width = std::max(1, p.width / 2), height = std::max(1, p.height / 2);
        for (int mip = 1; p.width > 1 || p.height > 1; ++mip) {
            glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
            if (width == 1 && height == 1) break;
            smaller.resize(static_cast<std::size_t>(std::max(1, width / 2)) * std::max(1, height / 2) * 4);
            Halve(level.data(), width, height, 0, height, smaller);
            std::swap(level, smaller);
            width = std::max(1, width / 2);
            height = std::max(1, height / 2);
        }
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

bool TextureCache::OnGpu(const std::shared_ptr<const Picture>& picture) const {
    auto it = picture ? textures_.find(picture.get()) : textures_.end();
    return it != textures_.end() && it->second->Shows(picture) && it->second->OnGpu();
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
