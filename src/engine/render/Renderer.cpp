/*
 * Gathers what the world shows into a list and hands it to the frame drawer with a camera,
 * lighting and a screen fit. The Draw overloads, DrawEverything and Capture share DrawFrame, while
 * CapturePortrait sets up its own pass over one object's subtree. Both routes gather drawables
 * first and add the blob shadows last, as one mesh, because the gathering is what collects the
 * spots.
 */
#include "engine/render/Renderer.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Material.h"
#include "engine/render/Pictures.h"
#include "engine/render/Shot.h"

namespace hr {

namespace {

// Blob shadows draw after everything solid and before anything see-through.
constexpr int BlobQueue = 2500;
// Raised off the floor so the disc never fights it for depth.
constexpr float BlobLift = 0.015f;

// Builds one flat square per spot, its half side equal to the radius, so that the disc picture's
// rim meets the edges. The blobs share one mesh, and the opacity travels in the vertex colour
// because they also share one material.
MeshData BlobGeometry(const std::vector<BlobSpot>& blobs, Color tint) {
    MeshData mesh;
    for (const BlobSpot& b : blobs) {
        auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        const Vec3 corners[4] = {{-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            Vertex v;
            v.position = b.position + corners[i] * b.radius + Vec3(0, BlobLift, 0);
            v.color = tint.WithAlpha(b.opacity);
            v.uv = uvs[i];
            mesh.vertices.push_back(v);
        }
        // The indices count from this blob's first vertex: the second blob starts at 4 and adds 4,
        // 5, 6, 4, 6, 7. Both triangles wind counter-clockwise seen from above.
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
    }
    return mesh;
}

} // namespace

Renderer::Renderer(World& world) : world_(world) {
    // Made now rather than when the first drawable or shot appears, which may be while modules run.
    Drawables::Of(world);
    ShotDirector::Of(world);
    blobMaterial_ = Material::Unlit();
    blobMaterial_->name = "BlobShadow";
    blobMaterial_->texture = Pictures::ShadowDisc();
    blobMaterial_->blend = BlendMode::Alpha;
    blobMaterial_->renderQueue = BlobQueue;
}

Renderer::~Renderer() = default;

// Without a main camera the view comes from a default pose, so callers still get one. The
// director's current pose goes before the camera's own.
CameraView Renderer::LiveView() const {
    Camera* camera = Camera::Main(world_);
    if (!camera) return CameraView::From(ViewPose{});
    auto* director = world_.Module<ShotDirector>();
    return CameraView::From(director ? director->CurrentPose(*camera) : camera->Pose());
}

void Renderer::Draw(int surfaceWidth, int surfaceHeight) {
    if (!GpuContext::Available() || surfaceWidth <= 0 || surfaceHeight <= 0) return;
    DrawFrame(ScreenFit::For(surfaceWidth, surfaceHeight));
}

void Renderer::Draw(const ScreenFit& fit) {
    if (!GpuContext::Available() || fit.width <= 0 || fit.height <= 0) return;
    DrawFrame(fit);
}

void Renderer::DrawEverything(int surfaceWidth, int surfaceHeight) {
    if (!GpuContext::Available() || surfaceWidth <= 0 || surfaceHeight <= 0) return;
    DrawFrame(ScreenFit::For(surfaceWidth, surfaceHeight), true);
}

// Runs a full DrawFrame, so it also sends the prepared pictures and replaces the stats and the
// culled count that LastFrame and LastCulled report.
Picture Renderer::Capture(int width, int height, int samples) {
    if (!GpuContext::Available()) return {};
    OffscreenTarget target(width, height, samples);
    if (!target.Ready()) return {};
    target.Bind();
    DrawFrame(ScreenFit::For(width, height));
    return target.Read();
}

void Renderer::Prepare(const std::shared_ptr<const Picture>& picture, bool interface) {
    if (picture) prepared_.emplace_back(picture, interface);
}

void Renderer::DrawFrame(const ScreenFit& fit, bool everything) {
    // The list is emptied as it is taken, so each request is tried once. Locking the weak pointer
    // keeps the picture alive during its upload and skips one that is already gone.
    for (const auto& [picture, interface] : std::exchange(prepared_, {}))
        if (auto held = picture.lock()) drawer_.Upload(held, interface);
    // Must come before the camera is looked up and LiveView is read, so that both see the shot as
    // applied for this frame.
    if (auto* director = world_.Module<ShotDirector>()) director->Apply();
    Camera* camera = Camera::Main(world_);

    FrameSetup setup;
    setup.camera = LiveView();
    setup.sky = camera ? camera->sky : sky;
    setup.lighting = lighting;
    setup.time = static_cast<float>(world_.Time().realtime);
    setup.letterbox = letterbox;

    FrameGather gather(setup.camera, everything);
    if (auto* drawables = world_.Module<Drawables>()) drawables->ForEach([&](Drawable& d) { d.Gather(gather); });
    AddBlobs(gather);
    culled_ = gather.Culled();
    // At most one such mesh is uploaded per frame, which spreads the cost over several frames.
    if (Mesh* unseen = gather.NextToUpload()) drawer_.Upload(*unseen);
    // The interface is asked for its list here, after the world has been gathered; with no
    // callback set, the drawer gets null.
    drawer_.Draw(setup, gather.Items(), interface_ ? &interface_() : nullptr, fit);
    stats_ = drawer_.Stats();
}

void Renderer::AddBlobs(FrameGather& gather) {
    // With no spots the mesh keeps its old contents, which does no harm because it is not added to
    // this frame.
    if (gather.Blobs().empty()) return;
    blobs_.SetData(BlobGeometry(gather.Blobs(), lighting.shadow));
    gather.Add(blobs_, *blobMaterial_, Mat4(1.0f), blobs_.LocalBounds());
}

// Leaves the director, the prepared pictures, the stats and the culled count alone, so a portrait
// taken between frames does not disturb them.
Picture Renderer::CapturePortrait(const Object& subject, const ViewPose& pose, int width, int height, int samples) {
    if (!GpuContext::Available() || width <= 0 || height <= 0) return {};
    OffscreenTarget target(width, height, samples);
    if (!target.Ready()) return {};
    FrameSetup setup;
    // The view takes the portrait's own aspect: 300 by 400 gives 0.75.
    setup.camera = CameraView::From(pose, static_cast<float>(width) / static_cast<float>(height));
    setup.lighting = lighting;
    setup.time = static_cast<float>(world_.Time().realtime);
    setup.drawSky = false;
    FrameGather gather(setup.camera);
    if (auto* drawables = world_.Module<Drawables>())
        drawables->ForEachUnder(subject, [&](Drawable& d) { d.Gather(gather); });
    AddBlobs(gather);
    target.Bind();
    // The picture covers the whole target, so no part is left over for bars.
    ScreenFit whole;
    whole.width = whole.surfaceWidth = width;
    whole.height = whole.surfaceHeight = height;
    drawer_.Draw(setup, gather.Items(), nullptr, whole);
    return target.Read(true);
}

} // namespace hr
