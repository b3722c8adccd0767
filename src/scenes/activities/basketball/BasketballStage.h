#pragma once

// The basketball court's template, "PlayBasketBall": the court's floor, a hoop on a moving stand with
// its rim, board and net, the throwing teacher with the launcher at the hands, the pooled balls, the
// celebration, and the court's screen layer. It is placed at the basketball interaction point, whose
// own court it covers while it plays.

namespace hr {

class World;

void RegisterBasketballTemplates(World& world);

} // namespace hr
