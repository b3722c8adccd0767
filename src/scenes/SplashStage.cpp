#include <memory>

#include "art/Palette.h"
#include "art/ui/Branding.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Meters.h"
#include "core/GDPRHandler.h"
#include "core/SoundManager.h"
#include "core/SoundSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/KeepAcrossLoads.h"
#include "scenes/Scenes.h"
#include "scenes/services/ServiceStage.h"
#include "services/ads/AdsCalling.h"
#include "services/analytics/GAHandler.h"

namespace hr {
namespace {

// The bar fills, and the pictures pass, over this many seconds.
constexpr float LoadingSeconds = 3;
constexpr Vec2 BarSize{760, 64};

// The services the whole run leans on, made once here and kept across scene loads.
void StageServices(Object& root) {
    Object& services = root.AddChild("Services");
    services.Add<KeepAcrossLoads>();
    services.Add<GAHandler>();
    services.Add<AdsCalling>();
    StageAdServices(services);
    auto& sound = services.Add<SoundManager>();
    sound.Settings = root.world().Load<SoundSettings>("Sounds");
}

// The loading bar waits out of sight while the consent form is asked, and shows when loading starts
// (the consent flow switches the loader on).
class ShowWhenLoading : public Component {
public:
    Ref<Object> bar;

protected:
    void OnEnabled() override {
        if (bar) bar->Show();
    }
};

} // namespace

void StageSplash(Object& root) {
    StageServices(root);

    Object& canvas = root.AddChild("SplashCanvas");
    canvas.Add<UiRect>().Stretch();
    canvas.Add<Canvas>();
    UiRect& backdrop = Widgets::FillChild(canvas, "Backdrop");
    backdrop.object().Add<Image>().color = Palette::SkyHigh;

    // The pictures stack up one over another as the bar fills; the logo and the bar stay on top.
    std::vector<Ref<Object>> pictures;
    for (int i = 0; i < Widgets::SplashPictureCount; ++i) {
        Ref<Image> picture = Widgets::SplashPicture(canvas, i);
        picture->object().Hide();
        pictures.push_back(picture->object());
    }
    Ref<UiRect> logo = Widgets::Logo(canvas, 920);
    logo->SetAnchoredPosition({0, 420});

    Widgets::MeterParts bar = Widgets::ProgressBar(canvas, BarSize, Palette::Go, "Loading...");
    bar.root->Place({0.5f, 0}, {0, 260}, bar.root->Size());

    Object& loaderObject = root.AddChild("SplashLoader");
    auto& loader = loaderObject.Add<GDPRHandler>();
    loader.splashItems = pictures;
    loader.loadingFill = bar.fill;
    loader.loadingPannel = bar.root->object();
    bar.root->object().Hide();
    loaderObject.Add<ShowWhenLoading>().bar = bar.root->object();
    loader.loadingDuration = LoadingSeconds;
    // The consent flow switches the loader on once consent has been asked for.
    StageConsent(root, loaderObject);
}

} // namespace hr
