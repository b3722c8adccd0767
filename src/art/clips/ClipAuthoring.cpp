/*
 * Turns pose tables into clip tracks. Leg rows go through AddLegs, which samples them with
 * Between, solves both legs with ReachLeg and keys the resulting angles; Torso and Arms only
 * attach bone paths to rows of angles. SeatedHips and SeatedFoot work out offsets in leg lengths,
 * which SeatedLegRows packs into rows for AddLegs to scale back to metres. Finish must come last,
 * because it looks at the tracks already on the clip to decide which bones still need a rest key.
 */
#include "art/clips/ClipAuthoring.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/cast/FaceRig.h"
#include "engine/timing/Tween.h"

namespace hr::clips {
namespace {

// Legs are keyed this often, so a planted foot drifts by no more than a few millimetres between keys.
constexpr float LegKeySeconds = 1.0f / 30.0f;
// The body bones, every one a clip should hold: the skeleton up to the feet, the face's own aside.
constexpr int BodyBones = CastBone::FootRIndex + 1;

// Builds each path from its parent's finished one, so the bone table must list a parent before its
// children. A negative parent marks a root, whose path is its bare name.
std::array<std::string, CastBone::Count> MakePaths() {
    std::array<std::string, CastBone::Count> paths;
    for (std::size_t i = 0; i < CastBone::Count; ++i) {
        int parent = CastBone::Table[i].parent;
        paths[i] = parent < 0 ? std::string(CastBone::Table[i].name)
                              : paths[std::size_t(parent)] + "/" + std::string(CastBone::Table[i].name);
    }
    return paths;
}

// Blends two rows with the easing of the row being arrived at. Between rows at 0 and 0.8 s, time
// 0.2 is a quarter of the way, which InOutSine eases to about 0.15. Rows at the same time give b
// outright, avoiding a division by zero.
LegRow Between(const LegRow& a, const LegRow& b, float time) {
    float span = b.time - a.time;
    float t = span > 0 ? Evaluate(b.ease, std::clamp((time - a.time) / span, 0.0f, 1.0f)) : 1.0f;
    LegRow r;
    r.time = time;
    r.hips = Lerp(a.hips, b.hips, t);
    r.hipsTurn = Lerp(a.hipsTurn, b.hipsTurn, t);
    r.footL = Lerp(a.footL, b.footL, t);
    r.footR = Lerp(a.footR, b.footR, t);
    r.pitch = Lerp(a.pitch, b.pitch, t);
    return r;
}

} // namespace

const std::string& Path(CastBone::Index bone) {
    // Built once on the first call and kept for the whole run, so the returned references stay
    // valid.
    static const std::array<std::string, CastBone::Count> paths = MakePaths();
    return paths[bone];
}

PoseTable Torso(std::vector<PoseTable::Row> rows) {
    using namespace CastBone;
    // The order here decides which column of a row turns which bone, so changing it would silently
    // shift every table of torso poses.
    return {.bones = {Path(SpineIndex), Path(ChestIndex), Path(NeckIndex), Path(HeadIndex)}, .rows = std::move(rows)};
}

PoseTable Arms(std::vector<PoseTable::Row> rows) {
    using namespace CastBone;
    return {.bones = {Path(ShoulderLIndex), Path(UpperArmLIndex), Path(LowerArmLIndex), Path(HandLIndex),
                      Path(ShoulderRIndex), Path(UpperArmRIndex), Path(LowerArmRIndex), Path(HandRIndex)},
            .rows = std::move(rows)};
}

void AddLegs(Clip& clip, const ClipBody& body, const std::vector<LegRow>& rows) {
    if (rows.empty()) return;
    std::vector<float> times;
    // The even steps stop short of the last row; the rows' own times are added next so that the
    // extremes of the motion are keyed too. Times within a millisecond of each other then merge,
    // the earlier one staying.
    for (float t = rows.front().time; t < rows.back().time; t += LegKeySeconds) times.push_back(t);
    for (const LegRow& row : rows) times.push_back(row.time);
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end(), [](float a, float b) { return b - a < 1e-3f; }), times.end());

    const float leg = body.Leg();
    const Vec3 standingHips(0, body.hipsHeight, 0);
    const Vec3 ankleL = body.ankle, ankleR = Mirror(body.ankle);
    std::vector<VectorKey> hipsMove, hipsTurn, thighL, kneeL, footL, thighR, kneeR, footR;
    std::size_t next = 1;
    // Times are sorted, so `next` only moves forward, and it stops at the last row. The small
    // tolerance keeps a key that falls on a row in the stretch ending there. A single row has no
    // stretch to blend and is used as it is.
    for (float t : times) {
        while (next + 1 < rows.size() && rows[next].time < t - 1e-4f) ++next;
        LegRow pose = rows.size() == 1 ? rows[0] : Between(rows[next - 1], rows[next], t);
        // With a leg of 0.355 m and hips standing at 0.47 m, an offset of -0.05 puts the hips at
        // about 0.452 m. The ankle targets below start from the standing ankles, not from the
        // moving hips, which is what lets a foot stay planted while the hips travel.
        Vec3 hips = standingHips + pose.hips * leg;
        LegAngles left = ReachLeg(body, Side::Left, hips, pose.hipsTurn, ankleL + pose.footL * leg, pose.pitch.x);
        LegAngles right = ReachLeg(body, Side::Right, hips, pose.hipsTurn, ankleR + pose.footR * leg, pose.pitch.y);
        // The easing is already in the sampled poses; easing again between these close keys would
        // make the motion stutter.
        const Ease linear = Ease::Linear;
        hipsMove.push_back({t, hips, linear});
        hipsTurn.push_back({t, pose.hipsTurn, linear});
        thighL.push_back({t, left.thigh, linear});
        kneeL.push_back({t, left.knee, linear});
        footL.push_back({t, left.foot, linear});
        thighR.push_back({t, right.thigh, linear});
        kneeR.push_back({t, right.knee, linear});
        footR.push_back({t, right.foot, linear});
    }
    using namespace CastBone;
    clip.Move(Path(HipsIndex), hipsMove);
    clip.Rotate(Path(HipsIndex), hipsTurn);
    clip.Rotate(Path(UpperLegLIndex), thighL);
    clip.Rotate(Path(LowerLegLIndex), kneeL);
    clip.Rotate(Path(FootLIndex), footL);
    clip.Rotate(Path(UpperLegRIndex), thighR);
    clip.Rotate(Path(LowerLegRIndex), kneeR);
    clip.Rotate(Path(FootRIndex), footR);
}

