#pragma once

// A clip: key poses for a few transforms, named values and timed events. Transforms are addressed by a
// path of child names relative to the animated object ("Hips/Spine/Head"; "" is the object itself), so
// one clip serves every character built on the same skeleton, and doors, keys and padlocks alike.
//
// Each key carries the easing of the stretch that arrives at it: the default in-out sine gives the
// settle of a held pose, out-back an overshoot, in-back an anticipation. Rotation keys are Euler
// degrees (interpolated angle by angle, so a key can spin past 180) unless given as quaternions.
// Keys are the transform's local pose itself, not an offset from the pose it was built in; what no
// playing clip keys stays in that built pose.
//
// A pose table writes a clip the way an animator sketches it, one row per key pose:
//
//   auto wave = std::make_shared<Clip>("Wave", 1.2f, true);
//   wave->AddPoses({.bones = {"Hips/Spine/ArmR", "Hips/Spine/ArmR/ForearmR", "Hips/Spine/Neck"},
//                   .rows = {{0.0f, {{0, 0, 160}, {0, 0, 20}, {0, 0, 0}}},
//                            {0.3f, {{0, 0, 175}, {0, 0, 50}, {0, 0, 6}}, Ease::OutBack},
//                            {0.6f, {{0, 0, 165}, {0, 0, -10}, {0, 0, -4}}},
//                            {1.2f, {{0, 0, 160}, {0, 0, 20}, {0, 0, 0}}}}});
//   wave->AddEvent(0.3f, "PlayWaveSound");

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/timing/Tween.h"

namespace hr {

// What a track drives. Value tracks drive a named number other code reads (a face's expression, a
// blend), not a transform.
enum class Channel : std::uint8_t { Position, Rotation, Scale, Value };

// A rotation channel keeps its quaternion as (x, y, z, w).
inline Vec4 PackRotation(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat UnpackRotation(Vec4 v) {
    return Quat(v.w, v.x, v.y, v.z);
}

// A key of a vector track (position, scale, or Euler rotation in degrees).
struct VectorKey {
    float time = 0;
    Vec3 value{0};
    Ease ease = Ease::InOutSine;
};
struct QuatKey {
    float time = 0;
    Quat value{1, 0, 0, 0};
    Ease ease = Ease::InOutSine;
};
struct FloatKey {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOutSine;
};

// A marker in a clip that tells the game something happened ("the hand reaches the bottle").
struct AnimationEvent {
    float time = 0;
    std::string name;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

// Rows of key poses for a set of bones. A row may list fewer rotations than there are bones: the
// bones past its end keep no key at that time.
struct PoseTable {
    struct Row {
        float time = 0;
        std::vector<Vec3> euler;
        Ease ease = Ease::InOutSine;
    };
    std::vector<std::string> bones;
    std::vector<Row> rows;
};

class Clip {
public:
    // One animated channel of one transform (or one named value). Values are stored four-wide:
    // x, y, z for vectors and Euler angles, x, y, z, w for quaternions, x alone for values.
    struct Track {
        std::string path;
        Channel channel = Channel::Position;
        bool quaternionKeys = false;
        bool stepped = false; // holds each key until the next, and does not blend in a fade
        std::vector<float> times;
        std::vector<Vec4> values;
        std::vector<Ease> eases;
        // Euler keys are turned into quaternions once, as they are written: `values` then holds each
        // key's pose, and the stretches that one blend between their keys would not follow closely
        // are kept, in key order, as chains of `pieces` short blends over their eased progress.
        struct Bend {
            std::uint32_t key = 0;   // the key the stretch arrives at
            std::uint32_t first = 0; // its first turn
            std::uint32_t pieces = 0;
            float from = 0; // the eased progress at its first turn
            float piecesPerUnit = 0;
        };
        std::vector<Bend> bends;
        std::vector<Vec4> turns;
    };

    Clip(std::string name, float seconds, bool loop = false);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loops() const { return loop_; }
    const std::vector<Track>& Tracks() const { return tracks_; }
    // Sorted by time; events at equal times keep the order they were added in.
    const std::vector<AnimationEvent>& Events() const { return events_; }

    // Keys must come in increasing time. A second call for the same path and channel replaces the first.
    Clip& Rotate(std::string path, const std::vector<VectorKey>& eulerKeys);
    Clip& RotateQuat(std::string path, const std::vector<QuatKey>& keys);
    Clip& Move(std::string path, const std::vector<VectorKey>& keys);
    Clip& Scale(std::string path, const std::vector<VectorKey>& keys);
    Clip& Curve(std::string valueName, const std::vector<FloatKey>& keys);
    // A named value that jumps from key to key, such as which expression a face wears.
    Clip& Steps(std::string valueName, const std::vector<FloatKey>& keys);
    Clip& AddPoses(const PoseTable& table);

    Clip& AddEvent(float time, std::string name);
    Clip& AddEvent(float time, std::string name, int parameter);
    Clip& AddEvent(float time, std::string name, float parameter);
    Clip& AddEvent(float time, std::string name, std::string parameter);
    Clip& AddEvent(AnimationEvent event);

    // The track's value at `time` seconds, clamped to the clip. Rotations come back as a quaternion
    // (x, y, z, w) whichever way they were keyed.
    Vec4 Sample(const Track& track, float time) const;
    // The same, starting the key search from `cursor`, which it leaves at the key it found: play that
    // moves on a little at a time finds its keys at once.
    Vec4 Sample(const Track& track, float time, std::uint32_t& cursor) const;

    // The events in the stretch of play from `from` to `to` seconds, in order. Times run on past the
    // length when looping (1.5 is half way into the second lap); play that does not loop holds the
    // last frame. The start is included only when `includeStart` is set (the first step of a visit,
    // so an event at 0 fires on entry).
    template <typename F>
    void ForEachEvent(double from, double to, bool includeStart, bool loop, F&& call) const;

    // Where play stands inside the clip after `seconds` of it (wrapped when looping, else held).
    float LocalTime(double seconds, bool loop) const;

private:
    Track& TrackFor(std::string path, Channel channel, bool clear = true);

    std::string name_;
    float length_;
    bool loop_;
    std::vector<Track> tracks_;
    std::vector<AnimationEvent> events_;
};

template <typename F>
void Clip::ForEachEvent(double from, double to, bool includeStart, bool loop, F&& call) const {
    if (events_.empty() || to < from) return;
    // Both ends are shifted by the same hair, so a step that ends on an event's time (1.5 s of play
    // summed from float frames) still takes it, and the next step does not take it again.
    constexpr double hair = 1e-5;
    auto inRange = [&](double t) { return (includeStart ? t >= from : t > from + hair) && t <= to + hair; };
    if (!loop || length_ <= 0) {
        for (const AnimationEvent& e : events_)
            if (inRange(e.time)) call(e);
        return;
    }
    // One lap at a time, so a long step over several laps fires each lap's events in order.
    const double len = length_;
    for (double lap = std::floor(from / len); lap * len <= to + hair; lap += 1)
        for (const AnimationEvent& e : events_)
            if (inRange(lap * len + e.time)) call(e);
}

} // namespace hr
