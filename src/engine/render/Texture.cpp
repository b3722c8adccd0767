#include "engine/render/Texture.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"

namespace hr {

namespace {

// The most a picture's upload holds beside the picture itself.
constexpr std::size_t UploadBandBytes = std::size_t{256} * 1024;

// The next smaller level of a premultiplied picture of `channels` bytes a pixel, `rows` rows of it from
// row `top` (an even row): each texel the mean of the two by two it covers, the last row or column
// repeated where the level above has only one.
void Halve(const std::uint8_t* from, int width, int height, int top, int rows, int channels,
           std::vector<std::uint8_t>& to) {
    const int halfWidth = std::max(1, width / 2), halfHeight = std::max(1, height / 2);
    const auto rowBytes = static_cast<std::size_t>(width) * channels;
    for (int y = top / 2; y < halfHeight && 2 * y < top + rows; ++y) {
        const std::uint8_t* upper = from + static_cast<std::size_t>(2 * y - top) * rowBytes;
        const std::uint8_t* lower = 2 * y + 1 < std::min(height, top + rows) ? upper + rowBytes : upper;
        std::uint8_t* out = to.data() + static_cast<std::size_t>(y) * halfWidth * channels;
        for (int x = 0; x < halfWidth; ++x) {
            const int left = 2 * x * channels, right = std::min(2 * x + 1, width - 1) * channels;
            for (int c = 0; c < channels; ++c)
                out[x * channels + c] = static_cast<std::uint8_t>(
                    (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4);
        }
    }
}

// Premultiplies `rows` rows of `width` pixels starting at `from` (rows `stride` bytes apart) into `to`.
// Coverage is white premultiplied already, and is copied as it is.
void Premultiply(const std::uint8_t* from, int width, int rows, std::size_t stride, int channels,
                 std::vector<std::uint8_t>& to) {
    const auto rowBytes = static_cast<std::size_t>(width) * channels;
    to.resize(static_cast<std::size_t>(rows) * rowBytes);
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* in = from + static_cast<std::size_t>(y) * stride;
        std::uint8_t* out = to.data() + static_cast<std::size_t>(y) * rowBytes;
        if (channels == 1) {
            std::copy(in, in + rowBytes, out);
            continue;
        }
        for (std::size_t i = 0; i < rowBytes; i += 4) {
            unsigned a = in[i + 3];
            for (int c = 0; c < 3; ++c) out[i + c] = static_cast<std::uint8_t>((in[i + c] * a + 127) / 255);
            out[i + 3] = static_cast<std::uint8_t>(a);
        }
    }
}

// How the picture's pixels are held on the GPU and handed over.
struct PixelLayout {
    GLint inside = GL_RGBA8;
    GLenum given = GL_RGBA;
    int channels = 4;
};

PixelLayout LayoutOf(const Picture& p) {
    if (p.format == PixelFormat::Coverage) return {GL_R8, GL_RED, 1};
    return {};
}

// The levels made below the picture's own: all of them down to one pixel, or as many as it keeps.
int SmallerLevels(const Picture& p) {
    int levels = 0;
    for (int w = p.width, h = p.height; w > 1 || h > 1; w = std::max(1, w / 2), h = std::max(1, h / 2)) ++levels;
    return p.smallerLevels < 0 ? levels : std::min(levels, p.smallerLevels);
}

// The whole picture: its own level a band of rows at a time (a whole premultiplied copy of a large
// picture, the glyph atlas, would briefly double its memory), then the smaller levels from it. The
// smaller levels are made here, not by the driver: a software driver draws them with shaders it
// compiles for each new kind of picture, a stall of tens of milliseconds the first time.
void SendWhole(const Picture& p, bool allocate) {
    const PixelLayout layout = LayoutOf(p);
    const int channels = layout.channels;
    if (allocate) {
        glTexImage2D(GL_TEXTURE_2D, 0, layout.inside, p.width, p.height, 0, layout.given, GL_UNSIGNED_BYTE, nullptr);
        // Coverage samples as white of that alpha, premultiplied: the same four values from its one.
        if (channels == 1)
            for (GLenum swizzle :
                 {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, swizzle, GL_RED);
    }
    const std::size_t rowBytes = static_cast<std::size_t>(p.width) * channels;
    const int bandRows = std::max(2, static_cast<int>(UploadBandBytes / rowBytes) & ~1);
    const int levels = SmallerLevels(p);
    // Made for this upload alone: kept between uploads, the scratch of the largest picture ever sent
    // would stay for the rest of the run.
    std::vector<std::uint8_t> band, level, smaller;
    level.resize(static_cast<std::size_t>(std::max(1, p.width / 2)) * std::max(1, p.height / 2) * channels);
    for (int top = 0; top < p.height; top += bandRows) {
        const int rows = std::min(bandRows, p.height - top);
        Premultiply(p.pixels.data() + static_cast<std::size_t>(top) * rowBytes, p.width, rows, rowBytes, channels,
                    band);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, p.width, rows, layout.given, GL_UNSIGNED_BYTE, band.data());
        if (levels > 0) Halve(band.data(), p.width, p.height, top, rows, channels, level);
    }
    int width = std::max(1, p.width / 2), height = std::max(1, p.height / 2);
    for (int mip = 1; mip <= levels; ++mip) {
        glTexImage2D(GL_TEXTURE_2D, mip, layout.inside, width, height, 0, layout.given, GL_UNSIGNED_BYTE, level.data());
        if (mip == levels) break;
        smaller.resize(static_cast<std::size_t>(std::max(1, width / 2)) * std::max(1, height / 2) * channels);
        Halve(level.data(), width, height, 0, height, channels, smaller);
        std::swap(level, smaller);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
    if (p.smallerLevels >= 0) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
}

// What of the picture to send again after version `since`: its changed part grown to whole blocks
// of the smallest level kept, so that each level's texels there come out as a whole upload makes
// them. None when all of it must go (the change is not known, or the picture keeps every level).
std::optional<PixelRect> PartToSend(const Picture& p, std::uint64_t since) {
    std::optional<PixelRect> changed = p.ChangedSince(since);
    if (!changed || p.smallerLevels < 0) return std::nullopt;
    if (changed->Empty()) return changed;
    const int block = 1 << SmallerLevels(p);
    if (p.width % block != 0 || p.height % block != 0) return std::nullopt;
    const int left = std::clamp(changed->x, 0, p.width) / block * block;
    const int top = std::clamp(changed->y, 0, p.height) / block * block;
    const int right = (std::clamp(changed->x + changed->width, 0, p.width) + block - 1) / block * block;
    const int bottom = (std::clamp(changed->y + changed->height, 0, p.height) + block - 1) / block * block;
    PixelRect part{left, top, right - left, bottom - top};
    // Past half of it, one whole upload costs about as much.
    if (2 * static_cast<long>(part.width) * part.height > static_cast<long>(p.width) * p.height) return std::nullopt;
    return part;
}

// That part of each level kept.
void SendPart(const Picture& p, const PixelRect& part) {
    if (part.Empty()) return;
    const PixelLayout layout = LayoutOf(p);
    const int channels = layout.channels;
    const std::size_t rowBytes = static_cast<std::size_t>(p.width) * channels;
    std::vector<std::uint8_t> level, smaller;
    Premultiply(p.pixels.data() + static_cast<std::size_t>(part.y) * rowBytes +
                    static_cast<std::size_t>(part.x) * channels,
                part.width, part.height, rowBytes, channels, level);
    int width = part.width, height = part.height;
    const int levels = SmallerLevels(p);
    for (int mip = 0;; ++mip) {
        glTexSubImage2D(GL_TEXTURE_2D, mip, part.x >> mip, part.y >> mip, width, height, layout.given, GL_UNSIGNED_BYTE,
                        level.data());
        if (mip == levels) break;
        smaller.resize(static_cast<std::size_t>(width / 2) * (height / 2) * channels);
        Halve(level.data(), width, height, 0, height, channels, smaller);
        std::swap(level, smaller);
        width /= 2;
        height /= 2;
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
        const bool sameSize = uploadedVersion_ != 0 && p.width == uploadedWidth_ && p.height == uploadedHeight_;
        const std::optional<PixelRect> part = sameSize ? PartToSend(p, uploadedVersion_) : std::nullopt;
        if (part) {
            SendPart(p, *part);
        } else {
            SendWhole(p, !sameSize);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            const GLint wrap = clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        }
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
