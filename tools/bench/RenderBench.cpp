// Frame costs of the renderer on this machine's drawing context, at the size the budget is measured at
// (540 x 960): an empty frame, a yard of lit shapes drawn one by one or merged, and a confetti burst.
//   SDL_VIDEODRIVER=offscreen build/release/homeroom-bench --benchmark_filter=Frame

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/GpuContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "platform/desktop/Window.h"

namespace hr {
namespace {

// Times how long the renderer takes to draw a few fixed scenes. Each benchmark first asks for the
// shared hidden window and skips with an error if there is none, then builds its own Yard and
// hands it to Measure. The world is ticked only during setup, so the timed loop covers drawing and
// not simulation.
constexpr int Width = 540, Height = 960;

// Opened on the first call and shared by later ones; a null result is kept too, so a failed open
// is not retried.
Window* BenchWindow() {
    static std::unique_ptr<Window> window = [] {
        // Has to run before the window opens. The final 0 keeps a driver the caller has already
        // chosen.
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        return Window::Open({.title = "bench", .size = {Width, Height}, .hidden = true});
    }();
    return window.get();
}

struct Yard {
    // Declared before world, whose initializer uses it; members are built in declaration order.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    World world{clock, 1};
    Renderer* renderer = nullptr;

    // A grid of `count` spheres of `segments` around, drawn one by one or as one merged mesh.
    Yard(int count, int segments, bool merged) {
        renderer = &world.AddModule<Renderer>(world);
        Object& eye = world.CreateObject("Camera");
        eye.Add<Camera>();
        eye.transform().localPosition = {0, 9, -12};
        eye.transform().LookAt({0, 0, 2});
        world.CreateObject("Ground").Add<MeshRenderer>(Mesh::Make(Shapes::Ground(60, Color::Hex(0x7ED164))),
                                                       Material::Lit());
        MeshData ball = Shapes::Sphere(0.3f, Color::Hex(0x3FA7F5), segments);
        MeshData all;
        auto material = Material::Lit();
        // Finds the smallest square grid that holds count: 100 gives 10, 50 gives 8, and 0 stays
        // at 1, which keeps the divisor below nonzero.
        int side = 1;
        while (side * side < count) ++side;
        for (int i = 0; i < count; ++i) {
            // Integer division picks the row. With side 10, ball 0 lands at x -3.5, z -2 and ball
            // 99 at x 2.8, z 4.3. The height equals the radius, so the balls rest on y = 0.
            Vec3 at{(i % side - side / 2) * 0.7f, 0.3f, (i / side) * 0.7f - 2};
            if (merged) {
                all.Append(ball, Compose(at, {1, 0, 0, 0}, Vec3(1)));
            } else {
                Object& o = world.CreateObject("Ball");
                o.transform().localPosition = at;
                o.Add<MeshRenderer>(Mesh::Make(ball), material);
            }
        }
        if (merged) world.CreateObject("Balls").Add<MeshRenderer>(Mesh::Make(std::move(all)), material);
        world.TickFixed(1.0f / 60);
    }
};

void Measure(benchmark::State& state, Yard& yard) {
    for (auto _ : state) {
        yard.renderer->Draw(Width, Height);
        // Kept inside the loop so that finishing the frame's work counts towards its time.
        GpuContext::Finish();
    }
    state.counters["triangles"] = static_cast<double>(yard.renderer->LastFrame().triangles);
    state.counters["draws"] = yard.renderer->LastFrame().drawCalls;
}

// Argument 0: a clear sky; 1: with clouds.
void FrameEmpty(benchmark::State& state) {
    if (!BenchWindow()) return state.SkipWithError("no drawing context");
    // With a count of 0 only the camera and ground remain.
    Yard yard(0, 8, false);
    if (state.range(0) == 0) yard.world.FindComponent<Camera>()->sky.cloudCover = 0;
    Measure(state, yard);
}

void FrameOfSeparateBalls(benchmark::State& state) {
    if (!BenchWindow()) return state.SkipWithError("no drawing context");
    Yard yard(static_cast<int>(state.range(0)), 24, false);
    Measure(state, yard);
}

void FrameOfMergedBalls(benchmark::State& state) {
    if (!BenchWindow()) return state.SkipWithError("no drawing context");
    // Same counts and segments as the separate balls, so the two results compare directly.
    Yard yard(static_cast<int>(state.range(0)), 24, true);
    Measure(state, yard);
}

void FrameWithConfetti(benchmark::State& state) {
    if (!BenchWindow()) return state.SkipWithError("no drawing context");
    Yard yard(50, 24, true);
    Object& popper = yard.world.CreateObject("Popper");
    popper.transform().localPosition = {0, 2, 2};
    auto& confetti = popper.Add<ParticleSystem>();
    confetti.look = ParticleLook::Confetti;
    confetti.bursts = {{0, static_cast<int>(state.range(0))}};
    // Matches the burst size, so the cap leaves room for the whole burst.
    confetti.maxParticles = static_cast<int>(state.range(0));
    confetti.lifetime = {100, 100};
    confetti.shape = EmitShape::Sphere;
    // Must follow the settings above and precede Measure, which never ticks the world. The 0.3
    // step is far below the lifetime of 100.
    yard.world.TickFixed(0.3f);
    Measure(state, yard);
}

BENCHMARK(FrameEmpty)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfSeparateBalls)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfMergedBalls)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithConfetti)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hr

BENCHMARK_MAIN();
