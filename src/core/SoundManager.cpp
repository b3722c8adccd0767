/*
 * Plays, stops and adjusts sounds by name for callers that never hold the manager. The static
 * calls raise class-wide events; OnEnabled ties those events to the private handlers and
 * OnDisabled unties them. The handlers work on the shared Settings table, where SourceOf finds an
 * entry's source, and volume changes go on to the settings and, for a choice that is to last, to
 * PreferenceHandler. OnCreated has to run first, as the handlers use Settings without a null test.
 */
#include "core/SoundManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/PreferenceHandler.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {

void SoundManager::InvokePlaySound(const std::string& soundName) {
    PlaySound.Raise(soundName);
}

void SoundManager::InvokePlaySound(const std::string& soundName, Vec3 position) {
    PlaySoundOnPosition.Raise(soundName, position);
}

void SoundManager::InvokeStopSound(const std::string& soundName) {
    StopSound.Raise(soundName);
}

void SoundManager::InvokeStopAllSounds() {
    StopAllCurrentSFXEvent.Raise();
}

void SoundManager::InvokeSetPitch(const std::string& soundName, float pitchValue) {
    SetPitch.Raise(soundName, pitchValue);
}

void SoundManager::PlayButtonClickSfx() {
    PlaySound.Raise("ButtonClick");
}

void SoundManager::OnCreated() {
    if (!object().Parent()) object().KeepAcrossLoads();
    if (!Settings) {
        spdlog::error("Sound: the sound manager has no sound settings; give it the loaded table");
        Settings = std::make_shared<SoundSettings>();
    }
    Settings->Initialize(*this);
}

void SoundManager::OnEnabled() {
    PlaySound.Add(this, &SoundManager::Play);
    PlaySoundOnPosition.Add(this, &SoundManager::PlayOnPosition);
    StopSound.Add(this, &SoundManager::Stop);
    StopAllCurrentSFXEvent.Add(this, &SoundManager::StopAll);
    SetPitch.Add(this, &SoundManager::ChangePitch);
    SetVolume.Add(this, &SoundManager::SetGameVolume);
    SetNoInternetGameSound.Add(this, &SoundManager::SetConnectivityLevel);

    // Only a stored "off" is applied; otherwise the mix starts from the table's levels.
    if (PreferenceHandler::MusicVolume() == 0) SetGameVolume(0, true);
    if (PreferenceHandler::SoundVolume() == 0) SetGameVolume(0, false);
}

// Each Add in OnEnabled needs its Remove here: the events are static and would otherwise go on
// holding this manager after it is disabled.
void SoundManager::OnDisabled() {
    PlaySound.Remove(this, &SoundManager::Play);
    PlaySoundOnPosition.Remove(this, &SoundManager::PlayOnPosition);
    StopSound.Remove(this, &SoundManager::Stop);
    StopAllCurrentSFXEvent.Remove(this, &SoundManager::StopAll);
    SetPitch.Remove(this, &SoundManager::ChangePitch);
    SetVolume.Remove(this, &SoundManager::SetGameVolume);
    SetNoInternetGameSound.Remove(this, &SoundManager::SetConnectivityLevel);
}

// An entry whose source is not set also gives null, but without the warning, so callers test the
// result.
AudioSource* SoundManager::SourceOf(const std::string& soundName) {
    Sound* sound = Settings->Find(soundName);
    if (!sound) {
        spdlog::warn("Sound: {} not found!", soundName);
        return nullptr;
    }
    return sound->source.Get();
}

void SoundManager::Play(const std::string& soundName) {
    if (AudioSource* source = SourceOf(soundName)) source->Play();
}

void SoundManager::PlayOnPosition(const std::string& soundName, Vec3 position) {
    if (AudioSource* source = SourceOf(soundName)) {
        // Moved before playing, so the sound starts at the new place. Nothing here moves the
        // source back, so a later Play by name starts from there too.
        source->transform().SetPosition(position);
        source->Play();
    }
}

void SoundManager::Stop(const std::string& soundName) {
    if (AudioSource* source = SourceOf(soundName); source && source->IsPlaying()) source->Stop();
}

void SoundManager::StopAll() {
    for (Sound& sound : Settings->Sounds)
        if (sound.source) sound.source->Stop();
}

void SoundManager::ChangePitch(const std::string& soundName, float pitch) {
    // Goes through the whole table, as a name may repeat; an unknown name changes nothing and logs
    // nothing. The pitch type clamps the value: 5 is kept as 3, and 0 as 0.1.
    for (Sound& sound : Settings->Sounds)
        if (sound.name == soundName) sound.pitch = pitch;
}

void SoundManager::SetGameVolume(float level, bool isMusic) {
    if (isMusic) {
        PreferenceHandler::MusicVolume(level);
        Settings->SetMusicVolume(*this, level);
    } else {
        PreferenceHandler::SoundVolume(level);
        Settings->SetSfxAndUIVolume(*this, level);
    }
}

void SoundManager::SetConnectivityLevel(float level) {
    // Leaves the stored SoundVolume as it is, so the player's choice can still be read later.
    Settings->SetSfxAndUIVolume(*this, level);
}

void SoundManager::SetMute(bool value) {
    Settings->mute = value;
    // The level is worked out again from masterVolume, which muting leaves alone, so unmuting
    // returns to it. Without a mixer only the flag changes.
    if (Settings->audioMixer)
        Settings->audioMixer->SetDecibels("volume", value ? AudioMixer::SilentDecibels
                                                          : SoundSettings::ToDecibels(Settings->masterVolume));
}

void SoundManager::UpdateMixerAtNextStep() {
    Run(ApplyLevels());
}

Routine SoundManager::ApplyLevels() {
    co_await NextPhysicsStep();
    Settings->SetVolume(Settings->masterVolume, Settings->sfxVolume, Settings->uiVolume, Settings->musicVolume);
}

} // namespace hr
