#include "core/GDPRHandler.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/GameTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "services/analytics/GAHandler.h"

namespace hr {

void GDPRHandler::OnStarted() {
    Run(Begin());
}

Routine GDPRHandler::Begin() {
    object().KeepAcrossLoads();
    co_await RealSeconds(ConsentSettleSeconds);
    // The runtime already holds frames to 60 a second, and the desktop window keeps the screen awake.
    OnConsentFetched();
}

void GDPRHandler::OnConsentFetched() {
    spdlog::info("Consent Completed. . . ");
    const float step = splashItems.empty() ? 0 : loadingDuration / static_cast<float>(splashItems.size());
    Run(ShowSplashItems(step));
    Run(FillLoadingBarCoroutine(loadingDuration));
    GAHandler::LogDesignEvent("Splash:Show");
}

Routine GDPRHandler::ShowSplashItems(float itemsEnableDelay) {
    // A copy: the pictures belong to the splash scene and may be gone by the last step.
    const std::vector<Ref<Object>> items = splashItems;
    for (const Ref<Object>& item : items) {
        if (item) item->Show();
        co_await Seconds(itemsEnableDelay);
    }
    splashItems.clear();
}

Routine GDPRHandler::FillLoadingBarCoroutine(float fillDuration) {
    float elapsed = 0;
    while (elapsed < fillDuration) {
        elapsed += Time::DeltaTime();
        if (loadingFill) loadingFill->SetFillAmount(std::clamp(elapsed / fillDuration, 0.0f, 1.0f));
        co_await NextFrame();
    }
    LoadGameplay();
}

void GDPRHandler::LoadGameplay() {
    if (loadingFill) loadingFill->SetFillAmount(1);
    world().LoadSceneAsync(NameOf(SceneName::Gameplay));
}

} // namespace hr
