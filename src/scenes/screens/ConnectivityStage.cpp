/*
 * Builds a hidden full-screen "No Internet" panel and the InternetChecking component that is given
 * it. The component receives the layer and the retry button as references, and the showing and
 * retrying are left to it. A non-empty probe address replaces the component's own; an empty one
 * leaves it alone.
 */
#include "scenes/screens/ConnectivityStage.h"

#include "art/Palette.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Panels.h"
#include "art/ui/UiPictures.h"
#include "core/InternetChecking.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "scenes/screens/ScreenStage.h"

namespace hr {

using namespace Widgets;

void StageConnectivityWatch(Object& parent, std::string probeUrl) {
    // Popup + 5 is 35: over the display's popups at 30, under the reward panels at 40.
    Object& layer = AddScreenCanvas(parent.world(), "NoInternet", CanvasOrder::Popup + 5, &parent);
    // The watch sits on its own child of `parent`, outside the layer, so hiding the layer does not
    // switch it off.
    auto& watch = parent.AddChild("InternetChecking").Add<InternetChecking>();
    if (!probeUrl.empty()) watch.internetTestUrl = std::move(probeUrl);

    UiRect& screen = FillChild(layer, "NoInternetPanel");
    Overlay(screen.object(), 0.7f);
    // Tall enough for the message's three lines between the sign and the button.
    PanelParts board = Panel(screen.object(), "No Internet", Palette::Brick, {860, 1000});
    Object& content = board.content->object();
    UiRect& icon = PlacedChild(content, "Signal", {0.5f, 1}, Vec2(230), {0, -170});
    PictureImage(icon, UiPictureNames::NoSignal);
    UiRect& message = PlacedChild(content, "Message", {0.5f, 1}, {720, 190}, {0, -390});
    Text& text = Label(message, "The school needs a connection. Check it and try again.", 56);
    text.raycastTarget = false;
    text.color = Palette::Ink;
    text.outlineWidth = 0;
    ButtonParts retry = PillButton(content, "Try Again", Palette::Go, {520, 160});
    retry.root->object().name = "TryAgain";
    retry.root->Place({0.5f, 0}, {0, 110}, retry.root->Size());
    watch.tryAgain = retry.button;
    // The whole layer is handed over, so dimming and board come and go together.
    watch.noInternetPanel = layer;
    layer.Hide();
}

} // namespace hr
