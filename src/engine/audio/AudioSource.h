#pragma once

// Plays one clip through a mixer group. Playing again restarts the clip rather than layering a second
// copy; hiding the object stops it. A looping clip repeats without a gap, as music needs.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace hr {

class AudioModule;

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    std::string group; // the mixer group it plays through; empty for the master alone
    float volume = 1;  // 0..1
    float pitch = 1;   // playback speed: 2 plays an octave higher and twice as fast
    bool loop = false;
    bool playOnEnable = false;

    // From the clip's start. A source on a hidden object cannot play (a warning says so).
    void Play();
    void Stop();
    bool IsPlaying() const;

    // What the device is given: the fields kept in range, through the group's level.
    VoiceSettings Settings(const AudioModule& audio) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class AudioModule;
    AudioModule* Audio() const;

    AudioDevice::VoiceId voice_ = 0;
};

} // namespace hr
