/*
 * Keeps the playing voices in step with their sources and the mixer. A source joins sources_
 * through Register at its first Play and leaves through Unregister when it is destroyed. In
 * between, ApplyAll sends its settings to the device every frame and whenever the mixer reports a
 * change.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace hr {

AudioModule::AudioModule(std::shared_ptr<AudioDevice> device) : device_(std::move(device)) {
    if (!device_) device_ = AudioDevice::OpenSilent();
    mixer_.changed = [this] { ApplyAll(); };
}

// With its voice at 0, a source destroyed later skips Unregister and does not reach for this
// module.
AudioModule::~AudioModule() {
    // Sources normally go first; any left simply lose their voice.
    for (auto& source : sources_)
        if (source) source->voice_ = 0;
}

void AudioModule::StopAll() {
    for (auto& source : sources_)
        if (source) source->Stop();
}

void AudioModule::Frame(float) {
    device_->Pump();
    ApplyAll();
}

void AudioModule::ApplyAll() {
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    for (auto& source : sources_)
        if (source->voice_ && device_->IsPlaying(source->voice_))
            device_->Apply(source->voice_, source->Settings(*this));
}

void AudioModule::Register(AudioSource& source) {
    source.voice_ = device_->CreateVoice();
    sources_.emplace_back(&source);
}

void AudioModule::Unregister(AudioSource& source) {
    device_->DestroyVoice(source.voice_);
    source.voice_ = 0;
    std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return !s || s.Get() == &source; });
}

} // namespace hr