Vec3 SeatedHips(const ClipBody& body) {
    // For ClipBody's default figures the hips drop from 0.47 to 0.418 m and go back 0.171 m, which
    // over a 0.355 m leg gives about (0, -0.146, -0.482).
    return Vec3(0, body.SeatedHipsHeight() - body.hipsHeight, -body.SeatedHipsBack()) / body.Leg();
}

Vec3 SeatedFoot(const ClipBody& body) {
    // Feet rest on the floor while the leg reaches it comfortably, bent well short of straight.
    constexpr float ComfortableReach = 0.95f;
    const float leg = body.Leg();
    // Takes off the gap between the Hips bone and the hip joint, leaving seat height plus thigh
    // radius.
    const float hipJoint = body.SeatedHipsHeight() - (body.hipsHeight - body.hip.y);
    // The ankle a little ahead of the knee, which is a thigh's length ahead of the hips.
    float forward = 0.1f * (body.thigh + body.shin);
    // The default body needs 0.367 m here but has only 0.95 * 0.355 = 0.337 m to give, so its feet
    // hang, with an offset of about 0.40 leg lengths above the standing ankle.
    float reach = std::hypot(forward + body.SeatedHipsBack(), hipJoint - body.ankle.y);
    if (reach <= ComfortableReach * (body.thigh + body.shin)) return Vec3(0, 0, forward) / leg;
    // Otherwise the shin hangs from the knee, and the foot swings clear of the floor.
    float hanging = hipJoint - body.shin * 0.97f;
    return Vec3(0, hanging - body.ankle.y, forward) / leg;
}

std::vector<LegRow> SeatedLegRows(const ClipBody& body, float seconds, Vec3 hipsTurn) {
    const Vec3 hips = SeatedHips(body), foot = SeatedFoot(body);
    // The swing dips each foot 0.02 below its rest, so feet on the floor or barely above it keep
    // still. Hanging feet swing in opposite directions, and the first and last rows match so the
    // clip can loop.
    if (foot.y <= 0.02f) return {{0, hips, hipsTurn, foot, foot}, {seconds, hips, hipsTurn, foot, foot}};
    const Vec3 swing(0, 0.02f, 0.12f);
    return {{0, hips, hipsTurn, foot + swing, foot - swing},
            {seconds * 0.5f, hips, hipsTurn, foot - swing, foot + swing},
            {seconds, hips, hipsTurn, foot + swing, foot - swing}};
}

void Wear(Clip& clip, Expression expression) {
    Wear(clip, {{0.0f, expression}});
}

void Wear(Clip& clip, const std::vector<std::pair<float, Expression>>& changes) {
    std::vector<FloatKey> keys;
    keys.reserve(changes.size());
    // The expression's number is keyed as a step, since values between two expressions would stand
    // for others or for none.
    for (auto [time, expression] : changes) keys.push_back({time, float(int(expression))});
    clip.Steps(std::string(FaceRig::ExpressionValue), keys);
}

// A bone counts as keyed per channel, so moving the hips does not stop their rotation from being
// rested. Only the Hips get a position key, and theirs is the standing height, not zero.
void RestTheOthers(Clip& clip, const ClipBody& body) {
    auto keyed = [&](const std::string& path, Channel channel) {
        return std::any_of(clip.Tracks().begin(), clip.Tracks().end(),
                           [&](const Clip::Track& t) { return t.path == path && t.channel == channel; });
    };
    for (int i = 0; i < BodyBones; ++i) {
        const std::string& path = Path(CastBone::Index(i));
        if (!keyed(path, Channel::Rotation)) clip.Rotate(path, {{0, Vec3(0)}});
    }
    if (!keyed(Path(CastBone::HipsIndex), Channel::Position))
        clip.Move(Path(CastBone::HipsIndex), {{0, Vec3(0, body.hipsHeight, 0)}});
    if (!keyed(std::string(FaceRig::ExpressionValue), Channel::Value)) Wear(clip, Expression::Neutral);
}

// Takes the clip while it can still be changed and hands it back as const, so any track must be
// added before this call.
std::shared_ptr<const Clip> Finish(std::shared_ptr<Clip> clip, const ClipBody& body) {
    RestTheOthers(*clip, body);
    return clip;
}

} // namespace hr::clips
