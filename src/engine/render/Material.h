#pragma once

// How a surface is drawn: a shader, a colour, a picture and any named values the shader reads. A
// material is shared by every renderer that holds it; a renderer that changes its own look takes a copy
// (MeshRenderer::OwnMaterial). Properties are addressed by integer ids made once from their names, so a
// rule that sets a value every frame does no string work:
//
//     static const int SurfaceLevel = Material::PropertyId("_SurfaceLevel");
//     material->SetVector(SurfaceLevel, {x, y, z, 0});

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Picture.h"
#include "engine/render/Shader.h"

namespace hr {

// Draw order: lower queues draw first. Below Transparent, items draw front to back; from it on, back
// to front. The numbers match what content and rules are written against.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
} // namespace RenderQueue

enum class BlendMode {
    Opaque,   // writes depth, no blending
    Alpha,    // see-through by alpha
    Additive, // glows: adds its colour
    Multiply, // darkens what is behind
};

class Material {
public:
    using Value = std::variant<float, Vec4>;

    explicit Material(std::shared_ptr<Shader> shader = nullptr);

    // The kit's lit and unlit materials.
    static std::shared_ptr<Material> Lit(Color color = {});
    static std::shared_ptr<Material> Unlit(Color color = {});
    // A material of the shader with this name; null (and an error logged) when there is none.
    static std::shared_ptr<Material> WithShader(std::string_view shaderName);
    // A copy with its own properties, sharing the shader and picture.
    std::shared_ptr<Material> Copy() const;

    // Ids stay the same for the life of the program: the same name always gives the same id.
    static int PropertyId(std::string_view name);
    static const std::string& PropertyName(int id);

    std::string name;
    std::shared_ptr<Shader> shader;
    Color color{};                          // "_Color"
    std::shared_ptr<const Picture> texture; // "_MainTex"; none draws plain colour
    int renderQueue = RenderQueue::Geometry;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    bool unlit = false; // "_Unlit": colour as it is, no light
    bool depthTest = true;

    bool IsBlended() const { return blend != BlendMode::Opaque; }
    // Whether it draws in the back-to-front part of the frame.
    bool SortsBackToFront() const { return IsBlended() || renderQueue >= RenderQueue::Transparent; }

    void SetFloat(int id, float value);
    void SetVector(int id, Vec4 value);
    void SetColor(int id, Color value);
    float GetFloat(int id, float fallback = 0) const;
    Vec4 GetVector(int id, Vec4 fallback = Vec4(0)) const;
    Color GetColor(int id, Color fallback = {}) const;
    bool HasProperty(int id) const;
    const std::vector<std::pair<int, Value>>& Properties() const { return properties_; }

private:
    Value* Find(int id);
    const Value* Find(int id) const;
    void Put(int id, Value value);

    std::vector<std::pair<int, Value>> properties_;
};

// A renderer's own copy of `materials[index]` (a lit material where there is none), made the first
// time and remembered in `owned`, so later calls return the same copy until the slot is set again.
Material& OwnMaterialIn(std::vector<std::shared_ptr<Material>>& materials, std::vector<const Material*>& owned,
                        std::size_t index);

// Ids of the properties every kit shader has; PropertyId gives the same numbers for these names.
namespace MaterialProperty {
inline constexpr int Color = 1;   // "_Color"
inline constexpr int MainTex = 2; // "_MainTex"
inline constexpr int Gloss = 3;   // "_Gloss": 0 matte, 1 glossy toy plastic
inline constexpr int Rim = 4;     // "_Rim": strength of the light edge
inline constexpr int Unlit = 5;   // "_Unlit"
inline constexpr int Cutoff = 6;  // "_Cutoff": alpha below which a pixel is dropped
} // namespace MaterialProperty

} // namespace hr
