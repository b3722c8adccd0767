#pragma once

// The penalty shoot-out's template, "FootballActivity": three ball spots before the pitch's west goal,
// a camera and marker for each, the goal's posts, bar, net and judging volumes, the keeper on its line,
// and the shoot-out's screen layer. It is placed at the football interaction point.

namespace hr {

class World;

void RegisterFootballTemplates(World& world);

} // namespace hr
