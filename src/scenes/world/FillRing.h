#pragma once

// Shows a rule's radial fill on a ring on the floor. The entrance's cooldown and the interaction
// point's dwell keep their progress in an image's fill, as the interface would; on the school's floor
// a ground ring reads better from the follow camera, so this copies the fill to it every frame.

#include "engine/scene/Component.h"

namespace hr {

class Image;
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

} // namespace hr
