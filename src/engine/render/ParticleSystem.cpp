/*
 * Emits, moves and draws small flat pictures. Each frame OnFrame passes the elapsed time to
 * Simulate, which fires due bursts, emits at a steady rate, then moves and ages the particles and
 * removes the expired ones. Gather turns the survivors into one mesh of quads in world space. The
 * random generator is seeded once, by whichever of Play or Emit comes first, and drives every
 * choice made at emission.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Pictures.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {

namespace {

constexpr float Gravity = 9.81f;
// Confetti paper is a little longer than wide.
constexpr float ConfettiAspect = 0.6f;

std::shared_ptr<const Picture> PictureFor(ParticleLook look) {
    switch (look) {
    case ParticleLook::SoftDot: return Pictures::SoftDot();
    case ParticleLook::Star: return Pictures::Star();
    case ParticleLook::Sparkle: return Pictures::Sparkle();
    case ParticleLook::Confetti:
    case ParticleLook::Square: return Pictures::Square();
    }
    return Pictures::SoftDot();
}

} // namespace

float ParticleSystem::Random(FloatRange range) {
    // Drawing from 0 to 1 and blending allows a range whose ends are equal or reversed.
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return Lerp(range.min, range.max, d(random_));
}

// Picks points in a cube until one lands in the unit ball, which about half do. The lower limit
// keeps out points too near the centre to normalise, and after 16 misses straight up is used.
Vec3 ParticleSystem::RandomInSphere() {
    for (int i = 0; i < 16; ++i) {
        Vec3 p{Random({-1, 1}), Random({-1, 1}), Random({-1, 1})};
        if (glm::dot(p, p) <= 1 && glm::dot(p, p) > 1e-6f) return p;
    }
    return {0, 1, 0};
}

// Restarts the clock and the bursts but keeps particles that are still alive.
void ParticleSystem::Play() {
    if (!seeded_) {
        // Each system draws its own chance from the world's seed, so effects are the same every run but
        // do not shift the game's own draws when tuned.
        random_.seed(static_cast<std::uint32_t>(world().Rng()()));
        seeded_ = true;
    }
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
    // Bursts at the very start go out at once.
    Simulate(0);
}

// Ends emission; particles already out go on moving and ageing in Simulate until their life is
// over.
void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    if (!seeded_) {
        random_.seed(static_cast<std::uint32_t>(world().Rng()()));
        seeded_ = true;
    }
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit new particles are dropped, not queued.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    Vec3 axis = Axis::Up;
    Vec3 offset{0};
    // A direction within `coneAngle` degrees of straight up; an angle of 0 gives exactly up.
    auto inCone = [&] {
        float spread = Random({0, coneAngle}) * DegToRad;
        float around = Random({0, 2 * Pi});
        return Vec3(std::sin(spread) * std::cos(around), std::cos(spread), std::sin(spread) * std::sin(around));
    };
    switch (shape) {
    case EmitShape::Point: axis = inCone(); break;
    case EmitShape::Cone: {
        // The square root spreads points evenly over the disc: a draw of 0.25 gives half the
        // radius, and the inner half of the radius holds a quarter of the area.
        float r = shapeRadius * std::sqrt(Random({0, 1}));
        float a = Random({0, 2 * Pi});
        offset = {r * std::cos(a), 0, r * std::sin(a)};
        axis = inCone();
        break;
    }
    case EmitShape::Sphere:
    case EmitShape::Hemisphere: {
        Vec3 d = RandomInSphere();
        if (shape == EmitShape::Hemisphere) d.y = std::abs(d.y);
        offset = d * shapeRadius;
        axis = glm::normalize(d);
        break;
    }
    case EmitShape::Box:
        offset = Vec3(Random({-0.5f, 0.5f}), Random({-0.5f, 0.5f}), Random({-0.5f, 0.5f})) * boxSize;
        axis = inCone();
        break;
    }
    Transform& t = transform();
    Vec3 velocity = axis * Random(speed);
    // In world space a particle is placed once and stays behind when the object moves. Otherwise
    // it is kept in local space, and Gather applies the object's current matrix.
    if (worldSpace) {
        p.position = t.TransformPoint(offset);
        p.velocity = t.TransformDirection(velocity);
    } else {
        p.position = offset;
        p.velocity = velocity;
    }
    p.axis = glm::normalize(RandomInSphere());
    if (!palette.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, palette.size() - 1);
        p.color = palette[pick(random_)];
    } else {
        p.color = Lerp(startColor, startColorAlt, Random({0, 1}));
    }
    p.age = 0;
    // The floor keeps age / life in Gather from dividing by zero.
    p.life = std::max(Random(lifetime), 0.01f);
    p.size = Random(size);
    p.angle = Random(rotation);
    p.spin = Random(spin);
    particles_.push_back(p);
}

void ParticleSystem::FireBursts() {
    auto earlier = [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; };
    // `nextBurst_` walks the list once per cycle, which works just when the times ascend.
    if (!std::is_sorted(bursts.begin(), bursts.end(), earlier)) std::sort(bursts.begin(), bursts.end(), earlier);
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) Emit(bursts[nextBurst_++].count);
}

void ParticleSystem::Simulate(float seconds) {
    if (playing_) {
        float previous = time_;
        time_ += seconds;
        FireBursts();
        // Counts the part of the step inside the duration. From 1.5 to 2.5 with a duration of 2
        // that is 0.5 seconds; at 5 per second the debt grows by 2.5, so from zero two particles
        // go out and 0.5 is carried over.
        float emitting = std::min(time_, duration) - std::min(previous, duration);
        emitDebt_ += std::max(emitting, 0.0f) * ratePerSecond;
        while (emitDebt_ >= 1) {
            EmitOne();
            emitDebt_ -= 1;
        }
        if (time_ >= duration) {
            // The time past the end carries into the next cycle, 2.5 becoming 0.5 for a duration
            // of 2, and bursts due by then fire at once. A zero duration cannot loop, as fmod
            // needs a nonzero divisor.
            if (looping && duration > 0) {
                time_ = std::fmod(time_, duration);
                nextBurst_ = 0;
                FireBursts();
            } else {
                playing_ = false;
            }
        }
    }
    // Play's call with 0 ends here, after firing the opening bursts.
    if (seconds <= 0) return;
    Vec3 fall{0, -Gravity * gravity, 0};
    // Drag 2 over 0.1 seconds keeps 0.8 of the velocity. Without the floor a long step would turn
    // particles backwards.
    float keep = std::max(0.0f, 1.0f - drag * seconds);
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity = (p.velocity + fall * seconds) * keep;
        p.position += p.velocity * seconds;
        p.angle += p.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::OnFrame() {
    const TimeState& time = world().Time();
    Simulate(unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void ParticleSystem::OnEnabled() {
    Drawables::Of(world()).Add(*this, *this);
    // Particles left from before the object was disabled are dropped, so each showing starts
    // empty.
    Clear();
    playing_ = false;
    if (playOnShow) Play();
}

void ParticleSystem::OnDisabled() {
    if (auto* list = world().Module<Drawables>()) list->Remove(*this);
}

void ParticleSystem::Gather(FrameGather& frame) {
    if (particles_.empty()) return;
    // The material is made once and its settings are written again on each call, so a changed look
    // or blend shows in the next frame.
    if (!material_) material_ = Material::Unlit();
    material_->texture = picture ? picture : PictureFor(look);
    material_->blend = blend;
    material_->renderQueue = RenderQueue::Transparent;
    material_->doubleSided = true;

    const CameraView& view = frame.View();
    Vec3 right = view.pose.rotation * Axis::Right;
    Vec3 up = view.pose.rotation * Axis::Up;
    Mat4 toWorld = worldSpace ? Mat4(1.0f) : transform().WorldMatrix();
    bool tumble = look == ParticleLook::Confetti;

    // See-through particles are laid far to near, so nearer ones cover farther ones.
    order_.resize(particles_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // Sorting indices leaves `particles_` in place. Additive and multiplied colours come out the
    // same in any order, so they skip the sort.
    if (blend == BlendMode::Alpha) {
        Vec3 eye = view.pose.position;
        std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            Vec3 pa = Vec3(toWorld * Vec4(particles_[a].position, 1)),
                 pb = Vec3(toWorld * Vec4(particles_[b].position, 1));
            return glm::distance(pa, eye) > glm::distance(pb, eye);
        });
    }

    MeshData data;
    data.vertices.reserve(particles_.size() * 4);
    data.indices.reserve(particles_.size() * 6);
    Bounds bounds = Bounds::Empty();
    for (std::size_t index : order_) {
        const Particle& p = particles_[index];
        float t = p.age / p.life;
        float alpha = 1;
        if (fadeIn > 0 && t < fadeIn) alpha = t / fadeIn;
        // With a fadeOut of 0.25, t = 0.9 gives 0.1 / 0.25 = 0.4. Where both fades overlap, the
        // smaller alpha wins.
        if (fadeOut > 0 && t > 1 - fadeOut) alpha = std::min(alpha, (1 - t) / fadeOut);
        Color c = p.color;
        Color tint = Lerp(Color{1, 1, 1, 1}, endTint, t);
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * Clamp01(alpha)};
        // The object's scale moves the centres in local space but does not resize the quads.
        float half = p.size * Lerp(1.0f, endSize, t) * 0.5f;
        Vec3 centre = Vec3(toWorld * Vec4(p.position, 1));
        Vec3 a, b;
        if (tumble) {
            // Confetti turns in space about its own axis, while other looks face the camera and
            // turn within its plane.
            Quat q = AngleAxis(p.angle, p.axis);
            a = q * Vec3(half * ConfettiAspect, 0, 0);
            b = q * Vec3(0, half, 0);
        } else {
            float s = std::sin(p.angle * DegToRad), co = std::cos(p.angle * DegToRad);
            a = (right * co + up * s) * half;
            b = (up * co - right * s) * half;
        }
        auto base = static_cast<std::uint32_t>(data.vertices.size());
        // Corners run top left, top right, bottom right, bottom left, matching the uvs; triangles
        // 0, 1, 2 and 0, 2, 3 share the diagonal.
        const Vec3 corners[4] = {centre - a + b, centre + a + b, centre + a - b, centre - a - b};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            Vertex v;
            v.position = corners[i];
            v.normal = -view.Forward();
            v.color = c;
            v.uv = uvs[i];
            data.vertices.push_back(v);
            bounds.Encapsulate(corners[i]);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) data.indices.push_back(base + i);
    }
    mesh_.SetData(std::move(data));
    // The corners are already in world space, so the model matrix is the identity for local
    // particles too.
    frame.Add(mesh_, *material_, Mat4(1.0f), bounds);
}

} // namespace hr
