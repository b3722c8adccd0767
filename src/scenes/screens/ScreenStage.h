#pragma once

// Staging of the shared screens: the templates the rules load by name (the completion panel, its
// student rows and the class quit popup), and the pieces the gameplay scene places once (the
// heads-up display with its popups, the black transition).
//
//     RegisterScreenTemplates(world);   // "Completion", "StudentRow"
//     flow.BlackScreen = StageBlackScreen(sceneRoot);

#include "engine/scene/Ref.h"

namespace hr {

class Button;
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

struct StagedHud {
    Ref<Object> hud;            // carries the display's rule
    Ref<Object> playerControls; // the lowest layer of the display, for the walking stick
    Ref<Button> activitySkipButton;
};
// The heads-up display with its popups (school quit, settings, shop), each on its screen canvas.
StagedHud StageHud(Object& parent);
void RegisterHudTemplates(World& world); // "ClassQuit"

// The completion panel, built under the template's root ("Completion").
void StageCompletionPanel(Object& root);
// Draws the pictures of the completion panel (its stars, coins and marks) ahead of the first, keeps
// them for the run and sends them to the GPU with the next frame, so that opening it does neither.
void PrepareCompletionPanel(World& world);
// The reward panel of a lost outdoor activity ("OutDoorPanelFailed"): an outdoor activity's template
// makes it under itself when the activity is lost.
void StageOutdoorFailedPanel(Object& root);
// A full-screen black cover that fades and hides itself each time it is switched on; hidden at first.
Ref<Image> StageBlackScreen(Object& parent);

} // namespace hr
