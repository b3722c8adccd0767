#pragma once

// The dressing of a colour-mixing student: each costume is a placed figure with its own animator and
// a bottle grip on its right hand. When the student is shown (and so dressed) it hands the worn
// costume's grip to the student's controller, and draws the worn costume's portrait for the results
// row.

#include <memory>
#include <vector>

#include "art/cast/Figure.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Transform;

class MixingStudentLook : public Component {
public:
    struct PortraitToDraw {
        Figure figure;
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Picture> picture;
        bool drawn = false;
    };

    std::vector<Ref<Transform>> costumeGrips; // in costume order
    std::vector<PortraitToDraw> portraits;

protected:
    void OnEnabled() override;
    void OnFrame() override;
};

} // namespace hr
