#pragma once

// The splash loader. Once consent has been asked for, its object is switched on; it then keeps itself
// alive across the scene load, waits a second of real time, shows the splash pictures one after
// another while the loading bar fills, and loads the gameplay scene when the bar is full.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Image;

class GDPRHandler : public Component {
public:
    static constexpr float ConsentSettleSeconds = 1;

    std::vector<Ref<Object>> splashItems; // shown in list order
    Ref<Image> loadingFill;
    Ref<Object> loadingPannel;
    float loadingDuration = 0; // seconds, for the bar and the pictures alike

    // Starts the pictures and the bar.
    void OnConsentFetched();

protected:
    void OnStarted() override;

private:
    Routine Begin();
    Routine ShowSplashItems(float itemsEnableDelay);
    Routine FillLoadingBarCoroutine(float fillDuration);
    void LoadGameplay();
};

} // namespace hr
