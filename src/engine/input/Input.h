#pragma once

// Touches, the mouse and keys as the rules read them. Positions are in reference-screen pixels
// (1080 x 1920, origin bottom left) whatever the window's size. The mouse arrives as the first touch
// and the first touch as the primary button, each exactly once; a press and release within one frame
// is still seen as both.
//
// The platform (or a playtest) feeds events in; the world's frame reads them.

#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/World.h"

namespace hr {

inline constexpr Vec2 ReferenceScreen{1080, 1920};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    Vec2 startPosition{0};
    TouchPhase phase = TouchPhase::Began;
    double startTime = 0; // real seconds
};

enum class Key { None, Left, Right, Up, Down, W, A, S, D, Space, Escape, Enter, Shift };

class InputModule : public WorldModule {
public:
    // Feeding, from the platform or a playtest. Ids are any stable numbers per finger.
    void PointerDown(int id, Vec2 referencePosition);
    void PointerMove(int id, Vec2 referencePosition);
    void PointerUp(int id, Vec2 referencePosition);
    void PointerCancel(int id);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Named axes fed by on-screen controls ("Horizontal", "Vertical"); -1..1.
    void SetAxis(std::string_view name, float value);

    // Reading, valid during a frame.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(index); }
    const std::vector<Touch>& Touches() const { return touches_; }
    bool MouseButton(int button) const;
    bool MouseButtonDown(int button) const;
    bool MouseButtonUp(int button) const;
    Vec2 MousePosition() const { return mouse_; }
    bool KeyHeld(Key key) const;
    bool KeyPressed(Key key) const;
    float Axis(std::string_view name) const;

    // Called by the world at the start of each frame: turns the queued events into this frame's state.
    void Input() override;

private:
    struct Queued {
        enum Kind { Down, Move, Up, Cancel } kind;
        int id;
        Vec2 position;
    };
    std::vector<Queued> queue_;
    std::vector<Touch> touches_;
    std::vector<Key> held_, pressedNow_, pressedQueue_, releasedQueue_;
    std::vector<std::pair<std::string, float>> axes_;
    Vec2 mouse_{0};
    int primaryId_ = -1;
    bool primaryHeld_ = false, primaryDown_ = false, primaryUp_ = false;
    std::vector<int> endedLastFrame_;
};

// Shorthands for rules: the current world's input.
namespace Input {
InputModule& Get();
int TouchCount();
const Touch& GetTouch(int index);
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vec2 MousePosition();
bool GetKey(Key key);
float GetAxis(std::string_view name);
} // namespace Input

} // namespace hr
