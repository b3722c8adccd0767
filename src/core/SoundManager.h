#pragma once

// The game's sound service. Gameplay plays and stops sounds by name through the static calls below and
// never holds the manager: a manager binds itself to the class-wide hooks while it is enabled, and
// every call does nothing while none is bound. The manager makes one source per table entry when it
// is created, lives across scene loads, and switches music and the other sounds on and off for the
// settings popup, storing the choice as "MusicVolume" and "SoundVolume".

#include <memory>
#include <string>

#include "core/SoundSettings.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Events.h"

namespace hr {

class SoundManager : public Component {
public:
    std::shared_ptr<SoundSettings> Settings;

    // Raised by the settings popup directly (test HasHandlers first): a level, and whether it is music.
    static inline Event<float, bool> SetVolume;
    // The effect and interface level without storing it.
    static inline Event<float> SetNoInternetGameSound;

    // From its start, restarting it when it already plays.
    static void InvokePlaySound(const std::string& soundName);
    // Moves the sound's source to a world position first.
    static void InvokePlaySound(const std::string& soundName, Vec3 position);
    static void InvokeStopSound(const std::string& soundName);
    // Every source of the table, music included.
    static void InvokeStopAllSounds();
    // Stored in every entry of that name and used when a source is made; a playing source keeps its pitch.
    static void InvokeSetPitch(const std::string& soundName, float pitchValue);
    static void PlayButtonClickSfx();

    void SetMute(bool value);
    static std::string_view SourceOutputAudioMixerGroup(SoundType type) {
        return SoundSettings::GetAudioMixerGroup(type);
    }

    // Sets the mixer from the settings' levels as they stand after the next physics step, so several
    // changes in one frame are applied together.
    void UpdateMixerAtNextStep();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Play(const std::string& soundName);
    void PlayOnPosition(const std::string& soundName, Vec3 position);
    void Stop(const std::string& soundName);
    void StopAll();
    void ChangePitch(const std::string& soundName, float pitch);
    void SetGameVolume(float level, bool isMusic);
    void SetConnectivityLevel(float level);
    // The entry's source, or null with a warning for a name not in the table.
    AudioSource* SourceOf(const std::string& soundName);
    Routine ApplyLevels();

    static inline Event<const std::string&> PlaySound;
    static inline Event<const std::string&, Vec3> PlaySoundOnPosition;
    static inline Event<const std::string&> StopSound;
    static inline Event<> StopAllCurrentSFXEvent;
    static inline Event<const std::string&, float> SetPitch;
};

} // namespace hr
