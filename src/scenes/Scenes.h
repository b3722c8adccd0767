#pragma once

// The game's two scenes: the splash (build index 0), which asks for consent, shows the logo and the
// splash pictures while the loading bar fills and then loads the gameplay scene (build index 1), the
// school with the flow controller, the heads-up display and the black transition.
//
//     RegisterScenes(world);
//     world.LoadScene(0);

namespace hr {

class Object;
class World;

// Registers the run's shared data, the screens' templates and both scenes.
void RegisterScenes(World& world);

void StageSplash(Object& root);
void StageGameplay(Object& root);

} // namespace hr
