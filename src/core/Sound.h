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

// A float that stays within [Lo, Hi] whatever is written to it.
template <float Lo, float Hi>
class RangedFloat {
public:
    RangedFloat(float value) : value_(std::clamp(value, Lo, Hi)) {}
    RangedFloat& operator=(float value) {
        value_ = std::clamp(value, Lo, Hi);
        return *this;
    }
    operator float() const { return value_; }

private:
    float value_;
};

struct Sound {
    std::string name; // exact and case-sensitive
    SoundType type = SoundType::SFX;
    std::shared_ptr<const AudioClip> audioClip;
    bool loop = false;
    bool playRandomClip = false;
    bool playOnAwake = false;
    RangedFloat<0.0f, 1.0f> volume = 1.0f;
    RangedFloat<0.1f, 3.0f> pitch = 1.0f;
    RangedFloat<0.0f, 1.0f> SpatialBlend = 0.0f; // 0 plain, 1 fully positional
    Ref<AudioSource> source;                     // made by the sound manager
};

} // namespace hr
