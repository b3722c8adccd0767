#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <spdlog/spdlog.h>

namespace hr {

namespace {

constexpr float LowestPitch = 0.01f;

// A long clip reaches the output a stretch at a time, through a few queued buffers refilled as they
// play out: this many, each this long, so that a slow frame or two never leaves the output waiting.
constexpr int StreamBuffers = 4;
constexpr float StreamBufferSeconds = 0.5f;

// Where a long clip's voice has got to in feeding it to the output.
struct Stream {
    std::array<ALuint, StreamBuffers> buffers{};
    std::size_t nextFrame = 0; // the first frame not yet queued
    bool loop = false;
    bool ended = false;   // every frame of a clip that does not loop is queued
    bool running = false; // played and not stopped: a source starved by a slow frame is restarted
    bool readFailed = false;
    std::vector<std::int16_t> chunk;
};

struct Voice {
    ALuint source = 0;
    std::shared_ptr<const AudioClip> clip; // kept while the voice may play it
    std::unique_ptr<Stream> stream;        // for a long clip
};

struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
};

bool IsLong(const AudioClip& clip) {
    return clip.SampleCount() >= AudioClip::LongSamples;
}

ALenum FormatOf(const AudioClip& clip) {
    return clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

} // namespace

struct AudioDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    int sampleRate = 0;
    std::unordered_map<VoiceId, Voice> voices;
    std::unordered_map<std::uint64_t, Buffer> buffers; // short clips', by clip serial
    VoiceId nextVoice = 1;

    bool Silent() const { return context == nullptr; }

    // Several devices may be open (a test's loopback beside the game's); calls go to this one's.
    void Use() const {
        if (context && alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    // A short clip's buffer, made on its first play and kept for the next; a clip left in its file is
    // read for the upload only, since the output keeps its own copy.
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
        DropUnusedBuffers();
        Buffer& slot = buffers[clip->Serial()];
        if (slot.buffer == 0) {
            alGenBuffers(1, &slot.buffer);
            std::vector<std::int16_t> read;
            if (clip->InFile()) read = clip->ReadSamples();
            const auto& samples = clip->InFile() ? read : clip->Samples();
            alBufferData(slot.buffer, FormatOf(*clip), samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
            slot.clip = clip;
        }
        return slot.buffer;
    }

    // The buffers of clips that nothing holds any more; no source is attached to them.
    void DropUnusedBuffers() {
        for (auto it = buffers.begin(); it != buffers.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.buffer);
                it = buffers.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Reads the clip's next stretch into `buffer`, from its start again when it loops; false once a
    // clip that does not loop has nothing left to give.
    static bool Fill(Voice& voice, ALuint buffer) {
        Stream& stream = *voice.stream;
        const AudioClip& clip = *voice.clip;
        const std::size_t channels = static_cast<std::size_t>(clip.Channels());
        const std::size_t frames = clip.Frames();
        if (stream.ended || frames == 0) return false;
        const auto chunkFrames =
            std::max<std::size_t>(1, static_cast<std::size_t>(StreamBufferSeconds * float(clip.SampleRate())));
        stream.chunk.resize(chunkFrames * channels);
        std::size_t filled = 0;
        while (filled < chunkFrames && !stream.ended) {
            const std::size_t take = std::min(chunkFrames - filled, frames - stream.nextFrame);
            const auto into = std::span(stream.chunk).subspan(filled * channels, take * channels);
            // A file gone since plays as silence, and says so once.
            if (stream.readFailed)
                std::fill(into.begin(), into.end(), std::int16_t{0});
            else
                stream.readFailed = !clip.StreamSamples(stream.nextFrame * channels, into);
            filled += take;
            stream.nextFrame += take;
            if (stream.nextFrame >= frames) {
                stream.nextFrame = 0;
                stream.ended = !stream.loop;
            }
        }
        alBufferData(buffer, FormatOf(clip), stream.chunk.data(),
                     static_cast<ALsizei>(filled * channels * sizeof(std::int16_t)), clip.SampleRate());
        return true;
    }

    // Starts a long clip on the voice from its start: its first stretches queued, the rest to follow.
    void StartStream(Voice& voice, bool loop) {
        voice.stream = std::make_unique<Stream>();
        Stream& stream = *voice.stream;
        alGenBuffers(StreamBuffers, stream.buffers.data());
        stream.loop = loop;
        for (ALuint buffer : stream.buffers)
            if (Fill(voice, buffer)) alSourceQueueBuffers(voice.source, 1, &buffer);
        stream.running = true;
    }

    // Refills the stretches a streaming voice has played, and restarts one that ran dry.
    void Feed(Voice& voice) {
        Stream& stream = *voice.stream;
        if (!stream.running) return;
        ALint played = 0;
        alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &played);
        for (ALint i = 0; i < played; ++i) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(voice.source, 1, &buffer);
            if (Fill(voice, buffer)) alSourceQueueBuffers(voice.source, 1, &buffer);
        }
        ALint state = AL_STOPPED, queued = 0;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
        if (state == AL_PLAYING || state == AL_PAUSED) return;
        if (queued > 0)
            alSourcePlay(voice.source); // starved by a slow frame
        else
            stream.running = false; // played to its end
    }

    void FeedAll() {
        if (Silent()) return;
        Use();
        for (auto& [id, voice] : voices)
            if (voice.stream) Feed(voice);
    }

    // Stops the voice and takes whatever it plays off it; a stream's buffers go with it, so a score
    // that is not playing holds nothing.
    static void Halt(Voice& voice) {
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        if (voice.stream) alDeleteBuffers(StreamBuffers, voice.stream->buffers.data());
        voice.stream.reset();
    }

    ~State() {
        if (!context) return;
        Use();
        for (auto& [id, voice] : voices) {
            alDeleteSources(1, &voice.source);
            if (voice.stream) alDeleteBuffers(StreamBuffers, voice.stream->buffers.data());
        }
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
        State::Halt(it->second);
        alDeleteSources(1, &it->second.source);
    }
    state_->voices.erase(it);
}

void AudioDevice::Play(VoiceId id, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    auto it = state_->voices.find(id);
    if (it == state_->voices.end() || !clip || state_->Silent()) return;
    Voice& voice = it->second;
    state_->Use();
    State::Halt(voice);
    voice.clip = std::move(clip);
    if (IsLong(*voice.clip))
        state_->StartStream(voice, settings.loop);
    else
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(state_->BufferFor(voice.clip)));
    Apply(id, settings);
    alSourcePlay(voice.source);
}

