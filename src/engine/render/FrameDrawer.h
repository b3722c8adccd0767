#pragma once

// Draws one frame from prepared items: the 3D items sorted by queue and distance, the sky behind them,
// then the interface's batches. It knows nothing of the scene; the Renderer gathers the items. Internal
// to the renderer, and the seam its tests draw through.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/InterfacePlan.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/View.h"

namespace hr {

class Material;
class Mesh;
class Shader;
class ShaderProgram;

struct DrawItem {
    Mesh* mesh = nullptr;
    Material* material = nullptr;
    Mat4 model{1.0f};
    // Skinned: three rows per bone of its skin matrix, which already places the vertex in the world.
    const std::vector<Vec4>* skin = nullptr;
    float characterRim = 0;  // below 0: the light's rim for characters
    float distance = 0;      // from the camera, for sorting
    std::uint32_t order = 0; // ties keep gathering order
    // Another build of the same thing (a figure's coarse and full meshes), sent to the drawing context
    // with this one, so that switching between them never uploads in the middle of a view.
    Mesh* companion = nullptr;
    // Small on the screen: a material of the kit's lit shader is lit at the mesh's corners instead of at
    // every pixel, which a figure a few dozen pixels tall cannot show apart.
    bool litAtCorners = false;
    // The part of the mesh's indices drawn; a count of zero draws them all.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct FrameSetup {
    CameraView camera;
    SkyStyle sky;
    Lighting lighting;
    float time = 0;
    Color letterbox = Color::Hex(0x1E2046);
    // Without the sky the picture is cleared to `background` (which may be see-through).
    bool drawSky = true;
    Color background{0, 0, 0, 0};
};

struct FrameStats {
    int drawCalls = 0;
    std::size_t triangles = 0;
    int items = 0;
};

class FrameDrawer {
public:
    FrameDrawer();
    ~FrameDrawer();
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;

    // Draws into the framebuffer bound now, with the 9:16 picture at `fit` inside it. Sorts `items`.
    void Draw(const FrameSetup& setup, std::vector<DrawItem>& items, const UiDrawList* ui, const ScreenFit& fit);
    const FrameStats& Stats() const { return stats_; }
    // Off: every interface quad samples its picture, none is drawn as plain colour. The same picture,
    // more slowly; for comparing the two.
    void SetPlainInterface(bool on) { plainInterface_ = on; }
    const TextureCache& Textures() const { return textures_; }
    // Uploads the picture's texture now, as the interface (`interface`) or the world draws it.
    void Upload(const std::shared_ptr<const Picture>& picture, bool interface);
    // Uploads the mesh now, if the GPU does not hold it yet.
    void Upload(Mesh& mesh);

private:
    bool Prepare();
    static Shader* ShaderFor(const DrawItem& item);
    void DrawItemNow(const DrawItem& item, const FrameSetup& setup);
    void DrawSky(const FrameSetup& setup);
    void DrawInterface(const UiDrawList& ui, const FrameSetup& setup, bool worldSpace);
    void UploadInterface(const UiDrawList& ui);
    void SetFrameValues(ShaderProgram& program, const FrameSetup& setup);

    std::unique_ptr<ShaderProgram> sky_, interface_, plainProgram_, maskInterface_;
    InterfacePlan plan_;
    bool plainInterface_ = true;
    float pixelsPerUnit_ = 1.0f; // the surface's pixels to an interface unit, this frame
    unsigned skyVao_ = 0, uiVao_ = 0, uiVertices_ = 0, uiIndices_ = 0;
    std::uint64_t generation_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t uiUploadedFrame_ = 0;
    FrameStats stats_;
    TextureCache textures_;
};

} // namespace hr
