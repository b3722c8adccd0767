#pragma once

// The interface's part in the frame. With the modules' frame work it routes this frame's fingers to
// widgets: the topmost graphic that takes touches claims a press (canvases by sort order, later
// siblings over earlier ones), and a press that nothing claims is raised as UnclaimedDown for the
// world's pointer router to carry into the 3D scene. Late in the frame it lays out every canvas
// (layout groups, anchors) and fills the draw list the renderer shows. It reads no scaled time, so it
// answers while the game is paused.
//
//   world.AddModule<InputModule>();
//   world.AddModule<UiModule>(world);

#include <memory>
#include <vector>

#include "engine/render/UiDrawList.h"
#include "engine/scene/Events.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerEvent.h"

namespace hr {

class Canvas;
class Graphic;
class Object;
class UiRect;
class UiWidget;

class UiModule : public WorldModule {
public:
    explicit UiModule(World& world);
    ~UiModule() override;

    // What to draw, in order: world canvases first (placed in the scene), then screen canvases from
    // the lowest sort order up, as last painted.
    const UiDrawList& DrawList() const { return drawList_; }
    // The same, painted first if the interface was laid out since: what the renderer draws.
    const UiDrawList& Painted();

    // Presses that no graphic claimed, and the release of each such press.
    Event<const PointerEvent&> UnclaimedDown;
    Event<const PointerEvent&> UnclaimedUp;

    // Fingers, in reference-screen pixels. RouteTouches feeds these from the input module each frame;
    // tests and tools may call them directly.
    void PointerDown(int id, Vec2 position);
    void PointerMove(int id, Vec2 position);
    void PointerUp(int id, Vec2 position);
    void PointerCancel(int id);
    // Gives a held finger to what lies under it now, as a fresh press there: a control that hides as
    // it is pressed (a "tap to begin" curtain) passes the same touch on to what it covered, so the
    // finger that landed can go on to drag it. The old widget hears no more of this finger.
    void PassOn(int id);

    // The topmost graphic that takes touches at a screen point (null: the point is over the world).
    Graphic* Raycast(Vec2 screen) const;
    bool IsOverInterface(Vec2 screen) const { return Raycast(screen) != nullptr; }
    // Whether this finger's press was claimed by the interface.
    bool IsPointerOverInterface(int pointerId) const;

    // Lays out every canvas (the frame does this late each frame), leaving the painting for the draw.
    void Arrange();
    // Lays out every canvas and fills the draw list now.
    void Refresh();

    // A finger that moves this far from its press starts a drag.
    float dragThreshold = 12;

    // Hands this frame's touches from the input module to the interface.
    void RouteTouches();

    void Frame(float) override { RouteTouches(); }
    void LateFrame(float) override { Arrange(); }
    // The last frame's draw list holds the pictures it showed: let go of them with the scene, so that
    // the next scene is built without the last one's pictures still in memory.
    void SceneUnloading() override;

    // Canvases tell the module when they go live and when they stop, so that finding them each frame
    // need not search the whole world.
    void Enlist(Canvas& canvas);
    void Dismiss(const Canvas& canvas);

private:
    struct Pointer {
        int id = 0;
        Ref<Object> pressed;
        Ref<Object> hover;
        Vec2 pressPosition{0};
        Vec2 last{0};
        double pressTime = 0;
        bool dragging = false;
        bool claimed = false;
    };
    enum class Notice { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

    // The live canvas roots in drawing order.
    void Canvases(bool screenOnly, std::vector<Object*>& out) const;
    // Puts the enlisted canvases in the order the last call to Canvases found.
    void KeepInDrawingOrder();
    Pointer* Find(int id);
    Object* WidgetTarget(Graphic* hit) const;
    PointerEvent EventFor(const Pointer& p, Vec2 position, Vec2 delta) const;
    void Send(Object* target, Notice notice, const PointerEvent& event);
    void Release(int id, Vec2 position, bool click);

    // What a frame's layout and painting reuse, so a steady frame asks nothing of the heap.
    struct Scratch;

    World& world_;
    // Every canvas that went live and has not stopped since (and any made before the module), in no
    // order; each pass keeps the live ones.
    std::vector<Ref<Canvas>> enlisted_;
    UiDrawList drawList_;
    std::unique_ptr<Scratch> scratch_;
    std::vector<Pointer> pointers_;
    // Laid out since the draw list was last painted, and the world's freed count then: objects freed
    // since (at the frame's end) are laid out anew before painting.
    bool paintDue_ = false;
    std::uint64_t arrangedAtFreed_ = 0;
};

} // namespace hr
