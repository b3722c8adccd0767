#pragma once

// The colours the board can ask for. Each question's name is shown on the board ("Make Purple Color")
// and must be the result of one of the colour recipes.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace hr {

struct ColorQuestion {
    std::string targetColorName;
    Color targetColor{};
    std::vector<std::string> correctCombinations;
    std::vector<std::string> wrongCombinations;
};

class ColorQuestionListSO : public Referable {
public:
    std::vector<ColorQuestion> questions;
};

} // namespace hr
