#pragma once

// The bottles on the mixing table and the bowl between them. It remembers where each bottle stood so
// that every turn starts from a full set, back in place, and an empty bowl.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Object;

class Bottels : public Component {
public:
    struct TransformData {
        Vec3 Position{0};
        Quat Rotation{1, 0, 0, 0};
    };

    // Each carries a liquid container whose colour name says its colour; its object name is its
    // recipe name.
    std::vector<Ref<Object>> bottels;
    // Carries the bowl's liquid container.
    Ref<Object> bowl;

    const std::vector<Ref<Object>>& Bottles() const { return bottels; }
    Object* Bowl() const { return bowl.Get(); }
    const std::vector<TransformData>& InitialTransforms() const { return initialTransforms; }

    // Every bottle back on the table, full and shown; the bowl empty.
    void ResetBottles();

protected:
    void OnCreated() override;

private:
    std::vector<TransformData> initialTransforms;
};

} // namespace hr