void AudioDevice::Apply(VoiceId id, const VoiceSettings& settings) {
    auto it = state_->voices.find(id);
    if (it == state_->voices.end() || state_->Silent()) return;
    state_->Use();
    Voice& voice = it->second;
    alSourcef(voice.source, AL_GAIN, std::max(settings.gain, 0.0f));
    alSourcef(voice.source, AL_PITCH, std::max(settings.pitch, LowestPitch));
    // A streamed clip loops by reading from its start again; the output would repeat the queue instead.
    const bool streamed = voice.stream && voice.stream->running;
    alSourcei(voice.source, AL_LOOPING, settings.loop && !streamed ? AL_TRUE : AL_FALSE);
    if (streamed && settings.loop != voice.stream->loop) {
        voice.stream->loop = settings.loop;
        if (settings.loop) voice.stream->ended = false;
    }
}

void AudioDevice::Stop(VoiceId id) {
    auto it = state_->voices.find(id);
    if (it == state_->voices.end() || state_->Silent()) return;
    state_->Use();
    // A stopped voice plays again only with a clip given anew, so it lets go of this one.
    State::Halt(it->second);
    it->second.clip.reset();
    state_->DropUnusedBuffers();
}

bool AudioDevice::IsPlaying(VoiceId id) const {
    auto it = state_->voices.find(id);
    if (it == state_->voices.end() || state_->Silent()) return false;
    state_->Use();
    // A stream starved by a slow frame still plays: it is fed and restarted here.
    if (it->second.stream && it->second.stream->running) {
        state_->Feed(it->second);
        return it->second.stream->running;
    }
    ALint playing = AL_STOPPED;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &playing);
    return playing == AL_PLAYING;
}

void AudioDevice::Update() {
    state_->FeedAll();
}

std::vector<float> AudioDevice::Render(int frames) {
    if (!state_->render || frames <= 0) return {};
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    // In slices no longer than a streamed stretch, fed between, as the game's frames would.
    const int slice = std::max(1, static_cast<int>(StreamBufferSeconds * float(state_->sampleRate)) / 2);
    for (int done = 0; done < frames; done += slice) {
        state_->FeedAll();
        state_->Use();
        state_->render(state_->device, out.data() + std::size_t(done) * 2, std::min(slice, frames - done));
    }
    return out;
}

} // namespace hr
