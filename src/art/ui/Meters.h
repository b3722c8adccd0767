#pragma once

// The kit's meters and counters: a bar meter in a grooved track, a ring meter that fills clockwise
// from the top, and the cash counter (a coin and a number on a cream plate). A rule moves a meter by
// its fill image (SetFillAmount) and writes its label; the cash counter writes its own.
//
//   auto progress = Widgets::ProgressBar(hud, {760, 80}, Palette::Go);
//   progress.fill->SetFillAmount(0.4f);

#include <cstdint>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace hr {

// Shows a whole number of cash with thousands grouped ("12,500").
class CashReadout : public Component {
public:
    Ref<Text> label;

    void SetAmount(std::int64_t amount);
    std::int64_t Amount() const { return amount_; }
    static std::string Format(std::int64_t amount);

private:
    std::int64_t amount_ = 0;
};

namespace Widgets {

struct MeterParts {
    Ref<UiRect> root;
    Ref<Image> fill; // its fill amount is the meter's value
    Ref<Text> label; // over the bar, or in the ring's middle
};

// A bar meter, empty at first, with `label` over it (empty: none).
MeterParts ProgressBar(Object& parent, Vec2 size, Color colour, std::string label = "");
// A ring meter, full at first, with `label` in its middle.
MeterParts RingMeter(Object& parent, float diameter, Color colour, std::string label = "");

struct CashParts {
    Ref<UiRect> root;
    Ref<CashReadout> readout;
};
CashParts CashCounter(Object& parent, std::int64_t amount = 0, Vec2 size = {360, 110});

} // namespace Widgets
} // namespace hr
