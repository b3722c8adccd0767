/*
 * Keeps the switches, the stored volumes and the running sound in step. A press flips the stored
 * level, raises it through SoundManager::SetVolume and redraws both switches from the preferences,
 * so the popup holds no on or off state of its own.
 */
#include "core/screens/SettingsPopup.h"

#include "core/GameEvent.h"
#include "core/PreferenceHandler.h"
#include "core/SoundManager.h"
#include "engine/scene/Object.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/PageOpener.h"
#include "services/consent/AdMobConsent.h"

namespace hr {
namespace {

void ShowSwitch(const Ref<Image>& on, const Ref<Image>& off, bool isOn) {
    if (on) on->SetEnabled(isOn);
    if (off) off->SetEnabled(!isOn);
}

// Flips a stored level between off and full, clicking only when it comes on; gives the new level.
float Toggle(float stored) {
    // Any level but zero counts as on: 0.4 goes to 0, and the next press gives 1 rather than 0.4
    // again.
    if (stored != 0) return 0;
    SoundManager::InvokePlaySound("ButtonClick1");
    return 1;
}

} // namespace

void SettingsPopup::OnStarted() {
    UpdateUI();
    if (gameVersion) gameVersion->text = "V " + applicationVersion;
}

void SettingsPopup::UpdateUI() {
    ShowSwitch(musicOn, musicOff, PreferenceHandler::MusicVolume() != 0);
    ShowSwitch(soundOn, soundOff, PreferenceHandler::SoundVolume() != 0);
}

void SettingsPopup::OnMusicChange() {
    const float level = Toggle(PreferenceHandler::MusicVolume());
    PreferenceHandler::MusicVolume(level);
    // The flag tells the handlers which volume changed: true for music here, false for sound in
    // OnSoundChange.
    if (SoundManager::SetVolume.HasHandlers()) SoundManager::SetVolume.Raise(level, true);
    // Has to follow the store, since UpdateUI reads the preferences and not the local level.
    UpdateUI();
}

void SettingsPopup::OnSoundChange() {
    const float level = Toggle(PreferenceHandler::SoundVolume());
    PreferenceHandler::SoundVolume(level);
    if (SoundManager::SetVolume.HasHandlers()) SoundManager::SetVolume.Raise(level, false);
    UpdateUI();
}

void SettingsPopup::BackButton() {
    // Ends the cooldown pause that UiManager::SettingButtonClick asked for when it opened the
    // popup.
    GameEvent::InvokeOnPauseCooldownDoorSequence(false);
    Time::SetScale(1);
    SoundManager::InvokePlaySound("ButtonClick1");
    object().Hide();
}

void SettingsPopup::UpdateConsent() {
    SoundManager::InvokePlaySound("ButtonClick1");
    // The form's outcome changes nothing here: the consent component keeps the answer itself.
    if (AdMobConsent::Instance) AdMobConsent::Instance->WihtdrawConsent(this, &SettingsPopup::OnConsentAnswered);
}

void SettingsPopup::PrivacyPolicy() {
    SoundManager::InvokePlaySound("ButtonClick1");
    if (pageOpener) pageOpener->Open(privacyPolicyUrl);
}

} // namespace hr
