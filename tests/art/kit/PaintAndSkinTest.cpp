/*
 * Checks how meshes get their vertex colours and bone weights: flat and gradient paint, baked
 * shade, weights along a joint chain, and Assemble, which does placing, painting and shading in
 * one go. The shade tests paint first and bake second, because baking darkens the colour already
 * there. Expected values come from vertex positions, so the shapes' sizes and offsets matter to
 * the thresholds.
 */
#include <gtest/gtest.h>

#include "art/kit/Assembly.h"
#include "art/kit/Paint.h"
#include "art/kit/Shapes.h"
#include "art/kit/Skinning.h"

namespace hr::kit {
namespace {

float Brightness(const Vertex& v) {
    return v.color.r + v.color.g + v.color.b;
}

// Finds the vertex closest to p, with a slight preference for normals along facing. The mesh must
// have at least one vertex, as the first is taken as the starting best.
const Vertex& Nearest(const MeshData& mesh, Vec3 p, Vec3 facing) {
    const Vertex* best = &mesh.vertices[0];
    float bestScore = 1e30f;
    for (const Vertex& v : mesh.vertices) {
        // The normal is worth at most 0.01 either way, so a vertex facing the right way beats an
        // opposite one that is up to 0.02 nearer. This picks the proper side where surfaces meet.
        float score = glm::distance(v.position, p) - 0.01f * glm::dot(v.normal, facing);
        if (score < bestScore) bestScore = score, best = &v;
    }
    return *best;
}

TEST(BakeShade, DarkensCreasesUndersidesAndTheFloorButNotOpenTops) {
    // A post standing on a finely divided slab: its foot sits in a crease, the slab's top far from it
    // is open sky.
    MeshData scene = Surface(40, 40, [](float u, float v) { return Vec3(u - 0.5f, 0.05f, v - 0.5f); });
    scene.Append(Cylinder(0.05f, 0.6f, 0.01f, 16), Compose({0, 0.05f, 0}, Quat(1, 0, 0, 0), Vec3(1)));
    MeshData floating = RoundedBox({0.3f, 0.3f, 0.3f}, 0.05f);
    // The box is 0.3 high and centred at 1.5, so its underside lies at 1.35 and its top at 1.65,
    // the heights sampled below.
    scene.Append(floating, Compose({0, 1.5f, 0}, Quat(1, 0, 0, 0), Vec3(1)));
    Paint(scene, Color(1, 1, 1));
    BakeShade(scene, {});
    float openTop = Brightness(Nearest(scene, {0.4f, 0.05f, 0.4f}, Axis::Up));
    float crease = Brightness(Nearest(scene, {0.06f, 0.051f, 0}, Axis::Up));
    float underside = Brightness(Nearest(scene, {0, 1.35f, 0}, -Axis::Up));
    float high = Brightness(Nearest(scene, {0, 1.65f, 0}, Axis::Up));
    // White paint sums to 3 over the three channels, so the high top must have lost nothing.
    EXPECT_NEAR(high, 3.0f, 1e-3f);
    EXPECT_LT(crease, openTop - 0.15f);
    EXPECT_LT(underside, high - 0.3f);
    EXPECT_LT(openTop, high); // near the floor
    for (const Vertex& v : scene.vertices) EXPECT_GT(v.color.r, 0.3f) << "nothing goes black";
}

TEST(SkinAlongChain, ShareTheJointAndSumToOne) {
    // An arm hanging down: shoulder bone 3 at the top, elbow bone 4, wrist bone 5.
    const ChainJoint chain[] = {{3, {0, 1, 0}}, {4, {0, 0.5f, 0}}, {5, {0, 0, 0}}};
    MeshData arm = Capsule(0.05f, 1.1f);
    // The capsule starts at y 0 and is 1.1 tall; lowering it by 0.05 puts the outer joints, at y 1
    // and 0, in the middle of its round ends.
    for (Vertex& v : arm.vertices) v.position.y -= 0.05f;
    SkinAlongChain(arm, chain, 0.1f);
    for (const Vertex& v : arm.vertices) {
        ASSERT_NEAR(v.weights.x + v.weights.y + v.weights.z + v.weights.w, 1.0f, 1e-5f);
        float y = v.position.y;
        // A bone can sit in any of the four slots, so all of them are searched and its weights
        // summed.
        auto weightOf = [&](int bone) {
            float w = 0;
            for (int k = 0; k < 4; ++k)
                if (v.bones[std::size_t(k)] == bone) w += v.weights[k];
            return w;
        };
        // The elbow is at 0.5 and the blend is 0.1, so vertices above 0.62 are clear of it and
        // follow the shoulder alone.
        if (y > 0.62f) {
            EXPECT_NEAR(weightOf(3), 1, 1e-4f);
        }
        // This band lies between the elbow's blend, which ends at 0.4, and the wrist's, which
        // starts at 0.1.
        if (y < 0.38f && y > 0.12f) {
            EXPECT_NEAR(weightOf(4), 1, 1e-4f);
        }
        // Right at the joint the two bones share the vertex about equally.
        if (std::abs(y - 0.5f) < 0.01f) {
            EXPECT_NEAR(weightOf(3), 0.5f, 0.1f);
            EXPECT_NEAR(weightOf(4), 0.5f, 0.1f);
        }
        if (y < -0.02f) {
            EXPECT_GT(weightOf(5), 0.5f);
        }
    }
}

TEST(Paint, GradientRunsBottomToTop) {
    MeshData box = RoundedBox({1, 2, 1}, 0.1f);
    PaintGradient(box, Color(0, 0, 0), Color(1, 1, 1));
    // The box spans y from -1 to 1, so the grey level runs from 0 to 1; y 0 gives 0.5.
    for (const Vertex& v : box.vertices) EXPECT_NEAR(v.color.r, (v.position.y + 1) / 2, 1e-4f);
}

TEST(Assemble, PlacesPaintsAndShadesEachPartIntoOneMesh) {
    const Part stool[] = {
        {Cylinder(0.2f, 0.05f, 0.01f), Color(1, 0, 0), {0, 0.45f, 0}},
        {Cylinder(0.03f, 0.45f, 0.0f, 8), Color(0, 0, 1), {0.1f, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {Cylinder(0.03f, 0.45f, 0.0f, 8), Color(0, 0, 1), {-0.1f, 0, 0}, {0, 90, 0}, {1, 1, 1}},
    };
    MeshData mesh = Assemble(stool);
    std::size_t seat = stool[0].shape.vertices.size();
    // Parts are appended in order, so the seat's vertices come first; both legs have the same
    // shape and therefore the same count.
    ASSERT_EQ(mesh.vertices.size(), seat + 2 * stool[1].shape.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& v = mesh.vertices[i];
        if (i < seat) {
            EXPECT_GE(v.position.y, 0.45f - 1e-5f);
            EXPECT_EQ(v.color.b, 0) << "the seat is red, shaded";
        } else {
            // Shading scales a colour, so a channel painted 0 stays exactly 0.
            EXPECT_EQ(v.color.r, 0) << "the legs are blue, shaded";
            EXPECT_LE(v.color.b, 1);
        }
    }
    EXPECT_LT(mesh.vertices[seat].color.b, 1) << "a leg's foot is shaded by the floor";
}

} // namespace
} // namespace hr::kit
