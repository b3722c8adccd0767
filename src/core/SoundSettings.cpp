/*
 * Turns the baked sound table into live sources and feeds the mixer its levels. LoadSoundSettings
 * fills Sounds from JSON; Initialize then readies the mixer, gives every entry its own AudioSource
 * and asks the manager for a mixer update. The volume setters store a level and make the same
 * request, while SetVolume is what writes decibels. Group names must agree between MixerLevels,
 * GetAudioMixerGroup and ParseSoundType.
 */
#include "core/SoundSettings.h"

#include <fstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "core/SoundManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"

namespace hr {

namespace {

struct Exposed {
    const char* parameter;
    const char* group;
};
// SetVolume pairs entry i with its own arguments in the order master, sfx, ui, music. Reordering
// one without the other would send a level to the wrong parameter.
constexpr Exposed MixerLevels[] = {{"volume", AudioMixer::Master}, {"sfx", "SFX"}, {"ui", "UI"}, {"music", "Music"}};

// Matching is exact, so "music" in lower case counts as SFX, as does an unknown name.
SoundType ParseSoundType(std::string_view group) {
    if (group == "Music") return SoundType::Music;
    if (group == "UI") return SoundType::UI;
    return SoundType::SFX;
}

} // namespace

void SoundSettings::PrepareMixer(AudioMixer& mixer) {
    for (const Exposed& level : MixerLevels) {
        // The master is exposed but not added here. The other groups are added before Expose
        // refers to them.
        if (std::string_view(level.group) != AudioMixer::Master) mixer.AddGroup(level.group);
        mixer.Expose(level.parameter, level.group);
    }
}

void SoundSettings::Initialize(SoundManager& manager) {
    if (!audioMixer)
        if (auto* audio = manager.world().Module<AudioModule>()) audioMixer = &audio->Mixer();
    if (audioMixer) PrepareMixer(*audioMixer);

    for (Sound& sound : Sounds) {
        Object& holder = manager.world().CreateObject(sound.name, &manager.object());
        instantiatedAudioSources.emplace_back(&holder);
        auto& source = holder.Add<AudioSource>();
        // The entry is taken by reference so that this pointer lands in the table, not in a copy.
        sound.source = &source;
        source.clip = sound.audioClip;
        source.volume = sound.volume;
        source.pitch = sound.pitch;
        source.loop = sound.loop;
        source.group = std::string(GetAudioMixerGroup(sound.type));
        // Play comes last, so the source already has its clip, levels and group.
        if (sound.playOnAwake) source.Play();
    }
    UpdateVolume(manager);
}

std::string_view SoundSettings::GetAudioMixerGroup(SoundType type) {
    switch (type) {
    case SoundType::Music: return "Music";
    case SoundType::UI: return "UI";
    default: return "SFX";
    }
}

float SoundSettings::ToDecibels(float level) {
    // Nothing is clamped: 0.75 gives 60 - 80 = -20 dB, and a level above 1 gives a gain above 0
    // dB.
    return level * 80 - 80;
}

void SoundSettings::SetVolume(float master, float sfx, float ui, float music) {
    if (!audioMixer) return;
    const float levels[] = {master, sfx, ui, music};
    for (std::size_t i = 0; i < std::size(levels); ++i)
        if (levels[i] >= 0) audioMixer->SetDecibels(MixerLevels[i].parameter, ToDecibels(levels[i]));
}

void SoundSettings::SetMusicVolume(SoundManager& manager, float level) {
    musicVolume = level;
    UpdateVolume(manager);
}

void SoundSettings::SetSfxVolume(SoundManager& manager, float level) {
    sfxVolume = level;
    UpdateVolume(manager);
}

void SoundSettings::SetSfxAndUIVolume(SoundManager& manager, float level) {
    sfxVolume = level;
    uiVolume = level;
    UpdateVolume(manager);
}

void SoundSettings::UpdateVolume(SoundManager& manager) {
    manager.UpdateMixerAtNextStep();
}

// The pointer goes into the Sounds vector, so it must not be kept across a change to that list.
Sound* SoundSettings::Find(std::string_view name) {
    for (Sound& sound : Sounds)
        if (sound.name == name) return &sound;
    return nullptr;
}

std::shared_ptr<SoundSettings> LoadSoundSettings(const std::filesystem::path& assets) {
    auto settings = std::make_shared<SoundSettings>();
    std::ifstream in(assets / "sounds.json");
    // With exceptions turned off, a missing or malformed file yields a discarded value, which is
    // tested below before the table is looked into.
    auto table = nlohmann::json::parse(in, nullptr, false);
    if (!in.is_open() || table.is_discarded() || !table.contains("sounds") || !table["sounds"].is_array()) {
        spdlog::error("Sound: no readable sound table in {}; rebuild the assets to bake it", assets.string());
        return settings;
    }
    for (const auto& entry : table["sounds"]) {
        Sound sound;
        sound.name = entry.value("name", "");
        auto clip = AudioClip::OpenWav(assets / entry.value("file", ""));
        if (sound.name.empty() || !clip) {
            spdlog::error("Sound: entry \"{}\" has no clip it can play; left out", sound.name);
            continue;
        }
        sound.audioClip = std::move(clip);
        sound.type = ParseSoundType(entry.value("group", "SFX"));
        sound.volume = entry.value("volume", 1.0f);
        sound.pitch = entry.value("pitch", 1.0f);
        sound.loop = entry.value("loop", false);
        sound.playOnAwake = entry.value("playOnAwake", false);
        settings->Sounds.push_back(std::move(sound));
    }
    return settings;
}

} // namespace hr
