#pragma once

// The GLSL the renderer is built on: the preludes put in front of every registered shader, the kit's
// lit and unlit bodies, and the sky and interface programs. Internal to the renderer.

namespace hr::ShaderSources {

// Bones a skinned mesh may have; each takes three vectors of the vertex stage's uniforms.
inline constexpr int MaxBones = 64;

extern const char* const VertexPrelude;
extern const char* const FragmentPrelude;
// The lights' values and ToyLight, which both stages may use, and the fragment stage's SurfaceColor.
extern const char* const Lighting;
extern const char* const SurfaceFunctions;
extern const char* const StandardVertex;
extern const char* const StandardFragment;
extern const char* const VertexLitVertex;
extern const char* const VertexLitFragment;
extern const char* const LiquidFragment;
extern const char* const SkyVertex;
extern const char* const SkyFragment;
extern const char* const InterfaceVertex;
extern const char* const InterfaceFragment;
extern const char* const InterfacePlainFragment;
extern const char* const InterfaceMaskFragment;

} // namespace hr::ShaderSources
