#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <future>
#include <unordered_map>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <spdlog/spdlog.h>

namespace hr {

namespace {

constexpr float LowestPitch = 0.01f;

struct Voice {
    ALuint source = 0;
    std::shared_ptr<const AudioClip> clip; // kept while the voice may play it
    // Its clip is being read from the file; the voice starts once it is.
    bool waiting = false;
};

struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
};

} // namespace

struct AudioDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    int sampleRate = 0;
    std::unordered_map<VoiceId, Voice> voices;
    std::unordered_map<std::uint64_t, Buffer> buffers; // by clip serial
    // Clips left in their files being read for a waiting voice, by clip serial.
    std::unordered_map<std::uint64_t, std::future<std::vector<std::int16_t>>> reads;
    VoiceId nextVoice = 1;

    bool Silent() const { return context == nullptr; }

    // Several devices may be open (a test's loopback beside the game's); calls go to this one's.
    void Use() const {
        if (context && alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    bool Holds(const AudioClip& clip) const { return buffers.count(clip.Serial()) != 0; }

    // Starts reading a clip left in its file, unless that is under way.
    void Read(const std::shared_ptr<const AudioClip>& clip) {
        auto& read = reads[clip->Serial()];
        if (!read.valid()) read = std::async(std::launch::async, [clip] { return clip->ReadSamples(); });
    }

    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
        DropUnusedBuffers();
        Buffer& slot = buffers[clip->Serial()];
        if (slot.buffer == 0) {
            alGenBuffers(1, &slot.buffer);
            // A clip left in its file is read for the upload only: the output keeps its own copy.
            std::vector<std::int16_t> read;
            if (clip->InFile()) {
                auto reading = reads.find(clip->Serial());
                read = reading != reads.end() ? reading->second.get() : clip->ReadSamples();
                if (reading != reads.end()) reads.erase(reading);
            }
            const auto& samples = clip->InFile() ? read : clip->Samples();
            alBufferData(slot.buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
            slot.clip = clip;
        }
        return slot.buffer;
    }

    void Start(Voice& voice) {
        voice.waiting = false;
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferFor(voice.clip)));
        alSourcePlay(voice.source);
    }

    // Starts the waiting voices whose clips are read (all of them, waiting for the reads, with `wait`).
    void StartWaiting(bool wait) {
        for (auto& [id, voice] : voices) {
            if (!voice.waiting) continue;
            auto reading = reads.find(voice.clip->Serial());
            const bool read = reading == reads.end() || wait ||
                              reading->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            if (read) Start(voice);
        }
        // A read no voice waits for any more (stopped before it started) is let go once done.
        std::erase_if(reads, [&](const auto& reading) {
            const bool wanted = std::any_of(voices.begin(), voices.end(), [&](const auto& v) {
                return v.second.waiting && v.second.clip->Serial() == reading.first;
            });
            return !wanted && reading.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
    }

    bool HeldByAVoice(const std::shared_ptr<const AudioClip>& clip) const {
        return std::any_of(voices.begin(), voices.end(), [&](const auto& v) { return v.second.clip == clip; });
    }

    // A clip that nothing holds any more can have its samples freed, and so can a long one (a piece of
    // music: the game has a score for every activity, and keeping each copy made would hold them all)
    // that no voice holds; either way no source is attached to its buffer. Short sounds keep theirs,
    // ready for the next play.
    void DropUnusedBuffers() {
        for (auto it = buffers.begin(); it != buffers.end();) {
            auto clip = it->second.clip.lock();
            if (!clip || (clip->SampleCount() >= AudioClip::LongSamples && !HeldByAVoice(clip))) {
                alDeleteBuffers(1, &it->second.buffer);
                it = buffers.erase(it);
            } else {
                ++it;
            }
        }
    }

    ~State() {
        if (!context) return;
        Use();
        for (auto& [id, voice] : voices) alDeleteSources(1, &voice.source);
        for (auto& [serial, slot] : buffers) alDeleteBuffers(1, &slot.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }
};

AudioDevice::AudioDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}
AudioDevice::~AudioDevice() = default;

std::shared_ptr<AudioDevice> AudioDevice::OpenSilent() {
    return std::shared_ptr<AudioDevice>(new AudioDevice(std::make_unique<State>()));
}

std::shared_ptr<AudioDevice> AudioDevice::OpenDefault() {
    auto state = std::make_unique<State>();
    state->device = alcOpenDevice(nullptr);
    if (state->device) state->context = alcCreateContext(state->device, nullptr);
    if (!state->context) {
        if (state->device) alcCloseDevice(state->device);
        spdlog::info("No sound output on this machine; the game plays silently.");
        return OpenSilent();
    }
    alcMakeContextCurrent(state->context);
    ALCint rate = 0;
    alcGetIntegerv(state->device, ALC_FREQUENCY, 1, &rate);
    state->sampleRate = rate;
    return std::shared_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto state = std::make_unique<State>();
    state->device = open(nullptr);
    if (!state->device) return nullptr;
    state->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(state->device, "alcRenderSamplesSOFT"));
    const ALCint attributes[] = {ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    state->context = alcCreateContext(state->device, attributes);
    if (!state->context) {
        alcCloseDevice(state->device);
        return nullptr;
    }
    alcMakeContextCurrent(state->context);
    state->sampleRate = sampleRate;
    return std::shared_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

int AudioDevice::SampleRate() const {
    return state_->sampleRate;
}

AudioDevice::VoiceId AudioDevice::CreateVoice() {
    VoiceId id = state_->nextVoice++;
    Voice& voice = state_->voices[id];
    if (state_->Silent()) return id;
    state_->Use();
    alGenSources(1, &voice.source);
    // A plain sound: at the listener, unaffected by distance; stereo clips keep their channels.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice.source, AL_POSITION, 0, 0, 0);
    alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return id;
}

void AudioDevice::DestroyVoice(VoiceId id) {
    auto it = state_->voices.find(id);
    if (it == state_->voices.end()) return;
    if (!state_->Silent()) {
        state_->Use();
        alSourceStop(it->second.source);
        alDeleteSources(1, &it->second.source);
    }
    state_->voices.erase(it);
}

void AudioDevice::Play(VoiceId id, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    auto it = state_->voices.find(id);
    if (it == state_->voices.end() || !clip || state_->Silent()) return;
    Voice& voice = it->second;
    state_->Use();
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.clip = std::move(clip);
    Apply(id, settings);
    if (voice.clip->InFile() && !state_->Holds(*voice.clip)) {
        voice.waiting = true;
        state_->Read(voice.clip);
        return;
    }
    state_->Start(voice);
}

void AudioDevice::Pump() {
    if (state_->Silent() || state_->reads.empty()) return;
    state_->Use();
    state_->StartWaiting(false);
}

void AudioDevice::Apply(VoiceId id, const VoiceSettings& settings) {
    auto it = state_->voices.find(id);
    if (it == state_->voices.end() || state_->Silent()) return;
    state_->Use();
    ALuint source = it->second.source;
    alSourcef(source, AL_GAIN, std::max(settings.gain, 0.0f));
    alSourcef(source, AL_PITCH, std::max(settings.pitch, LowestPitch));
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void AudioDevice::Stop(VoiceId id) {
    auto it = state_->voices.find(id);
    if (it == state_->voices.end() || state_->Silent()) return;
    state_->Use();
    alSourceStop(it->second.source);
    // A stopped voice plays again only with a clip given anew, so it lets go of this one.
    alSourcei(it->second.source, AL_BUFFER, 0);
    it->second.clip.reset();
    it->second.waiting = false;
    state_->DropUnusedBuffers();
}

bool AudioDevice::IsPlaying(VoiceId id) const {
    auto it = state_->voices.find(id);
    if (it == state_->voices.end() || state_->Silent()) return false;
    if (it->second.waiting) return true;
    state_->Use();
    ALint playing = AL_STOPPED;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &playing);
    return playing == AL_PLAYING;
}

std::vector<float> AudioDevice::Render(int frames) {
    if (!state_->render || frames <= 0) return {};
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    state_->Use();
    state_->StartWaiting(true);
    state_->render(state_->device, out.data(), frames);
    return out;
}

} // namespace hr
