#pragma once

// Draws the world as the live shot sees it, then the interface over it. Each frame it gathers what is
// shown (meshes, characters, sprites, effects, blob shadows), drops what is out of view, draws opaque
// things front to back and see-through things back to front in their queues, the sky behind them all,
// then the interface's world-space canvases and its screen. The picture is always 9:16; a window of
// another shape gets bars.
//
// The application adds it once and draws each frame after the world's frame:
//
//     auto& renderer = world.AddModule<Renderer>(world);
//     UiModule& ui = *world.Module<UiModule>();
//     renderer.ShowInterface([&ui]() -> const UiDrawList& { return ui.Painted(); });
//     ...
//     world.Tick();
//     renderer.Draw(window.DrawableSize().width, window.DrawableSize().height);
//     window.Swap();

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/FrameDrawer.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/View.h"
#include "engine/scene/World.h"

namespace hr {

class Camera;
class FrameGather;
class Material;

class Renderer : public WorldModule {
public:
    explicit Renderer(World& world);
    ~Renderer() override;

    Lighting lighting;
    Color letterbox = Color::Hex(0x1E2046);
    // The sky when no camera is live.
    SkyStyle sky;

    // The interface drawn over the world each frame, asked for as the frame is drawn: the world's
    // UiModule paints its list then, so that a frame that is not drawn is not painted either. Both are
    // the world's modules and live as long as each other. Empty draws none.
    void ShowInterface(std::function<const UiDrawList&()> painted) { interface_ = std::move(painted); }

    // Draws a frame into the window (or whatever framebuffer is bound) of this size in pixels.
    void Draw(int surfaceWidth, int surfaceHeight);
    // The same with the 9:16 picture placed by the caller (the window's fit of its drawable pixels).
    void Draw(const ScreenFit& fit);
    // The same with nothing left out for being out of view, so that everything shown is on the GPU: a
    // count of the GPU's objects then tells what the world holds, not what happened to be in view.
    void DrawEverything(int surfaceWidth, int surfaceHeight);
    // Draws a frame into a picture of its own, multisampled; for screenshots and tests. Needs a drawing
    // context (an empty picture without one).
    Picture Capture(int width = 1080, int height = 1920, int samples = 4);
    // Draws only `subject` and what is below it, seen from `pose`, on a see-through background: a
    // child's portrait from the child's own model, say.
    Picture CapturePortrait(const Object& subject, const ViewPose& pose, int width, int height, int samples = 4);

    // What the live camera sees this frame, at the reference screen's shape.
    CameraView LiveView() const;
    Vec3 WorldToScreen(Vec3 world) const { return LiveView().WorldToScreen(world); }
    Ray ScreenToRay(Vec2 referencePixel) const { return LiveView().ScreenToRay(referencePixel); }
    Vec3 ScreenToWorld(Vec2 referencePixel, float distance) const {
        return LiveView().ScreenToWorld(referencePixel, distance);
    }

    // The pictures' textures, made as they are first drawn.
    const TextureCache& Textures() const { return drawer_.Textures(); }
    // Sends a picture to the GPU with the next frame drawn, ahead of whatever first shows it, which
    // then does not wait for the upload. `interface` as the interface draws it (stopping at its edges).
    // The picture is not kept: one let go before then is not sent.
    void Prepare(const std::shared_ptr<const Picture>& picture, bool interface = false);

    const FrameStats& LastFrame() const { return stats_; }
    int LastCulled() const { return culled_; }

private:
    void DrawFrame(const ScreenFit& fit, bool everything = false);
    void AddBlobs(FrameGather& gather);

    World& world_;
    FrameDrawer drawer_;
    std::function<const UiDrawList&()> interface_;
    Mesh blobs_;
    std::shared_ptr<Material> blobMaterial_;
    FrameStats stats_;
    int culled_ = 0;
    std::vector<std::pair<std::weak_ptr<const Picture>, bool>> prepared_;
};

} // namespace hr
