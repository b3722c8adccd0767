#pragma once

// What the cast's clips are written with: bone paths, a table of leg poses that the leg reach turns
// into knee and hip angles, and the face's expression. Only the clip files use it.

#include <memory>
#include <string>
#include <vector>

#include "art/cast/CastBones.h"
#include "art/cast/Face.h"
#include "art/clips/ClipBody.h"
#include "art/clips/LegReach.h"
#include "engine/animation/Clip.h"

namespace hr::clips {

// The path of a bone from the figure's root ("Hips/Spine/Chest").
const std::string& Path(CastBone::Index bone);

// Pose tables of the spine (Spine, Chest, Neck, Head) and of both arms (Shoulder, UpperArm, LowerArm
// and Hand, left then right).
PoseTable Torso(std::vector<PoseTable::Row> rows);
PoseTable Arms(std::vector<PoseTable::Row> rows);

// A key pose of the hips and feet. Distances are in leg lengths (see ClipBody) from the standing
// pose: `hips` moves the Hips bone, each foot moves its ankle from where it stands. `pitch` tips each
// foot's toes down (degrees, left then right), its sole level otherwise.
struct LegRow {
    float time = 0;
    Vec3 hips{0};
    Vec3 hipsTurn{0};
    Vec3 footL{0}, footR{0};
    Vec2 pitch{0};
    Ease ease = Ease::InOutSine;
};

// Keys the Hips bone and both legs from the rows, finely enough that a planted foot stays put
// between them while the hips travel with the rows' easing.
void AddLegs(Clip& clip, const ClipBody& body, const std::vector<LegRow>& rows);

// The Hips offset (in leg lengths) that sits this body on its seat.
Vec3 SeatedHips(const ClipBody& body);
// Where a seated foot rests (ankle offset in leg lengths): on the floor when it reaches, else
// hanging below the knee.
Vec3 SeatedFoot(const ClipBody& body);

// A seated leg table for a clip of `seconds`: the hips on the seat and the feet at rest, swinging
// gently when they hang.
std::vector<LegRow> SeatedLegRows(const ClipBody& body, float seconds, Vec3 hipsTurn = Vec3(0));

// Wears one expression for the whole clip, or changes at the given times.
void Wear(Clip& clip, Expression expression);
void Wear(Clip& clip, const std::vector<std::pair<float, Expression>>& changes);

// Holds every body bone the clip does not key in its rest pose, so leaving another clip for this
// one brings every limb home.
void RestTheOthers(Clip& clip, const ClipBody& body);

// A finished clip: its unkeyed bones rested.
std::shared_ptr<const Clip> Finish(std::shared_ptr<Clip> clip, const ClipBody& body);

} // namespace hr::clips
