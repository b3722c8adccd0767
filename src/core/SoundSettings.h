#pragma once

// The sound table and the levels of the mix, shared by every sound manager. Levels are linear, 0 to
// 1, and reach the mixer as decibels: 1 is 0 dB, 0.5 is -40 dB, 0 is silent (-80 dB). The mixer has
// the groups "Music", "UI" and "SFX" under the master, exposed as "music", "ui", "sfx" and "volume".

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Sound.h"
#include "engine/scene/Object.h"

namespace hr {

class AudioMixer;
class SoundManager;

class SoundSettings : public Referable {
public:
    AudioMixer* audioMixer = nullptr; // the world's mixer unless set
    float masterVolume = 1;
    float sfxVolume = 1;
    float uiVolume = 1;
    float musicVolume = 1;
    bool mute = false;
    std::vector<Sound> Sounds;
    std::vector<Ref<Object>> instantiatedAudioSources;
    float alertDelay = 0;

    // Adds the three groups and the four exposed levels to a mixer.
    static void PrepareMixer(AudioMixer& mixer);

    // Makes one source per entry under the manager, in table order, and brings the mixer up to date.
    void Initialize(SoundManager& manager);

    static std::string_view GetAudioMixerGroup(SoundType type);
    // Each level that is 0 or more sets its parameter; a negative one leaves it as it is.
    void SetVolume(float master, float sfx, float ui, float music);

    void SetMusicVolume(SoundManager& manager, float level);
    void SetSfxVolume(SoundManager& manager, float level);
    void SetSfxAndUIVolume(SoundManager& manager, float level);
    void UpdateVolume(SoundManager& manager);

    bool isMute() const { return mute; }
    std::vector<Sound>& AllSounds() { return Sounds; }
    // The first entry of that name, or null.
    Sound* Find(std::string_view name);

    static float ToDecibels(float level);
};

// The baked sound table of an asset folder: `sounds.json`, each entry with its clip from `sounds/`.
// An entry whose clip cannot be read is left out (logged); a missing or broken table gives an empty one.
std::shared_ptr<SoundSettings> LoadSoundSettings(const std::filesystem::path& assets);

} // namespace hr
