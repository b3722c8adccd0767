#pragma once

// Staging of the shared screens: the templates the rules load by name (the completion panel and its
// student rows), and the pieces the gameplay scene places once (the black transition).
//
//     RegisterScreenTemplates(world);   // "Completion", "StudentRow"
//     flow.BlackScreen = StageBlackScreen(sceneRoot);

#include "engine/scene/Ref.h"

namespace hr {

class Image;
class Object;
class World;

// Sort orders of the screen canvases, bottom to top.
namespace CanvasOrder {
inline constexpr int Hud = 10;
inline constexpr int Popup = 30;
inline constexpr int Reward = 40;
inline constexpr int Transition = 60;
} // namespace CanvasOrder

void RegisterScreenTemplates(World& world);

// The completion panel, built under the template's root.
void StageCompletionPanel(Object& root);
// A full-screen black cover that fades and hides itself each time it is switched on; hidden at first.
Ref<Image> StageBlackScreen(Object& parent);

} // namespace hr
