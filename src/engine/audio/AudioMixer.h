#pragma once

// The mix: a master level and named groups under it ("Music", "UI", "SFX", ...), each a level in
// decibels from -80 (silent) to +20. A group's level is reached by the parameter name it is exposed
// under, so the game chooses the names it sets levels by.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hr {

class AudioMixer {
public:
    static constexpr float SilentDecibels = -80;
    static constexpr float LoudestDecibels = 20;
    static constexpr const char* Master = "Master";

    AudioMixer();

    // A group that feeds the master; adding an existing name changes nothing.
    void AddGroup(std::string name);

    // Makes a group's level settable as `parameter` (the master is the group "Master").
    void Expose(std::string parameter, std::string_view group);
    // Sets an exposed level, kept within -80..+20 dB. False, with a warning, for an unknown name.
    bool SetDecibels(std::string_view parameter, float decibels);
    std::optional<float> GetDecibels(std::string_view parameter) const;

    // The linear gain a source in `group` is played at, the master included. A source of an unknown
    // group plays at the master's gain (the first time, a warning names the missing group).
    float GainOf(std::string_view group) const;

    // Called after any level changes.
    std::function<void()> changed;

    static float DecibelsToGain(float decibels);

private:
    struct Group {
        std::string name;
        float decibels = 0;
    };
    Group* FindGroup(std::string_view name);
    const Group* FindGroup(std::string_view name) const { return const_cast<AudioMixer*>(this)->FindGroup(name); }
    // The group a parameter is exposed for; empty for an unknown parameter.
    std::string_view GroupOf(std::string_view parameter) const;

    std::vector<Group> groups_;                                   // the master first
    std::vector<std::pair<std::string, std::string>> parameters_; // parameter, group
    mutable std::vector<std::string> warnedMissing_;
};

} // namespace hr
