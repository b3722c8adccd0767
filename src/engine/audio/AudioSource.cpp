/*
 * Drives one device voice from the component's fields. The voice is created at the first
 * successful Play, kept through Stop and disabling, and given back in OnDestroyed. Until then
 * voice_ is 0, and Stop, IsPlaying and OnDestroyed do nothing with the device.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/audio/AudioModule.h"
#include "engine/scene/Object.h"

namespace hr {

namespace {
constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 10.0f;
} // namespace

AudioModule* AudioSource::Audio() const {
    return world().Module<AudioModule>();
}

VoiceSettings AudioSource::Settings(const AudioModule& audio) const {
    // Only the volume is held to 0..1; the group may still raise the gain. Volume 1.5 in a group
    // at gain 2 gives 1 * 2 = 2.
    return {std::clamp(volume, 0.0f, 1.0f) * audio.mixer_.GainOf(group), std::clamp(pitch, LowestPitch, HighestPitch),
            loop};
}

void AudioSource::Play() {
    if (!IsLive()) {
        spdlog::warn("The sound source on \"{}\" cannot play while it is hidden or disabled.", object().name);
        return;
    }
    AudioModule* audio = Audio();
    if (!audio || !clip) return;
    if (!voice_) audio->Register(*this);
    audio->device_->Play(voice_, clip, Settings(*audio));
}

void AudioSource::Stop() {
    if (AudioModule* audio = voice_ ? Audio() : nullptr) audio->device_->Stop(voice_);
}

bool AudioSource::IsPlaying() const {
    AudioModule* audio = voice_ ? Audio() : nullptr;
    return audio && audio->device_->IsPlaying(voice_);
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisabled() {
    Stop();
}

void AudioSource::OnDestroyed() {
    if (AudioModule* audio = voice_ ? Audio() : nullptr) audio->Unregister(*this);
}

} // namespace hr
