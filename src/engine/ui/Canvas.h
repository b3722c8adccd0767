#pragma once

// A canvas is the root of an interface tree. A screen canvas covers the 1080 x 1920 reference screen
// and is drawn over the 3D view, canvases with a higher sort order over lower ones; a world canvas is
// a rectangle of pixels placed in the 3D world by its object's transform (labels over heads, meters
// over doors) and drawn with the scene. The object also needs a UiRect (a world canvas's size is its
// rectangle's size). A canvas inside another is simply part of the outer one. World canvases are
// drawn but take no touches.
//
// A canvas group fades and switches off touches for everything under its object.

#include <string>

#include "engine/scene/Component.h"

namespace hr {

class Object;
class World;

enum class CanvasSpace { Screen, World };

class Canvas : public Component {
public:
    CanvasSpace space = CanvasSpace::Screen;
    int sortOrder = 0;

    // Canvas pixels per reference pixel: the rules see reference pixels on every screen, so this is 1.
    float ScaleFactor() const { return 1.0f; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

class CanvasGroup : public Component {
public:
    // Multiplies the opacity of everything below, nested groups compounding.
    float alpha = 1;
    // False: buttons below do not respond (and look disabled).
    bool interactable = true;
    // False: nothing below takes touches; they pass to whatever lies behind.
    bool blocksRaycasts = true;
    // True: groups further up do not apply below this one.
    bool ignoreParentGroups = false;
};

// A new object carrying a screen canvas (with its rectangle), under `parent` or at the root.
Object& AddScreenCanvas(World& world, std::string name, int sortOrder = 0, Object* parent = nullptr);

// What the canvas groups above an object allow. Disabled groups do not count.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const Object& object);

} // namespace hr
