/*
 * Casts rays and swept spheres, and overlaps spheres, against small scenes built by hand, and
 * checks what they meet, in what order and at what distance. Each test starts from three boxes in
 * a row on +z, adds what it needs, and compares names or heights with figures worked out from the
 * geometry. The later tests change a transform, parent, shape, layer or body and ask again at
 * once, mostly with no step or frame between, so the physics world has to notice the change while
 * answering. The scenery test compares a running count before and after each change.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/render/MeshData.h"

namespace hr::testing {
namespace {

// The boxes are members, so they are made afresh for each test before its body runs. They are 1 m
// cubes: Near spans z 2.5 to 3.5, Middle 5.5 to 6.5 and Far 8.5 to 9.5. Most of the expected
// distances below follow from those faces.
class QueriesTest : public PhysicsTest {
protected:
    // Three posts along +z, made out of order so that sorting is what puts them in line.
    Object& far = Box("Far", {0, 0, 9});
    Object& near = Box("Near", {0, 0, 3});
    Object& middle = Box("Middle", {0, 0, 6});

    // Keeps the order of the hits, so comparing the result with a list checks the sorting as well
    // as the contents.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) names.push_back(hit.collider->object().name);
        return names;
    }
};

TEST_F(QueriesTest, ARayReturnsEveryColliderItCrossesNearestFirst) {
    // The direction has length 2, yet distances must come back in metres: Near's face lies at 3 -
    // 0.5 = 2.5, not at 1.25.
    auto hits = physics.RaycastAll({0, 0, 0}, {0, 0, 2}, Unlimited);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Near", "Middle", "Far"}));
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hits[1].point.z, 5.5f, 1e-3f);
    EXPECT_NEAR(hits[2].normal.z, -1, 1e-3f) << "facing back along the ray";

    // A reach of 6 takes in the faces at 2.5 and 5.5 but stops before Far's at 8.5.
    EXPECT_EQ(Names(physics.RaycastAll({0, 0, 0}, {0, 0, 1}, 6)), (std::vector<std::string>{"Near", "Middle"}));
    EXPECT_EQ(physics.Raycast({0, 0, 0}, {0, 0, 1}).collider, near.Get<Collider>());
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, -1}));
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 0})) << "a ray with no direction hits nothing";
    // The ray starts at the centre of Middle, and Near is behind it, which leaves Far. Sphere
    // casts differ here: they do report what they start in.
    EXPECT_EQ(Names(physics.RaycastAll({0, 0, 6}, {0, 0, 1})), (std::vector<std::string>{"Far"}))
        << "a ray does not hit the collider it starts in";
}

TEST_F(QueriesTest, CastsSkipDisabledAndHiddenColliders) {
    // One collider is switched off by itself and the other through its object. Both must drop out
    // of the very next cast, and both must come back once undone.
    near.Get<BoxCollider>()->SetEnabled(false);
    middle.Hide();
    EXPECT_EQ(Names(physics.RaycastAll({0, 0, 0}, {0, 0, 1})), (std::vector<std::string>{"Far"}));
    EXPECT_EQ(Names(physics.SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1})), (std::vector<std::string>{"Far"}));

    near.Get<BoxCollider>()->SetEnabled(true);
    middle.Show();
    EXPECT_EQ(Names(physics.RaycastAll({0, 0, 0}, {0, 0, 1})), (std::vector<std::string>{"Near", "Middle", "Far"}));
}

// Gives each box a different reason to be seen or missed: Near is a trigger on the default layer,
// Middle is solid on layer 8, and Far is solid on the layer that default casts leave out.
TEST_F(QueriesTest, LayersAndTriggersChooseWhatACastSees) {
    middle.layer = 8;
    near.Get<BoxCollider>()->isTrigger = true;
    far.layer = Layer::IgnoreCasts;

    struct Case {
        CastFilter filter;
        std::vector<std::string> seen;
    };
    // The layer mask applies to solids and triggers alike, while triggerLayers narrows triggers
    // further and leaves solids alone. With triggerLayers set to layer 8, Near is dropped for
    // being a trigger on the default layer, but Far stays although it is not on layer 8 either.
    // With just the default layer and no triggers, nothing is left, because the one box on that
    // layer is a trigger.
    const Case cases[] = {
        {{}, {"Middle"}},
        {{DefaultCastLayers, true}, {"Near", "Middle"}},
        {{AllLayers, true}, {"Near", "Middle", "Far"}},
        {{MaskOf(8), true}, {"Middle"}},
        {{AllLayers & ~MaskOf(8), false}, {"Far"}},
        {{.layers = AllLayers, .includeTriggers = true, .triggerLayers = MaskOf(8)}, {"Middle", "Far"}},
        {{.layers = AllLayers, .includeTriggers = true, .triggerLayers = MaskOf(Layer::Default)},
         {"Near", "Middle", "Far"}},
        {{.layers = MaskOf(Layer::Default), .includeTriggers = true}, {"Near"}},
        {{.layers = MaskOf(Layer::Default)}, {}},
    };
    for (const Case& c : cases) {
        // The ray, the sphere and the yes-or-no cast get the same filter and must agree on it, so
        // a rule changed for one has to change for the others.
        EXPECT_EQ(Names(physics.RaycastAll({0, 0, 0}, {0, 0, 1}, Unlimited, c.filter)), c.seen);
        EXPECT_EQ(Names(physics.SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, Unlimited, c.filter)), c.seen);
        EXPECT_EQ(physics.SphereCastAny({0, 0, 0}, 0.25f, {0, 0, 1}, Unlimited, c.filter), !c.seen.empty());
        // Starting inside the trigger, with nowhere to go: only what it starts in can answer.
        const bool startsInSeen = std::find(c.seen.begin(), c.seen.end(), "Near") != c.seen.end();
        // A zero direction gives a ray nothing to hit, but a sphere still answers for what it
        // overlaps. This one spans z 2.75 to 3.25, well inside Near and far from Middle's face at
        // 5.5.
        EXPECT_EQ(physics.SphereCastAny({0, 0, 3}, 0.25f, {0, 0, 0}, Unlimited, c.filter), startsInSeen);
    }
}

// Whether anything at all is met agrees with the full list of hits, whether the sphere starts inside
// the first thing, meets it on the way or stops short of it.
TEST_F(QueriesTest, ASphereCastForAnyHitAgreesWithTheFullCast) {
    struct Case {
        Vec3 origin;
        Vec3 direction;
        float reach;
        CastFilter filter;
    };
    // The sphere's radius is 0.3, so it first touches Near after travelling 2.5 - 0.3 = 2.2. A
    // reach of 1.5 therefore falls short. The remaining rows start inside Near, head away from the
    // boxes, ask for a layer with nothing on it, or have to pass through Near to find still boxes
    // behind it.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, Unlimited, {}},
        {{0, 0, 0}, {0, 0, 1}, 1.5f, {}},
        {{0, 0, 3}, {0, 0, 1}, 0.1f, {}},
        {{0, 0, 0}, {0, 0, -1}, Unlimited, {}},
        {{0, 0, 0}, {0, 0, 1}, Unlimited, {.layers = MaskOf(7)}},
        {{0, 0, 0}, {0, 0, 1}, Unlimited, {.stillOnly = true}},
        {{0, 0, 0}, {1, 0, 0}, Unlimited, {}},
    };
    // As a body, Near no longer counts as still, so the stillOnly row cannot be answered by the
    // first thing met and must look further.
    near.Add<Rigidbody>().SetKinematic(true);
    for (const Case& c : cases) {
        const bool any = physics.SphereCastAny(c.origin, 0.3f, c.direction, c.reach, c.filter);
        EXPECT_EQ(any, !physics.SphereCastAll(c.origin, 0.3f, c.direction, c.reach, c.filter).empty())
            << "from z " << c.origin.z << " reaching " << c.reach;
    }
    // Agreement alone would also hold if both casts were wrong in the same way, so these two pin
    // the answer on either side of the touching distance of 2.2.
    EXPECT_FALSE(physics.SphereCastAny({0, 0, 0}, 0.3f, {0, 0, 1}, 1.5f));
    EXPECT_TRUE(physics.SphereCastAny({0, 0, 0}, 0.3f, {0, 0, 1}, 2.5f));
}

// Still scenery alone: bodies, what rides one and characters are passed through, whether the cast
// starts inside them or meets them on its way.
TEST_F(QueriesTest, AStillOnlyCastSeesSceneryAlone) {
    // A kinematic body counts as a body here even though nothing is moving it: what matters is
    // having a Rigidbody, not being in motion.
    near.Add<Rigidbody>().SetKinematic(true);
    Object& walker = world.CreateObject("Walker");
    walker.transform().SetPosition({0, -1, 4.5f});
    walker.Add<CharacterController>();
    Object& carried = Box("Carried", {0, 0, 7.5f}, Vec3(0.5f));
    // SetParent without a second argument keeps the world pose. Carried stays at z 7.5, between
    // Middle and Far; had it kept its local pose it would land at 3 + 7.5 = 10.5, behind Far.
    carried.SetParent(&near);
    Frame();

    const CastFilter still{.stillOnly = true};
    // The unfiltered cast comes first to prove that all five really are in the ray's path, so that
    // the shorter lists below are the filter's doing.
    EXPECT_EQ(Names(physics.RaycastAll({0, 0, 0}, {0, 0, 1})),
              (std::vector<std::string>{"Near", "Walker", "Middle", "Carried", "Far"}));
    EXPECT_EQ(Names(physics.RaycastAll({0, 0, 0}, {0, 0, 1}, Unlimited, still)),
              (std::vector<std::string>{"Middle", "Far"}));
    EXPECT_EQ(Names(physics.SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, Unlimited, still)),
              (std::vector<std::string>{"Middle", "Far"}));
    // The sphere spans z 4.25 to 4.75, inside the walker, which would otherwise be reported as a
    // hit at the start.
    EXPECT_EQ(Names(physics.SphereCastAll({0, 0, 4.5f}, 0.25f, {0, 0, 1}, Unlimited, still)),
              (std::vector<std::string>{"Middle", "Far"}))
        << "starting inside the character";
    // The sphere lies wholly inside Near, so an empty answer shows that overlaps obey stillOnly
    // too.
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 3}, 0.3f, still).empty());
}

TEST_F(QueriesTest, ASphereCastStopsAtTheSurfaceAndCountsWhatItStartsIn) {
    // Distance is how far the sphere's centre travels, 2.5 - 0.5 = 2.0, while the point is where
    // it touches, on the face at 2.5. The tolerance is wider than for rays.
    auto hits = physics.SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1});
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Near", "Middle", "Far"}));
    EXPECT_NEAR(hits[0].distance, 2.0f, 0.02f) << "the sphere's front touches the face at 2.5";
    EXPECT_NEAR(hits[0].point.z, 2.5f, 0.02f);

    // A thin wall through the origin, 3 m wide and high, so the sphere is already in it before
    // moving.
    Object& wide = Box("Wide", {0, 0, 0}, Vec3(3, 3, 0.2f));
    (void)wide;
    hits = physics.SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].collider->object().name, "Wide");
    // What the sphere starts in comes back at distance 0 exactly, which also sorts it ahead of the
    // rest.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(physics.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}).collider->object().name, "Wide");
}

TEST_F(QueriesTest, AnOverlapFindsWhatTouchesTheSphere) {
    // The sphere spans z 3.3 to 5.7 on the axis, reaching 0.2 m into both Near, which ends at 3.5,
    // and Middle, which begins at 5.5.
    auto found = physics.OverlapSphere({0, 0, 4.5f}, 1.2f);
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->object().name);
    // The names are sorted because the test asks nothing about the order in which an overlap lists
    // its finds.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Middle", "Near"}));
    EXPECT_TRUE(physics.OverlapSphere({0, 5, 0}, 1).empty());
}

TEST_F(QueriesTest, AMeshColliderIsHitOnItsTriangles) {
    auto ramp = std::make_shared<MeshData>();
    // A square of floor, 4 m across, at y = 1 in its own space.
    for (Vec3 p : {Vec3(-2, 1, -2), Vec3(2, 1, -2), Vec3(2, 1, 2), Vec3(-2, 1, 2)}) ramp->vertices.push_back({p});
    // Two triangles wound so that their edges' cross product points to +y: for 0, 2, 1 it is (4,
    // 0, 4) x (4, 0, 0) = (0, 16, 0). The ray from above should get that upward normal back.
    ramp->indices = {0, 2, 1, 0, 3, 2};
    Object& ground = world.CreateObject("Ground");
    ground.transform().SetPosition({20, 0, 0});
    // Scaling y by 2 lifts the square from y 1 to y 2. It spans x 18 to 22, so the ray at 21 lands
    // and the one at 23 misses.
    ground.transform().localScale = {1, 2, 1};
    ground.Add<MeshCollider>().mesh = ramp;

    RaycastHit hit = physics.Raycast({21, 10, 1}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->object().name, "Ground");
    EXPECT_NEAR(hit.point.y, 2, 1e-3f) << "scaled by its transform";
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    EXPECT_FALSE(physics.Raycast({23, 10, 1}, {0, -1, 0})) << "beyond its edge";

    Bounds bounds = ground.Get<Collider>()->WorldBounds();
    EXPECT_NEAR(bounds.min.x, 18, 1e-4f);
    EXPECT_NEAR(bounds.max.y, 2, 1e-4f);
}

// Colliders under one parent share what was last seen of it: each must still follow every move above
// it, whichever of them is looked at first, and a collider moved to another parent with the same
// local pose must follow its new one.
TEST_F(QueriesTest, CollidersFollowMovesAndReparentingAboveThem) {
    Object& shelf = world.CreateObject("Shelf");
    Object& top = world.CreateObject("Top", &shelf);
    Object& left = Box("Left", {0, 0, 0});
    Object& right = Box("Right", {0, 0, 0});
    // Passing false keeps the local pose and lets the world pose change. The offsets set next are
    // therefore measured from Top.
    left.SetParent(&top, false);
    right.SetParent(&top, false);
    left.transform().localPosition = {-2, 0, 20};
    right.transform().localPosition = {2, 0, 20};
    // Looks straight down at one x in the plane z 20, away from the fixture's boxes, and gives a
    // name even for a miss so that both outcomes compare as strings.
    auto hitAt = [&](float x) {
        RaycastHit hit = physics.Raycast({x, 10, 20}, {0, -1, 0});
        return hit ? hit.collider->object().name : std::string("nothing");
    };
    ASSERT_EQ(hitAt(-2), "Left");
    ASSERT_EQ(hitAt(2), "Right");

    // The height goes up, back and up again, so a pose remembered from an earlier pass would show.
    // Right is looked at first here and Left second, the reverse of the checks above: whichever
    // comes first must not use up the news of the move for the other.
    for (float y : {4.0f, 0.0f, 4.0f}) {
        shelf.transform().localPosition.y = y;
        EXPECT_NEAR(physics.Raycast({2, 10, 20}, {0, -1, 0}).point.y, y + 0.5f, 1e-4f);
        EXPECT_NEAR(physics.Raycast({-2, 10, 20}, {0, -1, 0}).point.y, y + 0.5f, 1e-4f);
    }
    // The move is now on the nearer parent: the boxes go from x -2 and 2 to 8 and 12, and the old
    // place must be empty.
    top.transform().localPosition.x = 10;
    EXPECT_EQ(hitAt(8), "Left");
    EXPECT_EQ(hitAt(12), "Right");
    EXPECT_EQ(hitAt(-2), "nothing");

    Object& floor = world.CreateObject("Floor");
    floor.transform().localPosition = {0, -6, 0};
    // Right keeps its local (2, 0, 20), so nothing of its own changes except the parent. Its top
    // must go from 4.5 to -6 + 0.5 = -5.5, which fails if the pose is looked up by local values
    // alone.
    right.SetParent(&floor, false);
    EXPECT_NEAR(physics.Raycast({2, 10, 20}, {0, -1, 0}).point.y, -5.5f, 1e-4f);
    EXPECT_EQ(hitAt(8), "Left");
}

// A collider carried by a moving limb is synced afresh every cast; when the limb is moved under another
// body part, or what it hangs from is moved, the collider follows from the next cast on.
TEST_F(QueriesTest, ACarriedColliderFollowsItsLimbWhenTheLimbChangesHands) {
    Object& left = world.CreateObject("Left");
    Object& right = world.CreateObject("Right");
    right.transform().localPosition = {10, 0, 0};
    Object& arm = world.CreateObject("Arm", &left);
    Object& hand = world.CreateObject("Hand", &arm);
    Object& can = Box("Can", {0, 0, 0}, Vec3(0.5f));
    can.SetParent(&hand, false);
    arm.transform().localPosition = {0, 0, 60};
    // -100 stands for a miss, a height none of these cases can reach, so one comparison covers
    // both a wrong height and no hit.
    auto topAt = [&](float x) {
        RaycastHit hit = physics.Raycast({x, 10, 60}, {0, -1, 0});
        return hit && hit.collider->object().name == "Can" ? hit.point.y : -100.0f;
    };
    // Moves the hand, two levels above no geometry of its own, so the can is carried along: its
    // top is the hand's height plus half its 0.5 m size.
    for (float y : {0.0f, 0.5f, 1.0f}) {
        hand.transform().localPosition.y = y;
        EXPECT_NEAR(topAt(0), y + 0.25f, 1e-4f);
    }
    // The arm keeps its local pose and goes over to x 10 with the hand still at y 1, so the can's
    // top is 1.25 there and the old place is empty.
    arm.SetParent(&right, false);
    EXPECT_EQ(topAt(0), -100.0f);
    EXPECT_NEAR(topAt(10), 1.25f, 1e-4f);
    // Two links of the new chain move between casts, and both must count: at y 2 the top is 2 + 2
    // + 0.25 = 4.25.
    for (float y : {2.0f, 3.0f}) {
        hand.transform().localPosition.y = y;
        right.transform().localPosition.y = y;
        EXPECT_NEAR(topAt(10), 2 * y + 0.25f, 1e-4f);
    }
}

// A scale or a turn above a collider reaches it at the next cast, as a move does: a collider whose own
// transform never changes must still grow and swing with its parents.
TEST_F(QueriesTest, CollidersFollowScaleAndTurnsAboveThem) {
    Object& stand = world.CreateObject("Stand");
    Object& arm = world.CreateObject("Arm", &stand);
    Object& plate = Box("Plate", {0, 0, 0}, {1, 0.2f, 1});
    plate.SetParent(&arm, false);
    arm.transform().localPosition = {0, 0, 30};
    plate.transform().localPosition = {0, 0, 2};
    auto topAt = [&](float x, float z) {
        RaycastHit hit = physics.Raycast({x, 10, z}, {0, -1, 0});
        return hit && hit.collider->object().name == "Plate" ? hit.point.y : -100.0f;
    };
    // Starting figures: the plate lies at z 30 + 2 = 32 with its top at 0.1, and its half width of
    // 0.5 leaves x 0.9 uncovered.
    ASSERT_NEAR(topAt(0, 32), 0.1f, 1e-4f);
    ASSERT_EQ(topAt(0.9f, 32), -100.0f);

    // Scaling the arm also scales the plate's offset from it: z becomes 30 + 2 x 2 = 34, the half
    // width 1 and the top 0.2.
    arm.transform().localScale = {2, 2, 2};
    EXPECT_NEAR(topAt(0.9f, 34), 0.2f, 1e-4f) << "twice as wide and thick, and twice as far out";
    // The stand halves the whole chain: z 34 becomes 17 and the plate is back to its first size,
    // so x 0.4 hits and x 0.9 misses again.
    stand.transform().localScale = {0.5f, 0.5f, 0.5f};
    EXPECT_NEAR(topAt(0.4f, 17), 0.1f, 1e-4f) << "the grandparent's scale undoes the parent's, and draws it in";
    EXPECT_EQ(topAt(0.9f, 17), -100.0f);
    EXPECT_EQ(topAt(0, 34), -100.0f);

    stand.transform().localScale = Vec3(1);
    arm.transform().localScale = Vec3(1);
    stand.transform().localRotation = AngleAxis(90, Axis::Up);
    // The landing place is read from the transform, and its x is checked by magnitude, so the test
    // does not depend on which way a positive turn goes.
    const Vec3 swung = plate.transform().Position();
    ASSERT_NEAR(std::abs(swung.x), 32, 1e-3f);
    EXPECT_NEAR(topAt(swung.x, 0), 0.1f, 1e-4f) << "swung a quarter turn about the stand";
    EXPECT_EQ(topAt(0, 32), -100.0f);
}

// Colliders that share one transform are compared with it once a sync, by whichever comes first; each
// of the others must still follow the move, and be met with its own centre, shape and kind changed.
TEST_F(QueriesTest, CollidersSharingATransformEachFollowTheirOwnChanges) {
    Object& rack = world.CreateObject("Rack");
    rack.transform().SetPosition({0, 0, 50});
    // Two colliders of different kinds on one object, set 2 m to either side of its origin so that
    // a ray at x -2 or 2 can meet one and not the other.
    auto& left = rack.Add<BoxCollider>();
    left.center = {-2, 0, 0};
    auto& right = rack.Add<CapsuleCollider>();
    right.center = {2, 0, 0};
    right.height = 1;
    auto topAt = [&](float x) {
        RaycastHit hit = physics.Raycast({x, 10, rack.transform().Position().z}, {0, -1, 0});
        return hit && hit.collider->object().name == "Rack" ? hit.point.y : -100.0f;
    };
    ASSERT_NEAR(topAt(-2), 0.5f, 1e-3f);
    ASSERT_NEAR(topAt(2), 0.5f, 1e-3f);

    struct Case {
        const char* change;
        std::function<void()> make;
        float leftTop;
        float rightTop;
    };
    // The changes pile up, so the order of the rows matters. A top is the rack's height plus the
    // collider's own centre height plus half its height: after the third row the capsule's is 1 +
    // 1 + 1.5 = 3.5. Each row also checks the collider that was not changed. As a trigger the
    // capsule is missed by default casts, and it must stay missed when the rack moves afterwards.
    const Case cases[] = {
        {"the rack rises", [&] { rack.transform().localPosition.y = 1; }, 1.5f, 1.5f},
        {"the second moves off its centre", [&] { right.center.y = 1; }, 1.5f, 2.5f},
        {"the second grows", [&] { right.height = 3; }, 1.5f, 3.5f},
        {"the first grows", [&] { left.size = Vec3(3); }, 2.5f, 3.5f},
        {"the second turns into a trigger", [&] { right.isTrigger = true; }, 2.5f, -100.0f},
        {"the rack goes back down", [&] { rack.transform().localPosition.y = 0; }, 1.5f, -100.0f},
    };
    for (const Case& c : cases) {
        c.make();
        EXPECT_NEAR(topAt(-2), c.leftTop, 1e-3f) << c.change;
        EXPECT_NEAR(topAt(2), c.rightTop, 1e-3f) << c.change;
    }
}

// A shape changed in place, with its transform untouched, is what the next cast meets, whatever kind of
// collider holds it.
TEST_F(QueriesTest, AShapeChangedInPlaceIsMetByTheNextCast) {
    auto slab = std::make_shared<MeshData>();
    for (Vec3 p : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(1, 0, 1), Vec3(-1, 0, 1)}) slab->vertices.push_back({p});
    slab->indices = {0, 2, 1, 0, 3, 2};
    // A deep enough copy to raise its vertices without touching the slab, so the two meshes differ
    // just in height.
    auto raised = std::make_shared<MeshData>(*slab);
    for (Vertex& v : raised->vertices) v.position.y = 1;

    struct Case {
        const char* kind;
        std::function<void(Object&)> make;
        std::function<void(Object&)> grow;
        float topBefore;
        float topAfter;
    };
    // Each row changes one field that alters the height at the centre. Turning the capsule to
    // direction 0 lays it on its side, so its top falls from half its height, 2, to its radius,
    // 0.5. The mesh row swaps the mesh for another rather than editing its vertices.
    const Case cases[] = {
        {"box", [](Object& o) { o.Add<BoxCollider>().size = Vec3(1); },
         [](Object& o) { o.Get<BoxCollider>()->size = Vec3(3); }, 0.5f, 1.5f},
        {"box off its centre", [](Object& o) { o.Add<BoxCollider>().size = Vec3(1); },
         [](Object& o) {
             o.Get<BoxCollider>()->center = {0, 1, 0};
         },
         0.5f, 1.5f},
        {"sphere", [](Object& o) { o.Add<SphereCollider>().radius = 0.5f; },
         [](Object& o) { o.Get<SphereCollider>()->radius = 1; }, 0.5f, 1},
        {"capsule", [](Object& o) { o.Add<CapsuleCollider>().height = 2; },
         [](Object& o) { o.Get<CapsuleCollider>()->height = 4; }, 1, 2},
        {"capsule turned", [](Object& o) { o.Add<CapsuleCollider>().height = 4; },
         [](Object& o) { o.Get<CapsuleCollider>()->direction = 0; }, 2, 0.5f},
        {"character", [](Object& o) { o.Add<CharacterController>().center = Vec3(0); },
         [](Object& o) { o.Get<CharacterController>()->height = 3; }, 1, 1.5f},
        {"mesh", [&](Object& o) { o.Add<MeshCollider>().mesh = slab; },
         [&](Object& o) { o.Get<MeshCollider>()->mesh = raised; }, 0, 1},
    };
    for (const Case& c : cases) {
        Object& thing = world.CreateObject("Thing");
        thing.transform().SetPosition({40, 0, 0});
        c.make(thing);
        // This first cast matters beyond its check: it makes the world take in the old shape, so
        // the second cast shows whether the change is noticed.
        EXPECT_NEAR(physics.Raycast({40, 10, 0}, {0, -1, 0}).point.y, c.topBefore, 1e-3f) << c.kind;
        c.grow(thing);
        EXPECT_NEAR(physics.Raycast({40, 10, 0}, {0, -1, 0}).point.y, c.topAfter, 1e-3f) << c.kind;
        // The next row uses the same spot, so the old object has to be out of the way before its
        // ray is cast.
        thing.Hide();
        thing.Destroy();
        Frame();
    }
}

// The scenery's count of changes moves on for anything a still-only cast could meet differently, and
// holds while only bodies, what rides them and characters move.
TEST_F(QueriesTest, TheSceneryCountMovesForEveryChangeToStillColliders) {
    Object& shelf = world.CreateObject("Shelf");
    near.SetParent(&shelf);
    Ball("Ball", {20, 5, 0});
    Object& walker = world.CreateObject("Walker");
    walker.transform().SetPosition({-20, 0, 0});
    walker.Add<CharacterController>();
    Object& cart = world.CreateObject("Cart");
    cart.transform().SetPosition({0, 0, -20});
    cart.Add<Rigidbody>().SetKinematic(true);
    // A trigger stays a collider of its own on a body, riding it.
    Object& load = Box("Load", {0, 1, -20}, Vec3(1), true);
    load.SetParent(&cart);
    Object& crown = Box("Crown", {0, 0, 12}, Vec3(1), true);
    // Lets the setup above be taken in first, so that none of it is counted against the first row.
    Frame();

    struct Case {
        const char* change;
        std::function<void()> make;
        bool counted;
    };
    // The rows run on one scene and build on each other: Middle is shown after being hidden, and
    // Far is put on a body after having moved. Changing a layer or becoming a trigger counts
    // although the shape stays put, because a filtered cast could then answer differently. Joining
    // a body takes a collider out of the scenery, and disabling the cart's body hands its load
    // back, so both count.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a ball falls", [&] { Steps(5); }, false},
        {"a character walks",
         [&] {
             walker.Get<CharacterController>()->Move({0.5f, 0, 0});
         },
         false},
        {"a kinematic body carries a trigger",
         [&] {
             cart.transform().Translate({1, 0, 0});
         },
         false},
        {"a still box moves",
         [&] {
             far.transform().Translate({0, 1, 0});
         },
         true},
        {"a still box moves too little to place",
         [&] {
             // Far stands at y 1 by now, where neighbouring floats lie about 1.2e-7 apart, so this
             // does alter the stored value. A shift that small must still not count.
             far.transform().Translate({0, 1e-7f, 0});
         },
         false},
        {"the parent of one moves",
         [&] {
             shelf.transform().Translate({1, 0, 0});
         },
         true},
        {"one is added",
         [&] {
             Box("Added", {5, 0, 5});
         },
         true},
        {"one grows", [&] { middle.Get<BoxCollider>()->size = Vec3(2); }, true},
        {"one goes to another layer", [&] { middle.layer = Layer::IgnoreCasts; }, true},
        {"one turns into a trigger", [&] { middle.Get<BoxCollider>()->isTrigger = true; }, true},
        {"one is hidden", [&] { middle.Hide(); }, true},
        {"one is shown", [&] { middle.Show(); }, true},
        {"one is put on a body", [&] { far.Add<Rigidbody>().SetKinematic(true); }, true},
        {"a trigger is put on a body", [&] { crown.Add<Rigidbody>().SetKinematic(true); }, true},
        {"the body leaves what it carried", [&] { cart.Get<Rigidbody>()->SetEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        // The count is compared for being different, not for how far it went, so one change may
        // move it by more than one. Reading it again with no step between means the change has to
        // be noticed on reading.
        const std::uint64_t before = physics.SceneryChanges();
        c.make();
        EXPECT_EQ(physics.SceneryChanges() != before, c.counted) << c.change;
    }
}

TEST_F(QueriesTest, WorldBoundsFollowTheTransform) {
    // The turn is about the box's own upright axis, so its height of 1 and its centre at z 3 must
    // not change; just the footprint widens. No cast or step comes before the bounds are read.
    near.transform().SetEulerAngles({0, 45, 0});
    near.transform().localScale = {2, 1, 1};
    Bounds b = near.Get<Collider>()->WorldBounds();
    // A 2 x 1 footprint turned 45 degrees spans (2 + 1) / sqrt(2) each way.
    EXPECT_NEAR(b.Size().x, 3 / std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.Size().y, 1, 1e-4f);
    EXPECT_NEAR(b.Center().z, 3, 1e-4f);
}

} // namespace
} // namespace hr::testing
