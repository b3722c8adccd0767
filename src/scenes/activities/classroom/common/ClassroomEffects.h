#pragma once

// Small motions the classroom activities share for what floats over the students: an emoji that pops
// up over a head, rises and goes, and a marker that bobs over a head until it is hidden.
//
//     Object& happy = AddOverHeadEmoji(*student.overHead, "Happy", "😀");   // Show() to play it
//     Object& arrow = AddOverHeadMarker(*student.overHead, "Arrow", "✋");

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hr {

class Object;

// Pops in from nothing each time it is shown, rises and hides itself after `seconds`.
class EmojiPop : public Component {
public:
    float seconds = 1.8f;
    float rise = 0.35f;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    float age_ = 0;
};

// Bobs up and down while shown, and pulses a little, so it catches the eye.
class Bob : public Component {
public:
    float height = 0.08f;
    float period = 0.8f;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    float age_ = 0;
};

// A picture of `emoji` facing the camera, `size` metres tall, hidden at first.
Object& AddOverHeadEmoji(Object& overHead, std::string name, const std::string& emoji, float size = 0.5f);
Object& AddOverHeadMarker(Object& overHead, std::string name, const std::string& emoji, float size = 0.45f);
// The same marker on a round badge with a coloured rim, raised `lift` metres, for what must be seen
// at a glance from across the room.
Object& AddOverHeadBadge(Object& overHead, std::string name, const std::string& emoji, Color rim, float size,
                         float lift);

} // namespace hr
