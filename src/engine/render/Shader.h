#pragma once

// A drawing program, found by name. The kit's own shaders ("Toon/Lit", "Toon/Unlit", the corner-lit
// "Toon/VertexLit" for still scenery and "Toon/Liquid") are there from the start; a feature registers
// its own with Register and a rule asks for it with Find.
//
// A registered shader gives only the bodies: the renderer puts a common prelude in front of each.
// The vertex prelude declares the mesh's attributes and `void StandardVertex()`, which places the vertex
// (skinned or not) and fills vWorldPos, vNormal, vColor and vUv. The fragment prelude declares those
// inputs, `out vec4 fragColor` (premultiplied alpha), the material's `_Color`, `_MainTex`, `_Gloss`,
// `_Rim`, `_Unlit`, `_Cutoff`, and `vec3 ToyLight(vec3 albedo, vec3 normal, vec3 worldPos, float gloss,
// float rim)`, the game's lighting. Any other uniform whose name a material sets through
// Material::PropertyId ("_SurfaceLevel", say) is passed on by name.

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace hr {

class ShaderProgram;

struct ShaderSource {
    std::string vertex;
    std::string fragment;
};

class Shader {
public:
    Shader(std::string name, ShaderSource source);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // Replaces any shader of the same name; materials that hold the old one keep it.
    static std::shared_ptr<Shader> Register(std::string name, ShaderSource source);
    // Null, with an error logged naming the shaders there are, when none has this name.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static bool Exists(std::string_view name);

    const std::string& Name() const { return name_; }
    const ShaderSource& Source() const { return source_; }

    // The compiled program for this context, made on first use; null when it does not compile (the
    // error is logged once). `textured` false gives the one for materials without a picture, which
    // reads none; a skinned one blends the bones of a vertex's first `skinSlots` slots (one to four),
    // as many as its mesh uses. For the renderer.
    ShaderProgram* Program(bool skinned, bool textured = true, int skinSlots = MaxSkinSlots);

    static constexpr int MaxSkinSlots = 4;

private:
    std::string name_;
    ShaderSource source_;
    // Still, then skinned with one to four slots; each with and without a picture.
    static constexpr std::size_t Variants = 2 * (1 + static_cast<std::size_t>(MaxSkinSlots));
    std::array<std::unique_ptr<ShaderProgram>, Variants> programs_;
    std::array<bool, Variants> failed_{};
};

// Names of the kit's shaders.
namespace Shaders {
inline constexpr std::string_view Lit = "Toon/Lit";
inline constexpr std::string_view Unlit = "Toon/Unlit";
// Lit like "Toon/Lit", but at the mesh's corners rather than at every pixel, when it has no picture:
// for still scenery made of flat faces, where the picture comes out all but the same for far less
// work a pixel. Its highlight is blended between corners, so keep it off large glossy curves.
inline constexpr std::string_view VertexLit = "Toon/VertexLit";
// Liquid in a vessel, cut flat at its surface. The mesh is the liquid's full shape; the material's
// "_SurfaceLevel" is a world point on the surface and "_GravityDirection" the way the liquid falls
// (straight down when unset), so tilting or sloshing is a change of two vectors. What shows through
// the cut is drawn as the liquid's flat top, a little lighter. Give it a two-sided material.
inline constexpr std::string_view Liquid = "Toon/Liquid";
} // namespace Shaders

} // namespace hr
