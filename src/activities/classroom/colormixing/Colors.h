#pragma once

// The liquid colours of the colour-mixing activity, one per colour name, and the empty bowl's. Every
// student shares them.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace hr {

class Colors : public Referable {
public:
    Color bowlDefaultMat{};
    Color redMat{};
    Color blueMat{};
    Color greenMat{};
    Color whiteMat{};
    Color purpleMat{};
    Color yellowMat{};
    Color pinkMat{};
    Color cyanMat{};
    Color lightGreenMat{};
    Color lightBlueMat{};
};

} // namespace hr
