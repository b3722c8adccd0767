#pragma once

// The world's sound: the output device and the mixer, and every source that has played. Each frame it
// passes the sources' volume, pitch and looping, through their group's level, to what is playing; a
// level changed on the mixer is heard at once.

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace hr {

class AudioSource;

class AudioModule : public WorldModule {
public:
    explicit AudioModule(std::shared_ptr<AudioDevice> device = AudioDevice::OpenDefault());
    ~AudioModule() override;

    AudioMixer& Mixer() { return mixer_; }
    AudioDevice& Device() { return *device_; }

    // Stops every source, music included.
    void StopAll();

    void Frame(float) override;

private:
    friend class AudioSource;
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void ApplyAll();

    std::shared_ptr<AudioDevice> device_;
    AudioMixer mixer_;
    std::vector<Ref<AudioSource>> sources_;
};

} // namespace hr
