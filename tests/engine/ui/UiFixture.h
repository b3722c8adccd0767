#pragma once

// A world with the interface module and helpers to build screen canvases and tap them.

#include <ostream>
#include <string>

#include "engine/WorldFixture.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiRect.h"

namespace glm {
// Readable failures for positions and sizes.
inline void PrintTo(const vec2& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ")";
}
} // namespace glm

namespace hr::testing {

class UiTest : public WorldTest {
protected:
    UiModule& ui = world.AddModule<UiModule>(world);

    Object& ScreenCanvas(int sortOrder = 0, std::string name = "Canvas") {
        return AddScreenCanvas(world, std::move(name), sortOrder);
    }
    // A rectangle anchored at its parent's bottom left, placed by its bottom-left corner.
    UiRect& Box(Object& parent, std::string name, Vec2 bottomLeft, Vec2 size) {
        UiRect& r = AddUiChild(parent, std::move(name));
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        r.sizeDelta = size;
        r.SetAnchoredPosition(bottomLeft);
        return r;
    }
    Image& Panel(Object& parent, std::string name, Vec2 bottomLeft, Vec2 size, Color color = {1, 1, 1, 1}) {
        Image& image = Box(parent, std::move(name), bottomLeft, size).object().Add<Image>();
        image.color = color;
        return image;
    }
    void Tap(Vec2 at, int id = 1) {
        ui.PointerDown(id, at);
        ui.PointerUp(id, at);
    }
};

// Where snapshots go, when a person wants to look at them (unset: none are written).
inline const char* SnapshotFolder() {
    return std::getenv("HOMEROOM_SNAPSHOTS");
}

} // namespace hr::testing
