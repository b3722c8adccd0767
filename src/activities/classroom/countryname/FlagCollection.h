#pragma once

// The countries a globe can stop on. Each entry holds the globe's local rotation (Euler degrees) that
// turns its flag to the front, upright, and the country's name as the students say it.

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace hr {

struct FlagData {
    Vec3 rotation{0};
    std::string countryName;
};

struct FlagCollection {
    std::vector<FlagData> flagsList;
};

} // namespace hr
