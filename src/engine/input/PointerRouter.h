#pragma once

// Carries a press that no widget took along the live camera's ray to the first collider it meets,
// and tells that collider's object (its components' OnPointerDown, and OnPointerUp and
// OnPointerClick when the same finger lifts over the same object). Triggers are seen too, so a tap
// zone can be a trigger, and a collider's object can pass its presses on (PointerProxy).

#include <functional>
#include <vector>

#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerEvent.h"

namespace hr {

// Placed beside a collider: the presses that reach it go to `target` instead, as if they had met the
// target's own collider (and none while that collider is switched off). A marker floating over a
// figure's head taps the figure.
struct PointerProxy : Component {
    Ref<Object> target;
};

class PointerRouter : public WorldModule {
public:
    // `screenToRay` is the live camera's ray through a reference-screen pixel.
    PointerRouter(World& world, std::function<Ray(Vec2)> screenToRay);
    ~PointerRouter() override;
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    // The object a press at this pixel would reach, or null.
    Object* Pick(Vec2 screen) const;

private:
    void Down(const PointerEvent& e);
    void Up(const PointerEvent& e);
    template <typename Hook>
    void Tell(Object& target, const PointerEvent& e, Hook hook);

    struct Press {
        int pointerId;
        Ref<Object> target;
    };
    World& world_;
    std::function<Ray(Vec2)> screenToRay_;
    std::vector<Press> presses_;
};

} // namespace hr
