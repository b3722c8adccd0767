#pragma once

// Lays text out in a box: lines broken at spaces when wrapping (inside a word only when one word is
// wider than the box), aligned, and with best fit the largest whole pixel size between the limits at
// which all of it fits. Every character gets its pen position, so a rule can find where one sits.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Fonts.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"

namespace hr {

struct TextSettings {
    std::string font = FontNames::Rounded;
    float fontSize = 48;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 40;
    float maxSize = 72;
    float lineSpacing = 1;
    bool operator==(const TextSettings&) const = default;
};

struct LaidCharacter {
    Cluster cluster;
    Vec2 pen{0}; // on the baseline, at the left of the character
    float advance = 0;
    int line = 0;
    bool blank = false; // a space, tab or line break
};

struct TextLayout {
    int size = 0;
    FontMetrics metrics;
    std::vector<LaidCharacter> characters;
    int lineCount = 0;
    Vec2 blockSize{0};
    bool fits = true;
};

TextLayout LayoutText(std::string_view text, const TextSettings& settings, const Rect& area);

} // namespace hr
