// The interface kit on the real screen, sheet by sheet, as the game stages it.

#include "Player.h"
#include "Scenario.h"
#include "art/ui/KitSheets.h"
#include "art/ui/UiPictures.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace hr::playtest {
namespace {

void BuildSheets(Object& root) {
    root.AddChild("Camera").Add<Camera>();
    Widgets::RegisterPictures(root.world());
    Object& completion = AddScreenCanvas(root.world(), "CompletionSheet", 0, &root);
    Widgets::CompletionSheet(completion);
    Object& controls = AddScreenCanvas(root.world(), "ControlsSheet", 0, &root);
    Widgets::ControlsSheet(controls);
    controls.SetActive(false);
    Object& popup = AddScreenCanvas(root.world(), "PopupSheet", 0, &root);
    Widgets::PopupSheet(popup);
    popup.SetActive(false);
}

void UseSheets(PlayerSetup& setup) {
    setup.firstScene = "InterfaceKit";
    setup.registerExtra = [](World& world) { world.RegisterScene("InterfaceKit", 94, BuildSheets); };
}

} // namespace

PLAYTEST_PREPARED(InterfaceKit, "interface-kit", "Every widget of the interface kit, as the game stages them",
                  UseSheets) {
    const char* sheets[] = {"CompletionSheet", "ControlsSheet", "PopupSheet"};
    for (int i = 0; i < 3; ++i) {
        for (const char* other : sheets) player.Need(other).SetActive(other == sheets[i]);
        player.Wait(1.6f); // stamps land and stars pop in
        player.Shot(std::string("0") + std::to_string(i + 1) + "-" + sheets[i]);
    }
    // The popup answers by touch.
    player.TapWidget("Stay Button");
}

} // namespace hr::playtest
