#include "scenes/world/FollowCamera.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Shot.h"
#include "engine/render/View.h"

namespace hr {

namespace {

// The steps tried between the resting pitch and the highest when something is in the way.
constexpr int PitchSteps = 12;
// Hits this close to the camera end of the line still count: the camera itself must not sit in a wall.
constexpr float CameraMargin = 0.2f;
// The head, above the point looked at: it must show too.
constexpr float HeadAbove = 0.65f;

// Only still scenery blocks the view, and of triggers only those that hide as walls do; children and
// balls walking past do not move the camera.
constexpr CastFilter Scenery{
    .includeTriggers = true, .stillOnly = true, .triggerLayers = MaskOf(FollowCamera::SightLayer)};
// Near the lens only crowns count: a wall's top below a corner is the school seen from above.
constexpr CastFilter Crowns{.layers = MaskOf(FollowCamera::SightLayer),
                            .includeTriggers = true,
                            .stillOnly = true,
                            .triggerLayers = MaskOf(FollowCamera::SightLayer)};
// The frame's four corners and the middles of its sides, in reference-screen pixels.
constexpr Vec2 FrameEdges[] = {{0, 0},
                               {ReferenceWidth, 0},
                               {0, ReferenceHeight},
                               {ReferenceWidth, ReferenceHeight},
                               {0, ReferenceHeight * 0.5f},
                               {ReferenceWidth, ReferenceHeight * 0.5f},
                               {ReferenceWidth * 0.5f, 0},
                               {ReferenceWidth * 0.5f, ReferenceHeight}};
// The width of the lines along the frame's edges.
constexpr float EdgeClearance = 0.1f;

} // namespace

void FollowCamera::OnEnabled() {
    Snap();
}

void FollowCamera::Snap() {
    look_ = LookPoint();
    lookVelocity_ = Vec3(0);
    currentPitch_ = ClearPitch();
    pitchVelocity_ = 0;
    Place(look_);
}

Vec3 FollowCamera::LookPoint() const {
    Vec3 feet = target ? target->Position() : transform().Position();
    return feet + Vec3(0, lookHeight, 0);
}

Vec3 FollowCamera::Offset(float pitchDegrees) const {
    return FromEuler({pitchDegrees, yaw, 0}) * (Axis::Forward * -distance);
}

bool FollowCamera::Blocked(float pitchDegrees) const {
    const Vec3 camera = look_ + Offset(pitchDegrees);
    return LineBlocked(camera) || CrownedEdges(camera, pitchDegrees) > 0;
}

// The lines from the teacher's middle and head to where the camera would be, trailing as it does.
bool FollowCamera::LineBlocked(Vec3 camera) const {
    for (float height : {lookHeight, lookHeight + HeadAbove}) {
        Vec3 from = LookPoint() + Vec3(0, height - lookHeight, 0);
        Vec3 towards = camera - from;
        float length = glm::length(towards);
        if (length < 1e-3f) continue;
        if (PhysicsWorld::Of(world()).SphereCastAny(from, clearance, towards / length, length + CameraMargin, Scenery))
            return true;
    }
    return false;
}

int FollowCamera::CrownedEdges(Vec3 camera, float pitchDegrees) const {
    const Shot* shot = object().Get<Shot>();
    if (!shot || crownClearMetres <= 0) return 0;
    ViewPose pose;
    pose.position = camera;
    pose.rotation = FromEuler({pitchDegrees, yaw, 0});
    pose.fieldOfView = shot->fieldOfView;
    const CameraView view = CameraView::From(pose);
    PhysicsWorld& physics = PhysicsWorld::Of(world());
    int crowned = 0;
    for (Vec2 edge : FrameEdges) {
        const Ray ray = view.ScreenToRay(edge);
        if (physics.SphereCastAny(ray.origin, EdgeClearance, ray.direction, crownClearMetres, Crowns)) ++crowned;
    }
    return crowned;
}

FollowCamera::Search FollowCamera::SearchNow(std::uint64_t scenery) const {
    const Vec3 look = LookPoint();
    const Shot* shot = object().Get<Shot>();
    const std::array<float, SearchInputs> inputs{
        look_.x,      look_.y, look_.z,  look.x,     look.y,    look.z,           pitch,
        highestPitch, yaw,     distance, lookHeight, clearance, crownClearMetres, shot ? shot->fieldOfView : 0};
    return {std::bit_cast<std::array<std::uint32_t, SearchInputs>>(inputs), scenery};
}

// The lowest pitch clear of walls and of crowns by the lens. Where crowns crowd every pitch (beside a
// tree) it is the one, clear of walls, whose frame the fewest crowns cross near the lens.
float FollowCamera::ClearPitch() const {
    float best = highestPitch;
    int bestCrowned = std::numeric_limits<int>::max();
    for (int step = 0; step <= PitchSteps; ++step) {
        const float tried = Lerp(pitch, highestPitch, static_cast<float>(step) / PitchSteps);
        const Vec3 camera = look_ + Offset(tried);
        if (LineBlocked(camera)) continue;
        const int crowned = CrownedEdges(camera, tried);
        if (crowned == 0) return tried;
        if (crowned < bestCrowned) {
            best = tried;
            bestCrowned = crowned;
        }
    }
    return best;
}

void FollowCamera::OnLateFrame() {
    float dt = world().Time().deltaTime;
    if (dt <= 0) return;
    look_ = SmoothDamp(look_, LookPoint(), lookVelocity_, followSeconds, dt);
    // The camera moves nothing while it looks for a clear line, so its casts share one sync.
    PhysicsWorld& physics = PhysicsWorld::Of(world());
    PhysicsWorld::CastBatch casts(physics);
    // A teacher standing still before unchanged walls keeps the pitch the last search found.
    const Search search = SearchNow(physics.SceneryChanges());
    if (search != searched_) {
        searched_ = search;
        searchedPitch_ = ClearPitch();
    }
    float wanted = searchedPitch_;
    if (wanted > currentPitch_) {
        // Cut: no frame may show a wall over the teacher.
        currentPitch_ = wanted;
        pitchVelocity_ = 0;
    } else {
        currentPitch_ = SmoothDamp(currentPitch_, wanted, pitchVelocity_, settleSeconds, dt);
        // At the wanted pitch already (the usual walk) the test could change nothing.
        if (currentPitch_ != wanted && Blocked(currentPitch_)) currentPitch_ = wanted;
    }
    Place(look_);
}

void FollowCamera::Place(Vec3 look) {
    transform().SetPosition(look + Offset(currentPitch_));
    transform().SetRotation(FromEuler({currentPitch_, yaw, 0}));
}

} // namespace hr
