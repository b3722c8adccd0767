/*
 * Turns a group's name into the linear gain its sounds play at. SetDecibels resolves a parameter
 * to its group through GroupOf and FindGroup, stores the clamped level and then fires the changed
 * callback, while GainOf reads those levels back. The constructor puts the master at the front of
 * groups_, and GainOf relies on finding it there.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

namespace hr {

AudioMixer::AudioMixer() {
    groups_.push_back({Master});
}

// The floor gives a true 0 rather than the 0.0001 that -80 dB works out to. Above it, -20 dB gives
// 0.1, and anything over +20 dB stays at 10.
float AudioMixer::DecibelsToGain(float decibels) {
    return decibels <= SilentDecibels ? 0.0f : std::pow(10.0f, std::min(decibels, LoudestDecibels) / 20.0f);
}

void AudioMixer::AddGroup(std::string name) {
    if (FindGroup(name)) return;
    groups_.push_back({std::move(name)});
}

AudioMixer::Group* AudioMixer::FindGroup(std::string_view name) {
    auto it = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.name == name; });
    return it == groups_.end() ? nullptr : &*it;
}

std::string_view AudioMixer::GroupOf(std::string_view parameter) const {
    for (const auto& [name, group] : parameters_)
        if (name == parameter) return group;
    return {};
}

void AudioMixer::Expose(std::string parameter, std::string_view group) {
    if (!FindGroup(group)) {
        spdlog::error("The mixer has no group \"{}\" to expose as \"{}\"; add the group first.", group, parameter);
        return;
    }
    // Exposing a name again moves it to the new group, so a parameter has one entry at most.
    std::erase_if(parameters_, [&](const auto& p) { return p.first == parameter; });
    parameters_.emplace_back(std::move(parameter), std::string(group));
}

bool AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
    Group* found = FindGroup(GroupOf(parameter));
    if (!found || std::isnan(decibels)) {
        spdlog::warn("The mixer has no level \"{}\" (or was given no number); nothing changed.", parameter);
        return false;
    }
    found->decibels = std::clamp(decibels, SilentDecibels, LoudestDecibels);
    if (changed) changed();
    return true;
}

std::optional<float> AudioMixer::GetDecibels(std::string_view parameter) const {
    const Group* found = FindGroup(GroupOf(parameter));
    return found ? std::optional<float>(found->decibels) : std::nullopt;
}

float AudioMixer::GainOf(std::string_view group) const {
    float master = DecibelsToGain(groups_.front().decibels);
    if (group.empty() || group == Master) return master;
    // Gains multiply: master and group both at -20 dB give 0.1 * 0.1 = 0.01.
    if (const Group* found = FindGroup(group)) return master * DecibelsToGain(found->decibels);
    // Gains are asked for every frame, so without this list the warning would flood the log.
    if (std::find(warnedMissing_.begin(), warnedMissing_.end(), group) == warnedMissing_.end()) {
        warnedMissing_.emplace_back(group);
        spdlog::warn("The mixer has no group \"{}\"; its sounds play through the master alone.", group);
    }
    return master;
}

} // namespace hr
