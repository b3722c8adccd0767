#pragma once

// Shows a rule's radial fill on a ring on the floor. The entrance's cooldown and the interaction
// point's dwell keep their progress in an image's fill, as the interface would; on the school's floor
// a ground ring reads better from the follow camera, so this copies the fill to it every frame.

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hr {

class Image;
class Object;
namespace effects {
class DwellRing;
}

class FillRing : public Component {
public:
    Ref<Image> fill;
    Ref<effects::DwellRing> ring;

protected:
    void OnEnabled() override { Copy(); }
    void OnLateFrame() override { Copy(); }

private:
    void Copy();
};

// A ground ring on a new child `name` of `parent`, just off the floor, whose arc in `fillColour` shows
// the fill of an image on that child: the rules fill the image, the player sees the ring.
struct FilledGroundRing {
    Object& object;
    effects::DwellRing& ring;
    Image& fill;
};
FilledGroundRing AddFilledGroundRing(Object& parent, std::string name, Color fillColour);

} // namespace hr
