/*
 * Stores key poses as tracks and reads them back at a given time. The writing methods find or
 * create a track through TrackFor, fill its parallel times, values and eases, and return the clip
 * so that calls can be chained. Euler keys are baked into quaternions there and then, so Sample
 * does no Euler maths during play. Sample finds the two keys around a time, eases the progress
 * between them and blends, choosing the blend by the kind of track. Events are kept sorted as they
 * are added.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace hr {

namespace {

// How far a baked turn may stray from the angles as written: a hundredth of a degree.
constexpr float TurnTolerance = 0.01f * DegToRad;
constexpr std::uint32_t MaxPieces = 256;

// The angle between two rotations, from the chord between them (exact for small angles, where the
// cosine of their dot product rounds to 1).
float TurnBetween(Vec4 a, Vec4 b) {
    // A quaternion and its negative are the same rotation, so the nearer of the two is measured.
    if (glm::dot(a, b) < 0) b = -b;
    // Quaternions lie half the turn apart, so their chord is 2 sin(turn / 4). For a half turn the
    // chord is 1.414, asin(0.707) is 45 degrees, and four times that gives 180. The min keeps
    // rounding from pushing asin out of its domain.
    return 4 * std::asin(std::min(1.0f, glm::length(a - b) / 2));
}

// Blends in a straight line and normalizes the result, which is cheaper than a slerp but uneven in
// pace over wide turns. Both ends must already be on the same side: nothing here flips them.
Vec4 BlendTurn(Vec4 a, Vec4 b, float t) {
    return glm::normalize(a + (b - a) * t);
}

// The lowest and highest progress an easing reaches on its way from 0 to 1 (back and elastic
// easings overshoot both ends).
struct EasedRange {
    float low = 0;
    float high = 1;
};

EasedRange RangeOf(Ease ease) {
    // Built on the first call and shared by all later ones.
    static const auto ranges = [] {
        // OutElastic has to stay the last easing in the enum. One placed after it would miss the
        // table and be given the plain 0 to 1 range below.
        constexpr int easings = static_cast<int>(Ease::OutElastic) + 1;
        constexpr int samples = 512;
        std::array<EasedRange, easings> out{};
        for (int e = 0; e < easings; ++e)
            for (int i = 0; i <= samples; ++i) {
                float u = Evaluate(static_cast<Ease>(e), static_cast<float>(i) / samples);
                out[e].low = std::min(out[e].low, u);
                out[e].high = std::max(out[e].high, u);
            }
        return out;
    }();
    auto index = static_cast<std::size_t>(ease);
    return index < ranges.size() ? ranges[index] : EasedRange{};
}

// A stretch whose angles change about one axis only turns about a fixed axis at an even pace, so a
// single blend between its keys follows it to within a thousandth of a degree up to this turn.
constexpr float OneBlendDegrees = 10.0f;

bool TurnsEvenlyAboutOneAxis(Vec3 a, Vec3 b) {
    Vec3 d = glm::abs(b - a);
    int moving = (d.x > 0) + (d.y > 0) + (d.z > 0);
    // A turn of 6 degrees about z alone passes here; 15 degrees about z, or 2 degrees about both x
    // and y, goes on to be measured.
    return moving == 0 || (moving == 1 && std::max({d.x, d.y, d.z}) <= OneBlendDegrees);
}

// Turns a track's Euler keys into quaternions, each on the same side as the one before so that a
// blend between them takes the short way. A stretch that one blend between its keys follows within
// the tolerance, without overshooting them, needs nothing more; any other becomes a bend of the
// fewest even pieces over its eased range that do.
void BakeTurns(Clip::Track& track) {
    const std::size_t keys = track.values.size();
    // The loop overwrites each key's angles with its quaternion, so they are copied first for the
    // stretches below to interpolate.
    std::vector<Vec3> angles;
    for (Vec4& v : track.values) {
        angles.emplace_back(v);
        Vec4 q = PackRotation(FromEuler(Vec3(v)));
        // The key before this one is already converted, and maybe flipped, so the choice of side
        // carries along the whole track.
        if (angles.size() > 1 && glm::dot(track.values[angles.size() - 2], q) < 0) q = -q;
        v = q;
    }
    track.bends.clear();
    track.turns.clear();
    std::vector<Vec4> nodes;
    for (std::size_t k = 1; k < keys; ++k) {
        const Vec3 a = angles[k - 1];
        const Vec3 b = angles[k];
        const EasedRange range = RangeOf(track.eases[k]);
        // The small slack lets an easing that misses 0 or 1 by rounding still count as staying
        // within its keys.
        const bool withinKeys = range.low > -1e-4f && range.high < 1 + 1e-4f;
        if (withinKeys && TurnsEvenlyAboutOneAxis(a, b)) continue;
        // At least 1, since every range includes 0 and 1, so it can be divided by.
        const float width = range.high - range.low;
        // The reference pose: angles interpolated one by one, then converted. From 0 to 360
        // degrees about z the two end poses are equal, yet this passes through 180 half way, which
        // is why such a stretch needs pieces.
        auto written = [&](float u) { return PackRotation(FromEuler(a + (b - a) * u)); };
        std::uint32_t pieces = 1;
        for (;; pieces *= 2) {
            nodes.clear();
            for (std::uint32_t i = 0; i <= pieces; ++i) {
                // The ends of a stretch that stays within its keys are the keys' own poses.
                Vec4 q = withinKeys && i == 0 ? track.values[k - 1]
                         : withinKeys && i == pieces
                             ? track.values[k]
                             : written(range.low + width * static_cast<float>(i) / static_cast<float>(pieces));
                if (!nodes.empty() && glm::dot(nodes.back(), q) < 0) q = -q;
                nodes.push_back(q);
            }
            bool close = true;
            for (std::uint32_t i = 0; i < pieces && close; ++i)
                for (float along : {0.25f, 0.5f, 0.75f}) {
                    float u = range.low + width * (static_cast<float>(i) + along) / static_cast<float>(pieces);
                    if (TurnBetween(BlendTurn(nodes[i], nodes[i + 1], along), written(u)) > TurnTolerance) {
                        close = false;
                        break;
                    }
                }
            // Pieces double from 1, so the count is a power of two. At MaxPieces the chain is kept
            // even if it is not within the tolerance.
            if (close || pieces >= MaxPieces) break;
        }
        // One piece between the keys is the blend Sample makes anyway. A stretch that overshoots
        // keeps even a single piece, because its ends are not the keys.
        if (withinKeys && pieces == 1) continue;
        // The index of the first turn is read before the turns are appended. With a range of -0.1
        // to 1 and 8 pieces there are 7.27 pieces per unit, so an eased progress of 0.45 falls at
        // 0.55 * 7.27 = 4, the start of the fifth piece.
        track.bends.push_back({static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(track.turns.size()), pieces,
                               range.low, static_cast<float>(pieces) / width});
        track.turns.insert(track.turns.end(), nodes.begin(), nodes.end());
    }
}

} // namespace

Clip::Clip(std::string name, float seconds, bool loop)
    : name_(std::move(name)), length_(std::max(0.0f, seconds)), loop_(loop) {}

// The returned reference lasts only until another track is added, since that can move the tracks.
// A replaced track keeps its place in the list.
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
    BakeTurns(t);
    return *this;
}

Clip& Clip::RotateQuat(std::string path, const std::vector<QuatKey>& keys) {
    Track& t = TrackFor(std::move(path), Channel::Rotation);
    // Sends Sample down the slerp path; these keys get no bends.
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
    // The name is moved into Curve, so a copy is kept to find the track again.
    std::string name = valueName;
    Curve(std::move(valueName), keys);
    // Set after Curve, which resets the track, and without clearing, which would drop the keys
    // just written.
    TrackFor(name, Channel::Value, false).stepped = true;
    return *this;
}

// Turns rows of poses into one rotation track per bone. A bone that no row reaches is left alone,
// so a track it already had stays.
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
    // An event at 2 s in a clip of 1.2 s lands on 1.2, where play can still reach it.
    event.time = std::clamp(event.time, 0.0f, length_);
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
    return *this;
}

float Clip::LocalTime(double seconds, bool loop) const {
    if (length_ <= 0) return 0;
    if (!loop) return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(length_)));
    // With a length of 1.2, 3.0 s wraps to 0.6 and -0.3 s to 0.9, as fmod keeps the sign of its
    // input.
    double wrapped = std::fmod(seconds, static_cast<double>(length_));
    if (wrapped < 0) wrapped += length_;
    return static_cast<float>(wrapped);
}

Vec4 Clip::Sample(const Track& track, float time) const {
    std::uint32_t cursor = 0;
    return Sample(track, time, cursor);
}

Vec4 Clip::Sample(const Track& track, float time, std::uint32_t& cursor) const {
    const auto& times = track.times;
    const bool rotation = track.channel == Channel::Rotation;
    if (times.empty()) return rotation ? Vec4(0, 0, 0, 1) : Vec4(0);
    const bool euler = rotation && !track.quaternionKeys;

    // Outside the keys the end poses hold. Past these two checks there are at least two keys, with
    // the time strictly between the first and last.
    if (time <= times.front()) return track.values.front();
    const std::size_t last = times.size() - 1;
    if (time >= times.back()) return track.values.back();

    // The key after `time`: the one found last time, or the one after it, or a search.
    std::size_t next = cursor;
    // A time exactly on a key belongs to the stretch that leaves it, so a stepped track changes at
    // its key's own time. Any cursor may be passed in, as one out of range just fails this test.
    auto brackets = [&](std::size_t k) { return k >= 1 && k <= last && times[k - 1] <= time && time < times[k]; };
    if (!brackets(next)) {
        if (brackets(next + 1))
            ++next;
        else
            next = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    }
    cursor = static_cast<std::uint32_t>(next);
    std::size_t prev = next - 1;
    if (track.stepped) return track.values[prev];
    float span = times[next] - times[prev];
    float t = span > 0 ? (time - times[prev]) / span : 1.0f;
    float eased = Evaluate(track.eases[next], t);
    const Vec4& a = track.values[prev];
    const Vec4& b = track.values[next];
    if (euler) {
        // Bends are in key order, so a binary search finds the one arriving at this key, if there
        // is one.
        auto bend = std::lower_bound(track.bends.begin(), track.bends.end(), next,
                                     [](const Track::Bend& bend, std::size_t key) { return bend.key < key; });
        if (bend == track.bends.end() || bend->key != next) return BlendTurn(a, b, eased);
        float at = (eased - bend->from) * bend->piecesPerUnit;
        // The clamp gives the very end to the last piece: with 4 pieces from 0 to 1, an eased
        // progress of 1 gives 4, becomes piece 3 and blends at weight 1.
        float piece = std::clamp(std::floor(at), 0.0f, static_cast<float>(bend->pieces - 1));
        std::size_t first = bend->first + static_cast<std::size_t>(piece);
        return BlendTurn(track.turns[first], track.turns[first + 1], at - piece);
    }
    if (rotation) return PackRotation(glm::slerp(UnpackRotation(a), UnpackRotation(b), eased));
    // An eased progress above 1 carries the value past its key, which is how an overshoot shows.
    return a + (b - a) * eased;
}

} // namespace hr
