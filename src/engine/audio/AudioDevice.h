#pragma once

// The sound output and the voices that play into it. A voice plays one clip at a gain, a pitch and
// with or without looping; a source owns one voice.
//
// The default device is the system's sound output. On a machine with none the device is silent: every
// call works and nothing is heard. A loopback device sends the mix to no speaker but renders it on
// request, so a test can listen to exactly what the game would play.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace hr {

struct VoiceSettings {
    float gain = 1;  // linear, after the mixer
    float pitch = 1; // playback speed; 2 is an octave up
    bool loop = false;
};

class AudioDevice {
public:
    using VoiceId = std::uint32_t; // 0 is no voice

    // The system's output, or a silent device when there is none (logged once, not an error).
    static std::shared_ptr<AudioDevice> OpenDefault();
    // A device that renders into memory; null when the sound library cannot make one.
    static std::shared_ptr<AudioDevice> OpenLoopback(int sampleRate = 48000);
    static std::shared_ptr<AudioDevice> OpenSilent();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    int SampleRate() const;

    VoiceId CreateVoice();
    void DestroyVoice(VoiceId voice);
    // Plays `clip` from its start, cutting off whatever the voice played before. A clip left in its file
    // that the output does not hold yet is read on a thread of its own, and the voice starts at the first
    // Pump after the read (a frame or two later), so a piece of music never stalls the frame asking for it.
    // The voice counts as playing meanwhile.
    void Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    // Starts the voices whose clips have been read since they were asked for; the audio module calls it
    // every frame.
    void Pump();
    void Apply(VoiceId voice, const VoiceSettings& settings);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;

    // A loopback device's next `frames` of the mix, as interleaved stereo floats (left, right), once
    // every voice asked to play has started. Empty for any other device.
    std::vector<float> Render(int frames);

private:
    struct State;
    explicit AudioDevice(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace hr
