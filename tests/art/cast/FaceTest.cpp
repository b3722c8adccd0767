/*
 * Checks the bone scales that make up a face, mostly by their effect on a mesh. Expressions and
 * eye openness become scales for named bones, which are laid over the rest pose; the mesh is then
 * skinned on the CPU, and the vertices bound to a face bone show what is visible. The last test
 * reads the scales directly.
 */
#include "art/cast/Face.h"

#include <gtest/gtest.h>

#include "art/cast/Cast.h"
#include "art/cast/CastBones.h"
#include "art/cast/FigureBuilder.h"
#include "art/cast/Posing.h"

namespace hr {
namespace {

Pose FacePoseOf(const CharacterModel& m, Expression e, float eyeOpen = 1) {
    Pose pose = RestPose(m.skeleton);
    // Scales come by bone name and are turned into indices here. The result is used at once as an
    // index, so each name must exist in the skeleton.
    for (const BoneScale& s : FacePose(e, eyeOpen)) pose[std::size_t(m.skeleton.Find(s.bone))].scale = s.scale;
    return pose;
}

// Looks at the first slot alone, with nearly the full weight, which leaves out vertices that blend
// between bones.
bool FollowsOnly(const Vertex& v, int bone) {
    return v.bones[0] == bone && v.weights.x > 0.999f;
}

TEST(Face, ShowsExactlyTheChosenExpressionOnTheFrontOfTheHead) {
    CharacterModel kid = BuildFigure(Cast::Kid(2));
    const BodyPlan& p = kid.plan;
    for (int e = 0; e < ExpressionCount; ++e) {
        auto expression = static_cast<Expression>(e);
        SCOPED_TRACE(e);
        MeshData posed = SkinOnCpu(kid.mesh, kid.skeleton, FacePoseOf(kid, expression));
        int shown = 0;
        for (std::size_t i = 0; i < posed.vertices.size(); ++i) {
            const Vertex& rest = kid.mesh.vertices[i];
            // Each vertex is matched against all expression bones, so the hidden ones are checked
            // as well as the shown one.
            for (int other = 0; other < ExpressionCount; ++other) {
                int bone = CastBone::FaceNeutralIndex + other;
                if (!FollowsOnly(rest, bone)) continue;
                Vec3 q = posed.vertices[i].position;
                if (other == e) {
                    ++shown;
                    EXPECT_GT(q.z, p.headCenter.z + p.headRadii.z * 0.5f) << "on the face";
                } else {
                    // A scale of zero draws the vertices to the bone's origin. That lies at the
                    // head's centre, so the hidden faces vanish inside the head.
                    EXPECT_LT(glm::distance(q, p.headCenter), 1e-4f) << "folded into the head";
                }
            }
        }
        EXPECT_GT(shown, 30) << "brows and a mouth at least";
    }
}

TEST(Face, BlinkingClosesTheEyesToALine) {
    CharacterModel teacher = BuildFigure(Cast::FemaleTeacher());
    // Measures the lid and pupil together, since a pupil that stayed tall would stick out of a
    // shut eye.
    auto eyeHeight = [&](float open) {
        MeshData posed = SkinOnCpu(teacher.mesh, teacher.skeleton, FacePoseOf(teacher, Expression::Neutral, open));
        float lo = 1e9f, hi = -1e9f;
        for (std::size_t i = 0; i < posed.vertices.size(); ++i)
            if (FollowsOnly(teacher.mesh.vertices[i], CastBone::EyeLIndex) ||
                FollowsOnly(teacher.mesh.vertices[i], CastBone::PupilLIndex)) {
                lo = std::min(lo, posed.vertices[i].position.y);
                hi = std::max(hi, posed.vertices[i].position.y);
            }
        return hi - lo;
    };
    float open = eyeHeight(1), shut = eyeHeight(0);
    // A full eye is two radii high; 1.8 leaves room for the mesh's flat facets.
    EXPECT_GT(open, 1.8f * teacher.plan.eyeRadii.y);
    EXPECT_LT(shut, 0.15f * open);
    EXPECT_GT(shut, 0.0f) << "a shut eye still shows its lash line";
}

TEST(Face, ShockWidensTheEyesAndShrinksThePupilsWithoutSinkingThem) {
    FacePoseScales shocked = FacePose(Expression::Shocked);
    auto scaleOf = [&](std::string_view bone) {
        for (const BoneScale& s : shocked)
            if (s.bone == bone) return s.scale;
        // A bone that is absent gives -1. That would pass the check on the pupil's x, but the one
        // on its z then fails.
        return Vec3(-1);
    };
    EXPECT_GT(scaleOf(CastBone::EyeL).y, 1.0f);
    EXPECT_LT(scaleOf(CastBone::PupilR).x, 1.0f);
    // Depth stays at 1 while the width shrinks, because a smaller z would pull the pupil back into
    // the eye.
    EXPECT_EQ(scaleOf(CastBone::PupilR).z, 1.0f);
    EXPECT_EQ(scaleOf(CastBone::FaceShocked), Vec3(1));
    EXPECT_EQ(scaleOf(CastBone::FaceHappy), Vec3(0));
}

} // namespace
} // namespace hr
