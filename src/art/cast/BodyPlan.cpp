/*
 * Turns a figure's age, height and build into measurements, and those measurements into a
 * skeleton. PlanBody starts from the child's or adult's fixed plan, scales it to the wanted height
 * and then applies the build, each step changing the same BodyPlan in place. BuildSkeleton reads
 * the finished plan, mirrors the left joints to the right and stores each bone as an offset from
 * its parent. Points stay in the figure's own space, in metres with the floor at y = 0, until that
 * last step.
 */
#include "art/cast/BodyPlan.h"

#include "art/cast/CastBones.h"

namespace hr {
namespace {

// The child's plan at 1.2 m; the adult's at 1.75 m. Heights are of the floor, x is the figure's
// left (-x), so arm and leg points carry negative x.
BodyPlan ChildPlan() {
    BodyPlan p;
    p.height = ChildHeight;
    p.hairThickness = 0.025f;
    p.headRadii = {0.19f, 0.18f, 0.165f};
    // Hangs the head from the top: 1.2 - 0.18 - 0.025 puts its centre at 0.995, so the hair ends
    // exactly at the full height. The underside of the head is then at 0.815, below neckTop at
    // 0.86, which keeps the neck's end buried in the head.
    p.headCenter = {0, ChildHeight - p.headRadii.y - p.hairThickness, 0.0f};
    p.neckBottom = 0.74f;
    p.neckTop = 0.86f;
    p.neckRadius = 0.045f;
    p.crotch = 0.40f;
    p.pelvis = 0.47f;
    p.waist = 0.56f;
    p.belly = 0.63f;
    p.chest = 0.70f;
    p.shoulderLine = 0.77f;
    p.pelvisHalf = {0.125f, 0.09f};
    p.waistHalf = {0.12f, 0.09f};
    p.bellyHalf = {0.125f, 0.095f};
    p.chestHalf = {0.13f, 0.095f};
    p.clavicle = {-0.04f, 0.75f, 0};
    p.shoulder = {-0.155f, 0.73f, 0};
    p.elbow = {-0.185f, 0.565f, 0.005f};
    p.wrist = {-0.2f, 0.41f, 0.015f};
    p.upperArmRadius = 0.042f;
    p.lowerArmRadius = 0.038f;
    p.handSize = 0.066f;
    p.hip = {-0.068f, 0.43f, 0};
    p.knee = {-0.07f, 0.24f, 0.005f};
    p.ankle = {-0.07f, 0.075f, 0};
    p.thighRadius = 0.058f;
    p.calfRadius = 0.049f;
    p.shoeSize = {0.1f, 0.08f, 0.175f};
    // The face values are offsets from headCenter, so they follow the head when it moves; only
    // eyeSpacing is a sideways distance, used with both signs.
    p.eyeSpacing = 0.068f;
    p.eyeHeight = -0.015f;
    p.browHeight = 0.062f;
    p.mouthHeight = -0.098f;
    p.noseHeight = -0.052f;
    p.eyeRadii = {0.038f, 0.05f};
    return p;
}

BodyPlan AdultPlan() {
    BodyPlan p;
    p.height = AdultHeight;
    p.hairThickness = 0.03f;
    p.headRadii = {0.19f, 0.19f, 0.175f};
    // Same rule as the child's: 1.75 - 0.19 - 0.03 gives 1.53, with neckTop again inside the head.
    p.headCenter = {0, AdultHeight - p.headRadii.y - p.hairThickness, 0.0f};
    p.neckBottom = 1.27f;
    p.neckTop = 1.40f;
    p.neckRadius = 0.055f;
    p.crotch = 0.84f;
    p.pelvis = 0.93f;
    p.waist = 1.04f;
    p.belly = 1.12f;
    p.chest = 1.2f;
    p.shoulderLine = 1.30f;
    p.pelvisHalf = {0.16f, 0.105f};
    p.waistHalf = {0.14f, 0.095f};
    p.bellyHalf = {0.15f, 0.105f};
    p.chestHalf = {0.18f, 0.115f};
    p.clavicle = {-0.05f, 1.27f, 0};
    p.shoulder = {-0.215f, 1.255f, 0};
    p.elbow = {-0.255f, 1.0f, 0.005f};
    p.wrist = {-0.275f, 0.77f, 0.02f};
    p.upperArmRadius = 0.06f;
    p.lowerArmRadius = 0.051f;
    p.handSize = 0.082f;
    p.hip = {-0.095f, 0.87f, 0};
    p.knee = {-0.097f, 0.47f, 0.005f};
    p.ankle = {-0.097f, 0.085f, 0};
    p.thighRadius = 0.09f;
    p.calfRadius = 0.07f;
    p.shoeSize = {0.115f, 0.09f, 0.23f};
    p.eyeSpacing = 0.07f;
    p.eyeHeight = -0.005f;
    p.browHeight = 0.07f;
    p.mouthHeight = -0.105f;
    p.noseHeight = -0.05f;
    p.eyeRadii = {0.032f, 0.042f};
    return p;
}

// Scales every height of the plan (and, less, every width) so its top lands at `height`.
void ScaleTo(BodyPlan& p, float height) {
    // Must be read before p.height is overwritten below. Widths take half of the relative change:
    // a child's plan taken from 1.2 to 1.32 m has k = 1.1 but w = 1.05, so a tall child grows more
    // than it thickens.
    float k = height / p.height;
    float w = 1 + (k - 1) * 0.5f;
    auto scale = [&](Vec3& v) { v = {v.x * w, v.y * k, v.z * w}; };
    p.height = height;
    for (float* y : {&p.neckBottom, &p.neckTop, &p.crotch, &p.pelvis, &p.waist, &p.belly, &p.chest, &p.shoulderLine})
        *y *= k;
    for (Vec3* v : {&p.clavicle, &p.shoulder, &p.elbow, &p.wrist, &p.hip, &p.knee, &p.ankle}) scale(*v);
    p.headRadii *= w;
    // Recomputed rather than multiplied, because the head grows by w and hairThickness stays
    // fixed. At 1.32 m the radius is 0.189 and the centre 1.106, so the hair still ends at the new
    // height. The face offsets and eyeRadii also keep their unscaled values.
    p.headCenter.y = height - p.headRadii.y - p.hairThickness;
    for (Vec2* h : {&p.pelvisHalf, &p.waistHalf, &p.bellyHalf, &p.chestHalf}) *h *= w;
    for (float* r : {&p.neckRadius, &p.upperArmRadius, &p.lowerArmRadius, &p.handSize, &p.thighRadius, &p.calfRadius})
        *r *= w;
    p.shoeSize *= w;
}

// Changes girth and the sideways place of the limbs, never a joint's height. Factors multiply what
// ScaleTo left, so this runs once per plan; a second call would compound them.
void ApplyBuild(BodyPlan& p, Build build) {
    switch (build) {
    case Build::Slim:
        for (Vec2* h : {&p.pelvisHalf, &p.waistHalf, &p.bellyHalf, &p.chestHalf}) *h *= Vec2(0.9f, 0.92f);
        for (float* r : {&p.upperArmRadius, &p.lowerArmRadius, &p.thighRadius, &p.calfRadius}) *r *= 0.9f;
        // Left is -x, so adding moves the arm inwards, against the narrower chest. The step is a
        // fixed 12 mm at any height.
        for (Vec3* v : {&p.shoulder, &p.elbow, &p.wrist}) v->x += 0.012f;
        break;
    case Build::Average: break;
    case Build::Stout: {
        // A round belly and broad shoulders: the torso widens most in the middle.
        p.pelvisHalf *= Vec2(1.25f, 1.3f);
        p.waistHalf *= Vec2(1.42f, 1.75f);
        p.bellyHalf *= Vec2(1.45f, 1.95f);
        p.chestHalf *= Vec2(1.3f, 1.35f);
        // Uses the chest after it was widened above, so the order matters. For the adult plan,
        // 0.18 * 1.3 = 0.234 gives a spread of about 0.066.
        float spread = p.chestHalf.x * 0.28f;
        for (Vec3* v : {&p.shoulder, &p.elbow, &p.wrist}) v->x -= spread;
        // On top of the shared shift, the elbow ends up 1.4 spreads out and the wrist 1.7, so the
        // arm slants away from the belly instead of passing through it.
        p.elbow.x -= spread * 0.4f;
        p.wrist.x -= spread * 0.7f;
        for (Vec3* v : {&p.hip, &p.knee, &p.ankle}) v->x -= p.pelvisHalf.x * 0.12f;
        for (float* r : {&p.upperArmRadius, &p.lowerArmRadius, &p.thighRadius, &p.calfRadius, &p.neckRadius})
            *r *= 1.25f;
        p.handSize *= 1.1f;
        p.shoeSize *= Vec3(1.1f, 1.05f, 1.05f);
        break;
    }
    }
}

} // namespace

Vec3 HandGrip(const BodyPlan& plan, float side) {
    // Follows the forearm's own slant. Wrist and elbow must differ, since a zero-length vector
    // cannot be normalized.
    Vec3 down = glm::normalize(plan.wrist - plan.elbow);
    Vec3 grip = down * (0.85f * plan.handSize);
    // The plan holds the left arm, so only a negative side returns the offset unchanged; zero
    // counts as right.
    return side < 0 ? grip : Mirror(grip);
}

BodyPlan PlanBody(const Figure& figure) {
    BodyPlan p = figure.age == Age::Child ? ChildPlan() : AdultPlan();
    // Zero or a negative height means the usual height for the age.
    if (figure.height > 0) ScaleTo(p, figure.height);
    ApplyBuild(p, figure.build);
    return p;
}

// Fills `at` with figure-space positions first and converts to parent-relative ones only at the
// end, so the joints can be written straight from the plan.
Skeleton BuildSkeleton(const BodyPlan& p) {
    using namespace CastBone;
    std::array<Vec3, Count> at{};
    at[HipsIndex] = {0, p.pelvis, 0};
    at[SpineIndex] = {0, p.waist, 0};
    at[ChestIndex] = {0, p.chest, 0};
    at[NeckIndex] = {0, p.neckBottom, 0};
    // The head turns about the top of the neck, not about headCenter, which lies higher.
    at[HeadIndex] = {0, p.neckTop, 0};
    at[ShoulderLIndex] = p.clavicle;
    at[UpperArmLIndex] = p.shoulder;
    at[LowerArmLIndex] = p.elbow;
    at[HandLIndex] = p.wrist;
    at[UpperLegLIndex] = p.hip;
    at[LowerLegLIndex] = p.knee;
    at[FootLIndex] = p.ankle;
    // Copies across only after every left joint is set; a new paired joint needs an entry here or
    // its right side stays unplaced.
    for (auto [left, right] : {std::pair{ShoulderLIndex, ShoulderRIndex},
                               {UpperArmLIndex, UpperArmRIndex},
                               {LowerArmLIndex, LowerArmRIndex},
                               {HandLIndex, HandRIndex},
                               {UpperLegLIndex, UpperLegRIndex},
                               {LowerLegLIndex, LowerLegRIndex},
                               {FootLIndex, FootRIndex}})
        at[right] = Mirror(at[left]);
    // Eyes and pupils sit on the face's surface; the expression bones at the head's centre, where a
    // folded expression disappears.
    Vec3 c = p.headCenter;
    // Solves the head's ellipsoid for its front z at an offset x, y. For the child's eye, k is
    // about 0.865 and z about 0.153. Clamping k at zero keeps a point beyond the outline from
    // taking the root of a negative number.
    auto onFace = [&](float x, float y) {
        float k = 1 - (x * x) / (p.headRadii.x * p.headRadii.x) - (y * y) / (p.headRadii.y * p.headRadii.y);
        return c + Vec3(x, y, p.headRadii.z * std::sqrt(std::max(k, 0.0f)));
    };
    at[EyeLIndex] = onFace(-p.eyeSpacing, p.eyeHeight);
    at[EyeRIndex] = onFace(p.eyeSpacing, p.eyeHeight);
    // Each pupil's parent is its eye, so an equal position becomes a zero offset and the pupil
    // scales about the eye's centre.
    at[PupilLIndex] = at[EyeLIndex];
    at[PupilRIndex] = at[EyeRIndex];
    for (int i = FaceNeutralIndex; i <= FaceSlyIndex; ++i) at[std::size_t(i)] = c;

    Skeleton skeleton;
    for (std::size_t i = 0; i < Count; ++i) {
        Bone bone;
        bone.name = std::string(Table[i].name);
        bone.parent = Table[i].parent;
        // Plain subtraction is enough because the bind rotations are identities. The child's left
        // shoulder bone, at (-0.04, 0.75, 0) under a chest at 0.70, gets (-0.04, 0.05, 0).
        bone.bindPosition = bone.parent < 0 ? at[i] : at[i] - at[std::size_t(bone.parent)];
        skeleton.bones.push_back(bone);
    }
    return skeleton;
}

} // namespace hr
