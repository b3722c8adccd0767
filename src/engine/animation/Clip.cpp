#include "engine/animation/Clip.h"

#include <algorithm>
#include <utility>

namespace hr {

Clip::Clip(std::string name, float seconds, bool loop)
    : name_(std::move(name)), length_(std::max(0.0f, seconds)), loop_(loop) {}

Clip::Track& Clip::TrackFor(std::string path, Channel channel, bool clear) {
    for (Track& t : tracks_)
        if (t.channel == channel && t.path == path) {
            if (!clear) return t;
            t = Track{};
            t.path = std::move(path);
            t.channel = channel;
            return t;
        }
    Track& t = tracks_.emplace_back();
    t.path = std::move(path);
    t.channel = channel;
    return t;
}

Clip& Clip::Rotate(std::string path, const std::vector<VectorKey>& eulerKeys) {
    Track& t = TrackFor(std::move(path), Channel::Rotation);
    for (const VectorKey& k : eulerKeys) {
        t.times.push_back(k.time);
        t.values.emplace_back(k.value, 0.0f);
        t.eases.push_back(k.ease);
    }
    return *this;
}

Clip& Clip::RotateQuat(std::string path, const std::vector<QuatKey>& keys) {
    Track& t = TrackFor(std::move(path), Channel::Rotation);
    t.quaternionKeys = true;
    for (const QuatKey& k : keys) {
        t.times.push_back(k.time);
        t.values.push_back(PackRotation(glm::normalize(k.value)));
        t.eases.push_back(k.ease);
    }
    return *this;
}

Clip& Clip::Move(std::string path, const std::vector<VectorKey>& keys) {
    Track& t = TrackFor(std::move(path), Channel::Position);
    for (const VectorKey& k : keys) {
        t.times.push_back(k.time);
        t.values.emplace_back(k.value, 0.0f);
        t.eases.push_back(k.ease);
    }
    return *this;
}

Clip& Clip::Scale(std::string path, const std::vector<VectorKey>& keys) {
    Track& t = TrackFor(std::move(path), Channel::Scale);
    for (const VectorKey& k : keys) {
        t.times.push_back(k.time);
        t.values.emplace_back(k.value, 0.0f);
        t.eases.push_back(k.ease);
    }
    return *this;
}

Clip& Clip::Curve(std::string valueName, const std::vector<FloatKey>& keys) {
    Track& t = TrackFor(std::move(valueName), Channel::Value);
    for (const FloatKey& k : keys) {
        t.times.push_back(k.time);
        t.values.emplace_back(k.value, 0.0f, 0.0f, 0.0f);
        t.eases.push_back(k.ease);
    }
    return *this;
}

Clip& Clip::Steps(std::string valueName, const std::vector<FloatKey>& keys) {
    std::string name = valueName;
    Curve(std::move(valueName), keys);
    TrackFor(name, Channel::Value, false).stepped = true;
    return *this;
}

Clip& Clip::AddPoses(const PoseTable& table) {
    for (std::size_t bone = 0; bone < table.bones.size(); ++bone) {
        std::vector<VectorKey> keys;
        for (const PoseTable::Row& row : table.rows)
            if (bone < row.euler.size()) keys.push_back({row.time, row.euler[bone], row.ease});
        if (!keys.empty()) Rotate(table.bones[bone], keys);
    }
    return *this;
}

Clip& Clip::AddEvent(float time, std::string name) {
    return AddEvent(AnimationEvent{time, std::move(name)});
}

Clip& Clip::AddEvent(float time, std::string name, int parameter) {
    return AddEvent(AnimationEvent{time, std::move(name), parameter});
}

Clip& Clip::AddEvent(float time, std::string name, float parameter) {
    return AddEvent(AnimationEvent{time, std::move(name), 0, parameter});
}

Clip& Clip::AddEvent(float time, std::string name, std::string parameter) {
    return AddEvent(AnimationEvent{time, std::move(name), 0, 0, std::move(parameter)});
}

Clip& Clip::AddEvent(AnimationEvent event) {
    event.time = std::clamp(event.time, 0.0f, length_);
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
    return *this;
}

float Clip::LocalTime(double seconds, bool loop) const {
    if (length_ <= 0) return 0;
    if (!loop) return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(length_)));
    double wrapped = std::fmod(seconds, static_cast<double>(length_));
    if (wrapped < 0) wrapped += length_;
    return static_cast<float>(wrapped);
}

Vec4 Clip::Sample(const Track& track, float time) const {
    const auto& times = track.times;
    if (times.empty()) return track.channel == Channel::Rotation ? Vec4(0, 0, 0, 1) : Vec4(0);

    auto finish = [&](Vec4 v) {
        if (track.channel != Channel::Rotation || track.quaternionKeys) return v;
        return PackRotation(FromEuler(Vec3(v)));
    };
    if (time <= times.front()) return finish(track.values.front());
    if (time >= times.back()) return finish(track.values.back());

    std::size_t next = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    std::size_t prev = next - 1;
    if (track.stepped) return track.values[prev];
    float span = times[next] - times[prev];
    float t = span > 0 ? (time - times[prev]) / span : 1.0f;
    float eased = Evaluate(track.eases[next], t);
    const Vec4& a = track.values[prev];
    const Vec4& b = track.values[next];
    if (track.channel == Channel::Rotation && track.quaternionKeys)
        return PackRotation(glm::slerp(UnpackRotation(a), UnpackRotation(b), eased));
    return finish(a + (b - a) * eased);
}

} // namespace hr
