/*
 * Builds the figures of the cast and checks their meshes, proportions, skeletons and skinning on
 * the CPU, without a renderer. Most tests walk one shared list of built models, which holds the
 * adults first and then each child in each costume. The bending tests pose a skeleton, skin the
 * mesh with it and compare vertices by index with the mesh at rest. The last tests compare the
 * figure descriptions themselves, with no mesh built.
 */
#include "art/cast/Cast.h"

#include <gtest/gtest.h>

#include <set>

#include "art/MeshChecks.h"
#include "art/cast/CastBones.h"
#include "art/cast/FigureBuilder.h"
#include "art/cast/Posing.h"

namespace hr {
namespace {

// A figure with its age group, which picks the height, head ratio and width the tests expect of
// it.
struct Member {
    Figure figure;
    bool child;
};

// The order matters to callers: the male teacher comes first and the last child's last costume
// comes last, and tests take them with front() and back().
std::vector<Member> WholeCast() {
    std::vector<Member> all = {{Cast::MaleTeacher(), false}, {Cast::FemaleTeacher(), false}, {Cast::Principal(), false},
                               {Cast::Keeper(), false},      {Cast::Bully(), true},          {Cast::Sprayer(), true}};
    for (int k = 0; k < Cast::KidCount(); ++k)
        for (int c = 0; c < Cast::CostumeCount(k); ++c) all.push_back({Cast::Kid(k, c), true});
    return all;
}

// Building the whole cast takes a moment; build it once for every test here.
const std::vector<std::pair<Member, CharacterModel>>& Built() {
    // A local static is filled by whichever test asks first, so the tests can run alone or in any
    // order. It is handed out as const, so no test can alter what the next one reads.
    static const auto built = [] {
        std::vector<std::pair<Member, CharacterModel>> out;
        for (const Member& m : WholeCast()) out.push_back({m, BuildFigure(m.figure)});
        return out;
    }();
    return built;
}

TEST(Cast, EveryoneFitsTheTriangleBudgetOfOneDraw) {
    for (const auto& [member, model] : Built()) {
        SCOPED_TRACE(member.figure.name);
        EXPECT_GT(model.mesh.TriangleCount(), 1800u);
        EXPECT_LT(model.mesh.TriangleCount(), 3100u);
        EXPECT_LT(model.mesh.vertices.size(), 65536u) << "indices stay within 16 bits";
    }
}

TEST(Cast, TheDistantMeshIsTheSameFigureInFewerTriangles) {
    for (const auto& [member, model] : Built()) {
        SCOPED_TRACE(member.figure.name);
        // Fatal, because the next line dereferences the pointer.
        ASSERT_NE(model.distantMesh, nullptr);
        const MeshData& distant = model.distantMesh->Data();
        // The bounds are whole-number divisions: a full mesh of 3000 triangles allows a distant
        // one of 751 to 1999.
        EXPECT_LT(distant.TriangleCount(), model.mesh.TriangleCount() * 2 / 3);
        EXPECT_GT(distant.TriangleCount(), model.mesh.TriangleCount() / 4);
        Bounds full = model.mesh.ComputeBounds(), coarse = distant.ComputeBounds();
        // The boxes must agree on each side within 0.02, so a figure keeps its size and footing
        // when the coarser mesh stands in for it.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(coarse.min[axis], full.min[axis], 0.02f) << "axis " << axis;
            EXPECT_NEAR(coarse.max[axis], full.max[axis], 0.02f) << "axis " << axis;
        }
    }
    // Every copy of a look shares its distant mesh, so a class of one costume draws it from one buffer.
    EXPECT_EQ(BuildFigure(Cast::Kid(1, 1)).distantMesh, BuildFigure(Cast::Kid(1, 1)).distantMesh);
}

TEST(Cast, ChildrenAreThreeHeadsTallAndAdultsFour) {
    for (const auto& [member, model] : Built()) {
        SCOPED_TRACE(member.figure.name);
        Bounds b = model.mesh.ComputeBounds();
        // A height above zero in the figure wins; otherwise the age group gives the default.
        float expected = member.figure.height > 0 ? member.figure.height : member.child ? ChildHeight : AdultHeight;
        // Spikes, buns and pom-poms may stand a little above the hair's crown.
        EXPECT_GT(b.max.y, expected - 0.035f) << "a bald crown stands a hair lower";
        EXPECT_LT(b.max.y, expected + 0.1f);
        EXPECT_NEAR(b.min.y, 0.0f, 1e-3f) << "stands on the floor";
        const BodyPlan& p = model.plan;
        // The head is measured from the chin, its centre less its vertical radius, up to the full
        // height. With a height of 1.2 and a chin at 0.8 the head is 0.4, and the ratio is 3.
        float head = p.height - (p.headCenter.y - p.headRadii.y);
        EXPECT_NEAR(p.height / head, member.child ? 3.0f : 4.0f, 0.3f);
        if (member.child) {
            EXPECT_LT(b.Size().z, 0.45f);
        }
        EXPECT_LT(b.Size().x, member.child ? 0.75f : 0.95f);
    }
}

TEST(Cast, MeshesAreSoundlySkinned) {
    for (const auto& [member, model] : Built()) {
        // A local copy has an address that lasts through the loop, so the full and the distant
        // mesh go through the same checks.
        const MeshData distant = model.distantMesh->Data();
        for (const MeshData* shaped : {&model.mesh, &distant}) {
            SCOPED_TRACE(member.figure.name);
            const MeshData& mesh = *shaped;
            ASSERT_EQ(model.skeleton.bones.size(), std::size_t(CastBone::Count));
            for (const Vertex& v : mesh.vertices) {
                // One sum covers all three coordinates, since a NaN or an infinity in any of them
                // carries into it.
                ASSERT_TRUE(std::isfinite(v.position.x + v.position.y + v.position.z));
                // Weights that did not add up to one would scale the vertex towards or away from
                // the origin when skinned.
                ASSERT_NEAR(v.weights.x + v.weights.y + v.weights.z + v.weights.w, 1.0f, 1e-4f);
                // Slots without weight have no influence, so their bone numbers are not checked.
                for (int k = 0; k < 4; ++k)
                    if (v.weights[k] > 0) {
                        ASSERT_LT(v.bones[std::size_t(k)], CastBone::Count);
                    }
                ASSERT_GT(v.color.r + v.color.g + v.color.b, 0.15f) << "nothing is black";
            }
            EXPECT_EQ(test::WindingFault(mesh), std::nullopt);
            EXPECT_EQ(test::NormalFault(mesh), std::nullopt);
        }
    }
}

TEST(Cast, ElbowsAndKneesBendSmoothly) {
    // The last entry is a child, because the list ends with the children.
    const CharacterModel& kid = Built().back().second;
    using namespace CastBone;
    // Some vertices are shared between the bones either side of each elbow and knee.
    for (auto [upper, lower] : {std::pair{UpperArmLIndex, LowerArmLIndex}, {UpperLegRIndex, LowerLegRIndex}}) {
        int shared = 0;
        for (const Vertex& v : kid.mesh.vertices) {
            // A bone may sit in any of the four slots, so its weight is summed over all of them
            // before the two sides are compared.
            float wu = 0, wl = 0;
            for (int k = 0; k < 4; ++k) {
                if (v.bones[std::size_t(k)] == upper) wu += v.weights[k];
                if (v.bones[std::size_t(k)] == lower) wl += v.weights[k];
            }
            // Both bones need a real share, over 0.2 each; a joint whose vertices each followed
            // one bone would crease instead of bending.
            if (wu > 0.2f && wl > 0.2f) ++shared;
        }
        EXPECT_GE(shared, 9) << "bone " << int(upper);
    }
    // Bending the left elbow a right angle brings the hand forward, level with the elbow.
    Pose pose = RestPose(kid.skeleton);
    // The arm hangs along -y at rest, and -90 degrees about x turns that direction to +z, the way
    // the figure faces.
    pose[LowerArmLIndex].rotation = FromEuler({-90, 0, 0});
    MeshData bent = SkinOnCpu(kid.mesh, kid.skeleton, pose);
    // Starts far below any real position, so the check fails if no vertex belongs wholly to the
    // hand.
    float handForward = -1e9f;
    for (std::size_t i = 0; i < bent.vertices.size(); ++i)
        if (kid.mesh.vertices[i].bones[0] == HandLIndex && kid.mesh.vertices[i].weights.x > 0.99f)
            handForward = std::max(handForward, bent.vertices[i].position.z);
    EXPECT_GT(handForward, kid.plan.elbow.z + 0.15f);
}

TEST(Cast, ASkirtsFrontFollowsTheThighsOfASitter) {
    Figure girl = Cast::Kid(0, 0);
    // The rest of the test means nothing if this costume has no skirt, so it stops here.
    ASSERT_EQ(girl.outfit.legWear, LegWear::Skirt);
    CharacterModel m = BuildFigure(girl);
    using namespace CastBone;
    Pose sitting = RestPose(m.skeleton);
    // Only the thighs turn; the hips stay at rest, so any lift of the hem comes from the weight it
    // gives the thighs.
    for (int thigh : {UpperLegLIndex, UpperLegRIndex}) sitting[std::size_t(thigh)].rotation = FromEuler({-90, 0, 0});
    MeshData sat = SkinOnCpu(m.mesh, m.skeleton, sitting);
    // If no skirt vertex is found these stay at 1e9 and both checks at the end fail, so an empty
    // selection cannot pass.
    float frontBefore = 1e9f, frontAfter = 1e9f, lowestBack = 1e9f;
    for (std::size_t i = 0; i < sat.vertices.size(); ++i) {
        const Vertex& v = m.mesh.vertices[i];
        // Skirt vertices are recognised by their slots, hips first and left thigh second. A change
        // to that order in the builder needs the same change here.
        bool skirt = v.bones[0] == HipsIndex && v.bones[1] == UpperLegLIndex;
        if (!skirt) continue;
        // Front and back are sorted by the rest position, as the bent one has already moved. The
        // strip from 0 to 0.05 counts as neither.
        if (v.position.z > 0.05f) {
            frontBefore = std::min(frontBefore, v.position.y);
            frontAfter = std::min(frontAfter, sat.vertices[i].position.y);
        }
        if (v.position.z < 0) lowestBack = std::min(lowestBack, sat.vertices[i].position.y);
    }
    EXPECT_GT(frontAfter, frontBefore + 0.08f) << "the front hem lifts onto the lap";
    EXPECT_LT(lowestBack, m.plan.crotch) << "the back still hangs from the hips";
}

TEST(Cast, AChildsCostumesShareOneSkeletonSoOneRigWearsThemAll) {
    for (int k = 0; k < Cast::KidCount(); ++k) {
        // The skeleton comes from the body plan alone, so this comparison needs no mesh.
        Skeleton first = BuildSkeleton(PlanBody(Cast::Kid(k, 0)));
        for (int c = 1; c < Cast::CostumeCount(k); ++c) {
            Skeleton other = BuildSkeleton(PlanBody(Cast::Kid(k, c)));
            // Compared exactly, without a tolerance: clothes may not shift a bone at all, or a rig
            // made for one costume would deform another.
            for (std::size_t b = 0; b < first.bones.size(); ++b)
                ASSERT_EQ(first.bones[b].bindPosition, other.bones[b].bindPosition) << Cast::Kid(k).name << " " << c;
        }
    }
}

TEST(Cast, SkinningInTheRestPoseChangesNothing) {
    // At rest each bone's matrix cancels its inverse bind matrix, so the vertices may move only by
    // rounding.
    const CharacterModel& teacher = Built().front().second;
    MeshData same = SkinOnCpu(teacher.mesh, teacher.skeleton, RestPose(teacher.skeleton));
    for (std::size_t i = 0; i < same.vertices.size(); ++i)
        ASSERT_LT(glm::distance(same.vertices[i].position, teacher.mesh.vertices[i].position), 1e-4f);
}

TEST(Cast, SkeletonHasEveryNamedBoneParentsFirst) {
    const Skeleton& s = Built().front().second.skeleton;
    std::set<std::string> names;
    for (std::size_t i = 0; i < s.bones.size(); ++i) {
        // With each parent before its children, one forward pass can place all bones. For bone 0
        // the parent must be negative, which marks the root.
        EXPECT_LT(s.bones[i].parent, int(i));
        // The table and the skeleton must share one order, because the index constants are used
        // directly as positions in the bone list.
        EXPECT_EQ(s.Find(CastBone::Table[i].name), int(i));
        // insert reports false for a name already in the set, so a duplicate is caught here.
        EXPECT_TRUE(names.insert(s.bones[i].name).second) << s.bones[i].name;
    }
    EXPECT_EQ(s.Find(CastBone::Hips), 0);
    EXPECT_EQ(s.bones[std::size_t(s.Find(CastBone::LowerLegL))].parent, s.Find(CastBone::UpperLegL));
}

TEST(Cast, ChildrenDifferFromEachOtherAndBetweenCostumes) {
    ASSERT_GE(Cast::KidCount(), 8);
    std::set<std::tuple<float, float, int>> looks;
    std::set<HairStyle> styles;
    std::set<float> skins;
    for (int k = 0; k < Cast::KidCount(); ++k) {
        Figure f = Cast::Kid(k);
        // A look is the skin's red, the hair's green and the hair style together; two children may
        // share one or two of these but not all three.
        looks.insert({f.skin.r, f.hairColor.g, int(f.hair)});
        styles.insert(f.hair);
        skins.insert(f.skin.r);
        ASSERT_GE(Cast::CostumeCount(k), 2);
        std::set<std::pair<float, float>> shirts;
        for (int c = 0; c < Cast::CostumeCount(k); ++c) {
            Figure dressed = Cast::Kid(k, c);
            EXPECT_EQ(dressed.name, f.name) << "a costume is the same child";
            // Shirts are told apart by red and blue, so two that differ only in green would count
            // as one and fail the size check.
            shirts.insert({dressed.outfit.shirt.r, dressed.outfit.shirt.b});
        }
        EXPECT_EQ(shirts.size(), std::size_t(Cast::CostumeCount(k))) << f.name;
    }
    EXPECT_EQ(looks.size(), std::size_t(Cast::KidCount()));
    EXPECT_GE(styles.size(), 6u);
    EXPECT_GE(skins.size(), 4u);
    // One past the count plus zero-based numbering gives child 1, not child 0.
    EXPECT_EQ(Cast::Kid(Cast::KidCount() + 1, 0).name, Cast::Kid(1, 0).name) << "kids wrap around";
}

} // namespace
} // namespace hr
