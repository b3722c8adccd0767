#pragma once

// Poses a skeleton from a clip without a world, to measure where its joints go.

#include "art/cast/CastBones.h"
#include "art/cast/Posing.h"
#include "art/clips/ClipAuthoring.h"

namespace hr::testing {

inline Pose PoseAt(const Clip& clip, const Skeleton& skeleton, float time) {
    Pose pose = RestPose(skeleton);
    for (const Clip::Track& track : clip.Tracks())
        for (std::size_t i = 0; i < pose.size(); ++i) {
            if (track.path != clips::Path(CastBone::Index(i))) continue;
            Vec4 v = clip.Sample(track, time);
            if (track.channel == Channel::Rotation) pose[i].rotation = Quat(v.w, v.x, v.y, v.z);
            if (track.channel == Channel::Position) pose[i].position = Vec3(v);
        }
    return pose;
}

// Where bone `bone` is in the figure root's space at `time`.
inline Vec3 JointAt(const Clip& clip, const Skeleton& skeleton, float time, CastBone::Index bone) {
    return Vec3(ModelMatrices(skeleton, PoseAt(clip, skeleton, time))[bone][3]);
}

} // namespace hr::testing
