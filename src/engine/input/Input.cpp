/*
 * Collects pointer and key events in queues and turns them into one consistent state per frame.
 * The feeding calls only queue (SetAxis alone writes directly), and Input() then rebuilds the
 * touches, the primary button and the key lists that the reading calls look at. Events that would
 * hide a press if applied at once are held over to the next frame. The free functions at the end
 * forward to the current world's module.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace hr {

void InputModule::PointerDown(int id, Vec2 p) {
    queue_.push_back({Queued::Down, id, p});
}
void InputModule::PointerMove(int id, Vec2 p) {
    queue_.push_back({Queued::Move, id, p});
}
void InputModule::PointerUp(int id, Vec2 p) {
    queue_.push_back({Queued::Up, id, p});
}
void InputModule::PointerCancel(int id) {
    queue_.push_back({Queued::Cancel, id, {}});
}

// A key already held is not queued again, so the system's key repeat does not show up as new
// presses.
void InputModule::KeyDown(Key key) {
    if (std::find(held_.begin(), held_.end(), key) == held_.end()) pressedQueue_.push_back(key);
}
void InputModule::KeyUp(Key key) {
    releasedQueue_.push_back(key);
}

void InputModule::SetAxis(std::string_view name, float value) {
    value = std::clamp(value, -1.0f, 1.0f);
    for (auto& [n, v] : axes_)
        if (n == name) {
            v = value;
            return;
        }
    axes_.emplace_back(std::string(name), value);
}

// A value given through SetAxis wins over the keys, even when it is 0; the keys count only for a
// name that was never set. Opposite keys cancel: Left and Right together give 1 - 1 = 0.
float InputModule::Axis(std::string_view name) const {
    for (auto& [n, v] : axes_)
        if (n == name) return v;
    if (name == "Horizontal")
        return (KeyHeld(Key::Right) || KeyHeld(Key::D) ? 1.0f : 0.0f) -
               (KeyHeld(Key::Left) || KeyHeld(Key::A) ? 1.0f : 0.0f);
    if (name == "Vertical")
        return (KeyHeld(Key::Up) || KeyHeld(Key::W) ? 1.0f : 0.0f) -
               (KeyHeld(Key::Down) || KeyHeld(Key::S) ? 1.0f : 0.0f);
    return 0.0f;
}

void InputModule::Input() {
    // Last frame's ended touches are gone; the rest stand still until moved.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // Deltas restart at zero each frame because the moves below add to them: two moves of 5 and 3
    // pixels make a delta of 8.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0);
    }
    primaryDown_ = primaryUp_ = false;
    double now = World::HasCurrent() ? World::Current().Time().realtime : 0.0;

    std::vector<Queued> carried;
    std::vector<int> begunNow;
    for (const Queued& q : queue_) {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == q.id; });
        bool begun = std::find(begunNow.begin(), begunNow.end(), q.id) != begunNow.end();
        // A finger that began this frame keeps Began where it went down; its moves and its release are
        // seen from the next frame.
        if (begun && q.kind != Queued::Down) {
            carried.push_back(q);
            continue;
        }
        // Once one event of a finger is held over, its later ones must follow, a new Down
        // included, or they would overtake it. For a Down at (100, 200) and an Up at (130, 200) in
        // one frame, this frame shows Began at (100, 200) and the next shows Ended with a delta of
        // (30, 0).
        if (!carried.empty() && std::any_of(carried.begin(), carried.end(), [&](auto& c) { return c.id == q.id; })) {
            carried.push_back(q);
            continue;
        }
        switch (q.kind) {
        case Queued::Down:
            if (it != touches_.end()) break;
            touches_.push_back({q.id, q.position, Vec2(0), q.position, TouchPhase::Began, now});
            begunNow.push_back(q.id);
            // A negative primaryId_ means no finger is primary. When the primary lifts, fingers
            // still down are not promoted; the next new Down takes the role.
            if (primaryId_ < 0) {
                primaryId_ = q.id;
                primaryDown_ = true;
                primaryHeld_ = true;
                mouse_ = q.position;
            }
            break;
        case Queued::Move:
            if (it == touches_.end()) break;
            it->deltaPosition += q.position - it->position;
            it->position = q.position;
            if (!begun) it->phase = TouchPhase::Moved;
            if (q.id == primaryId_) mouse_ = q.position;
            break;
        case Queued::Up:
        case Queued::Cancel:
            if (it == touches_.end()) break;
            // A cancel carries no position, so the touch and the mouse stay where they last were.
            if (q.kind == Queued::Up) {
                it->deltaPosition += q.position - it->position;
                it->position = q.position;
            }
            it->phase = q.kind == Queued::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            if (q.id == primaryId_) {
                primaryId_ = -1;
                primaryUp_ = true;
                primaryHeld_ = false;
                if (q.kind == Queued::Up) mouse_ = q.position;
            }
            break;
        }
    }
    // The held-over events now head the queue, so next frame they run before anything fed in
    // meanwhile.
    queue_ = std::move(carried);

    pressedNow_ = std::move(pressedQueue_);
    pressedQueue_.clear();
    for (Key k : pressedNow_)
        if (std::find(held_.begin(), held_.end(), k) == held_.end()) held_.push_back(k);
    // A key tapped within one frame goes into held_ now and its release is put back in
    // releasedQueue_ below. Next frame the key is no longer in pressedNow_, so the release takes
    // effect.
    for (Key k : releasedQueue_) {
        // A key pressed and released in one frame is held for that frame.
        if (std::find(pressedNow_.begin(), pressedNow_.end(), k) != pressedNow_.end()) {
            pressedQueue_.push_back(Key::None);
            endedLastFrame_.push_back(static_cast<int>(k));
            continue;
        }
        std::erase(held_, k);
    }
    releasedQueue_.clear();
    // Must follow the clear above, which would otherwise drop the postponed releases and leave
    // those keys held.
    for (int k : std::exchange(endedLastFrame_, {})) releasedQueue_.push_back(static_cast<Key>(k));
    std::erase(pressedQueue_, Key::None);
}

bool InputModule::MouseButton(int button) const {
    return button == 0 && (primaryHeld_ || primaryDown_);
}
bool InputModule::MouseButtonDown(int button) const {
    return button == 0 && primaryDown_;
}
bool InputModule::MouseButtonUp(int button) const {
    return button == 0 && primaryUp_;
}
bool InputModule::KeyHeld(Key key) const {
    return std::find(held_.begin(), held_.end(), key) != held_.end();
}
bool InputModule::KeyPressed(Key key) const {
    return std::find(pressedNow_.begin(), pressedNow_.end(), key) != pressedNow_.end();
}

namespace Input {
// Adds the module on first use, so rules can read input in a world that was never given one. A
// current world is required.
InputModule& Get() {
    InputModule* m = World::Current().Module<InputModule>();
    if (!m) m = &World::Current().AddModule<InputModule>();
    return *m;
}
int TouchCount() {
    return Get().TouchCount();
}
// An index outside 0..TouchCount() - 1 throws std::out_of_range. The reference points into the
// module's list, so copy the touch to keep it past the frame.
const Touch& GetTouch(int index) {
    return Get().GetTouch(index);
}
bool GetMouseButton(int button) {
    return Get().MouseButton(button);
}
bool GetMouseButtonDown(int button) {
    return Get().MouseButtonDown(button);
}
bool GetMouseButtonUp(int button) {
    return Get().MouseButtonUp(button);
}
Vec2 MousePosition() {
    return Get().MousePosition();
}
bool GetKey(Key key) {
    return Get().KeyHeld(key);
}
float GetAxis(std::string_view name) {
    return Get().Axis(name);
}
} // namespace Input

} // namespace hr
