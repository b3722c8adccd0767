#pragma once

// The items the sheet-marking lesson draws its sheets from: a picture under `path` and the name shown
// beside it.

#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace hr {

class MarkingActivityData : public Referable {
public:
    struct MarkingData {
        std::string ImageName;
        std::string displayName;
        bool isRightAnswer = false;
    };

    std::vector<MarkingData> markingActivityImages;
    std::string path;
};

} // namespace hr
