#pragma once

// One entry of the sound table: the name the game plays it by, its clip, its mixer group and how it is
// played. The levels are kept within their ranges on every write.

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"

namespace hr {

// The mixer group a sound plays through.
enum class SoundType { SFX = 0, UI = 1, Music = 2 };

// A float that stays within [Range::Lo, Range::Hi] whatever is written to it.
template <typename Range>
class RangedFloat {
public:
    RangedFloat(float value) : value_(std::clamp(value, Range::Lo, Range::Hi)) {}
    RangedFloat& operator=(float value) {
        value_ = std::clamp(value, Range::Lo, Range::Hi);
        return *this;
    }
    operator float() const { return value_; }

private:
    float value_;
};

struct UnitRange {
    static constexpr float Lo = 0, Hi = 1;
};
struct PitchRange {
    static constexpr float Lo = 0.1f, Hi = 3;
};

struct Sound {
    std::string name; // exact and case-sensitive
    SoundType type = SoundType::SFX;
    std::shared_ptr<const AudioClip> audioClip;
    bool loop = false;
    bool playRandomClip = false;
    bool playOnAwake = false;
    RangedFloat<UnitRange> volume = 1.0f;
    RangedFloat<PitchRange> pitch = 1.0f;
    RangedFloat<UnitRange> SpatialBlend = 0.0f; // 0 plain, 1 fully positional
    Ref<AudioSource> source;                    // made by the sound manager
};

} // namespace hr
