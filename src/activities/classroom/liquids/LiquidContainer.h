#pragma once

// The liquid in a vessel: how full it is, its colour and colour name, and how much it holds. Every
// frame it works out the world height of the liquid's surface and a gently wobbling down direction
// from the vessel's motion, and hands both to the liquid material, which cuts the liquid mesh flat at
// that surface. A vessel that pours also carries a SplitController.
//
//   auto& liquid = bottle.Add<Brimcask::LiquidContainer>();
//   liquid.liquidRender = liquidMesh;       // the liquid's full shape inside the glass
//   liquid.nameColor = "red";
//   liquid.SetLiquidColor(Palette::Red);
//   liquid.SetFillAmountPercent(0.9f);

#include <memory>
#include <string>

#include "activities/classroom/liquids/GeomUtils.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {
class Material;
class Mesh;
class MeshRenderer;
class Object;
} // namespace hr

namespace hr::Brimcask {

class SplitController;

// The shader the liquid material falls back on when no material is given.
inline constexpr const char* LiquidShaderName = "Liquid/BrimcaskShader";

class LiquidContainer : public Component {
public:
    static constexpr float minFillAmount = 0.1f;
    static constexpr float maxFillAmount = 0.99f;
    static constexpr float rotCoef = 0.2f;

    std::string nameColor;
    // Draws the liquid mesh; without it the container does nothing each frame.
    Ref<MeshRenderer> liquidRender;
    // Copied into the container's own material; optional.
    std::shared_ptr<Material> liquidMaterial;
    // Shown while the container is closed; optional.
    Ref<Object> cap;
    // Divides the wobble: larger is calmer.
    float inertness = 50;

    float FillAmountPercent() const { return fillAmountPercent; }
    // Negative fills become 0; there is no upper bound. Moves the surface at once.
    void SetFillAmountPercent(float fill);
    float FillAmount() const { return fillAmountPercent * volume; }
    // In volume units, clamped to what the container holds; the surface follows next frame. A
    // container that holds nothing keeps its fill and reports the fault.
    void SetFillAmount(float amount);
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value; }
    bool CustomVolume() const { return customVolume; }
    void SetCustomVolume(bool custom) { customVolume = custom; }
    SplitController* GetSplitController() const;
    const std::string& Name() const { return nameColor; }

    bool IsOpen() const { return isOpen; }
    void SetOpen(bool open);
    Color LiquidColor() const { return liquidColor; }
    void SetLiquidColor(Color color);
    Vec3 SurfaceLevel() const { return surfaceLevel; }
    void SetSurfaceLevel(Vec3 level);
    Vec3 GravityDirection() const { return gravityDirection; }
    void SetGravityDirection(Vec3 direction);

    // The container's own material, made (and given to the renderer) on first use or when something
    // else has taken the renderer's material slot; null without a renderer.
    Material* MaterialInstance();
    // The liquid's mesh; null without a renderer or mesh.
    const Mesh* LiquidMesh() const;
    // The liquid mesh's box in litres-like volume units: its size times the world scale, times 1000.
    float CalculateVolume() const;
    // The liquid's surface: up against the wobbling gravity, at the surface's height.
    Plane GenerateSurfacePlane() const;
    // The world point whose height is the surface for the current fill and tilt.
    Vec3 CalculateWoldSurfaceLevel() const;
    void UpdateSurfacePos();
    // For a close look at one container: updates its surface and marks the surface plane in green.
    void DrawGizmosSelected();

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void UpdateWoble();

    bool isOpen = true;
    Color liquidColor{0, 1, 0, 1};
    float fillAmountPercent = 0.5f;
    bool customVolume = false;
    float volume = 1;
    Ref<SplitController> splitController;
    Vec3 surfaceLevel{0};
    Vec3 gravityDirection{0, -1, 0};
    std::shared_ptr<Material> materialInstance;
    Vec3 lastPos{0};
    Vec3 lastUp{0, 1, 0};
    Vec3 wobbleAcm{0};
    bool reportedNoVolume_ = false;
};

} // namespace hr::Brimcask
