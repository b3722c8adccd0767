#pragma once

// The cast's faces: big eyes with a highlight, brows, a mouth, and one set of brows, mouth and lids
// for every expression. Each set hangs on its own bone (see CastBone), so switching an expression
// is setting a few bone scales: no second draw, no texture, nothing rebuilt.

#include <array>
#include <string_view>
#include <vector>

#include "art/cast/BodyPlan.h"

namespace hr {

enum class Expression { Neutral, Happy, Sad, Angry, Shocked, Sly };
inline constexpr int ExpressionCount = 6;

struct BoneScale {
    std::string_view bone;
    Vec3 scale;
};

// One scale for each expression set's bone, then the two eyes and the two pupils.
using FacePoseScales = std::array<BoneScale, ExpressionCount + 4>;

// The local scales of the face's bones that show `expression`, with the eyes open by `eyeOpen`
// (1 wide open, 0 shut: a blink runs it down and back up in about 0.15 s). Apply all of them;
// every other bone keeps scale 1. Every face asks for it every frame, so it is kept off the heap.
// The expression bones come first, in the order of their expressions, then EyeL, EyeR, PupilL, PupilR.
FacePoseScales FacePose(Expression expression, float eyeOpen = 1);

std::string_view ExpressionBone(Expression expression);

// Eyes, nose, ears and every expression set, weighted to their bones, for the head on `plan`; `detail`
// below 1 rounds them with fewer segments, for a figure seen from afar.
MeshData BuildFace(const BodyPlan& plan, const Figure& figure, float detail = 1);

} // namespace hr
