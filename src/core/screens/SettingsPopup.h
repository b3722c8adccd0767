#pragma once

// The settings popup: music and sound switches (stored as "MusicVolume" and "SoundVolume", 0 off and
// anything else on), the game's version, the consent form again and the privacy page. Opening it does not pause the
// game; closing it sets the time scale back to 1.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Image;
class PageOpener;
class Text;

class SettingsPopup : public Component {
public:
    Ref<Image> musicOn, musicOff, soundOn, soundOff;
    Ref<Text> gameVersion;
    std::string applicationVersion;
    std::shared_ptr<PageOpener> pageOpener;
    std::string privacyPolicyUrl;

    void OnMusicChange();
    void OnSoundChange();
    void BackButton();
    void UpdateUI();
    void UpdateConsent();
    void PrivacyPolicy();

protected:
    void OnStarted() override;

private:
    void OnConsentAnswered(int) {}
};

} // namespace hr
