/*
 * Checks how a Clip turns its keys into values and its events into calls, with no animator in
 * between. Each sampling test builds a short clip, takes its tracks from Tracks() and compares
 * Sample() with values worked out from the keys by hand or rebuilt from Euler angles. Rotations
 * come back packed in a Vec4, so they pass through AsQuat before being compared as angles. The
 * event tests walk time ranges that may span several laps and compare the names gathered, in
 * order.
 */
#include "engine/animation/Clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace hr {
namespace {

// A rotation sample keeps w last, while the Quat constructor takes w first. Passing the four
// values straight through would give a different rotation.
Quat AsQuat(Vec4 v) {
    return Quat(v.w, v.x, v.y, v.z);
}

// The angle between two rotations in degrees, read from their chord so that hundredths show.
float TurnDegrees(Quat a, Quat b) {
    // For unit quaternions the chord is 2 sin(angle / 4), hence the 4 asin(chord / 2) below: a
    // half turn has chord 1.414, and asin(0.707) is 45 degrees, times 4 is 180. A cosine could not
    // show small angles in floats: 0.01 degrees moves it from 1 by only about 4e-9.
    Vec4 u(a.x, a.y, a.z, a.w);
    Vec4 v(b.x, b.y, b.z, b.w);
    // A quaternion and its negative are the same rotation. Without the flip, two equal rotations
    // of opposite sign would read as a whole turn apart.
    if (glm::dot(u, v) < 0) v = -v;
    return 4 * std::asin(std::min(1.0f, glm::length(u - v) / 2)) * RadToDeg;
}

// The clip needs at least one track, and it must outlive the reference returned.
const Clip::Track& OnlyTrack(const Clip& clip) {
    return clip.Tracks().front();
}

std::vector<std::string> EventsBetween(const Clip& clip, double from, double to, bool includeStart) {
    std::vector<std::string> names;
    clip.ForEachEvent(from, to, includeStart, clip.Loops(), [&](const AnimationEvent& e) { names.push_back(e.name); });
    return names;
}

TEST(ClipSampling, EasesEachStretchWithTheEasingOfTheKeyItArrivesAt) {
    Clip clip("Nod", 2, false);
    // The easing on a key shapes the stretch that leads to it, so 0 to 1 is linear and 1 to 2 is
    // out-back.
    clip.Move("Head", {{0, Vec3(0)}, {1, Vec3(1, 0, 0), Ease::Linear}, {2, Vec3(2, 0, 0), Ease::OutBack}});
    const Clip::Track& track = OnlyTrack(clip);

    EXPECT_NEAR(clip.Sample(track, 0.5f).x, 0.5f, 1e-5f);
    // Out-back passes the pose and settles back onto it: the overshoot the art asks for.
    EXPECT_GT(clip.Sample(track, 1.8f).x, 2.0f);
    EXPECT_NEAR(clip.Sample(track, 2.0f).x, 2.0f, 1e-5f);
    // Before the first key and after the last the pose holds.
    EXPECT_NEAR(clip.Sample(track, -1.0f).x, 0.0f, 1e-5f);
    EXPECT_NEAR(clip.Sample(track, 5.0f).x, 2.0f, 1e-5f);
}

TEST(ClipSampling, SteppedValuesHoldEachKeyUntilTheNext) {
    Clip clip("Blink", 1, true);
    // A blend between keys would show here: at 0.95, half way from 1 to 0, it would give 0.5
    // instead of the held 1.
    clip.Steps("Eyes", {{0, 0}, {0.9f, 1}, {1, 0}});
    const Clip::Track& track = OnlyTrack(clip);
    EXPECT_EQ(clip.Sample(track, 0.89f).x, 0);
    EXPECT_EQ(clip.Sample(track, 0.95f).x, 1);
    EXPECT_EQ(clip.Sample(track, 1.0f).x, 0);
}

TEST(ClipSampling, EulerKeysTurnTheWayTheyAreWrittenEvenPastHalfATurn) {
    Clip clip("Spin", 1, false);
    // Half of 270 is 135 only if the angles themselves are blended. The next test gives the same
    // two ends as quaternions and lands elsewhere.
    clip.Rotate("Key", {{0, Vec3(0)}, {1, Vec3(0, 270, 0), Ease::Linear}});
    Quat half = AsQuat(clip.Sample(OnlyTrack(clip), 0.5f));
    // 135 degrees on the way, not the short way round to -90.
    EXPECT_LT(Angle(half, FromEuler({0, 135, 0})), 0.1f);
}

TEST(ClipSampling, QuaternionKeysTakeTheShortArc) {
    Clip clip("Tilt", 1, false);
    // As a rotation, 270 degrees is the same as -90, so the short arc is half done at -45, which
    // is 315.
    clip.RotateQuat("Lid", {{0, FromEuler({0, 0, 0})}, {1, FromEuler({0, 270, 0}), Ease::Linear}});
    Quat half = AsQuat(clip.Sample(OnlyTrack(clip), 0.5f));
    EXPECT_LT(Angle(half, FromEuler({0, 315, 0})), 0.1f);
}

TEST(ClipSampling, EulerKeysFollowTheirAnglesWhateverTheTurnAndTheEasing) {
    // Each row: two keys and the easing of the stretch between them, sampled along the stretch
    // against the angles blended as written.
    struct Case {
        Vec3 from, to;
        Ease ease;
    };
    const Case cases[] = {
        {{10, 20, 30}, {-40, 95, 170}, Ease::InOutSine}, // all three axes at once
        {{0, 0, 0}, {0, 350, 0}, Ease::Linear},          // nearly a whole turn
        {{80, 0, 0}, {-80, 0, 200}, Ease::OutBack},      // overshoots past the last key
        {{0, -30, 0}, {20, 60, -10}, Ease::InBack},      // winds back before the first
        {{5, 5, 5}, {60, -120, 45}, Ease::OutElastic},   {{30, 40, 50}, {30, 40, 50}, Ease::InOutSine}, // a held pose
    };
    for (const Case& c : cases) {
        Clip clip("Turn", 1, false);
        clip.Rotate("Bone", {{0, c.from}, {1, c.to, c.ease}});
        const Clip::Track& track = OnlyTrack(clip);
        // Only the worst of the 201 samples is judged, so one bad spot along the stretch fails the
        // row.
        float worst = 0;
        for (int i = 0; i <= 200; ++i) {
            // The clip lasts one second with keys at 0 and 1, so this is both the sample time and
            // the fraction fed to the easing.
            float t = static_cast<float>(i) / 200;
            // The eased fraction is not clamped. Out-back goes above 1 and in-back below 0, and
            // the angles must run past their keys in the same way.
            Quat written = FromEuler(glm::mix(c.from, c.to, Evaluate(c.ease, t)));
            worst = std::max(worst, TurnDegrees(AsQuat(clip.Sample(track, t)), written));
        }
        EXPECT_LT(worst, 0.02f) << c.from.x << "," << c.from.y << "," << c.from.z << " to " << c.to.x << "," << c.to.y
                                << "," << c.to.z;
    }
}

TEST(ClipSampling, ASampleFromAnyEarlierPlaceFindsTheSameKeys) {
    Clip clip("Walk", 2, true);
    // Two keys share 0.5, so the pose jumps there. A sample at exactly 0.5 must settle on the same
    // key whether or not a cursor is used.
    clip.Rotate("Leg",
                {{0, Vec3(0)}, {0.5f, Vec3(30, 0, 0)}, {0.5f, Vec3(40, 0, 0)}, {1.2f, Vec3(-20, 10, 0)}, {2, Vec3(0)}});
    clip.Move("Hips", {{0, Vec3(0)}, {1, Vec3(0, 0.1f, 0)}, {2, Vec3(0)}});
    // Forwards in small steps, across the wrap, backwards, and jumps in both directions.
    const float times[] = {0.0f,  0.1f, 0.49f, 0.5f, 0.51f, 1.19f, 1.2f, 1.9f,
                           0.05f, 1.5f, 0.7f,  0.3f, 2.0f,  -1.0f, 1.1f};
    for (const Clip::Track& track : clip.Tracks()) {
        // Starts at zero for each track and is handed on from sample to sample, so every lookup
        // begins from wherever the last one left it.
        std::uint32_t cursor = 0;
        for (float t : times) {
            Vec4 fresh = clip.Sample(track, t);
            Vec4 followed = clip.Sample(track, t, cursor);
            // Compared exactly, with no tolerance: the cursor may only change where the search
            // starts, not the result.
            EXPECT_EQ(fresh, followed) << track.path << " at " << t;
        }
    }
}

TEST(ClipSampling, APoseTableKeysEachBoneAndLetsShortRowsSkipTheLastBones) {
    Clip clip("Wave", 1, true);
    // The middle row has one entry for two bones, so Arm gets three keys and Arm/Hand two. At 0.5
    // the hand is then half way from 0 to 40, which is 20.
    clip.AddPoses({.bones = {"Arm", "Arm/Hand"},
                   .rows = {{0.0f, {{0, 0, 10}, {0, 0, 0}}},
                            {0.5f, {{0, 0, 80}}, Ease::Linear},
                            {1.0f, {{0, 0, 10}, {0, 0, 40}}, Ease::Linear}}});
    ASSERT_EQ(clip.Tracks().size(), 2u);
    const Clip::Track& arm = clip.Tracks()[0];
    const Clip::Track& hand = clip.Tracks()[1];
    EXPECT_EQ(arm.path, "Arm");
    EXPECT_EQ(arm.times.size(), 3u);
    EXPECT_EQ(hand.times.size(), 2u);
    EXPECT_LT(Angle(AsQuat(clip.Sample(arm, 0.5f)), FromEuler({0, 0, 80})), 0.1f);
    EXPECT_LT(Angle(AsQuat(clip.Sample(hand, 0.5f)), FromEuler({0, 0, 20})), 0.1f);
}

TEST(ClipEvents, FireOncePerLapInOrderAcrossWrapsAndLongSteps) {
    Clip clip("Walk", 1, true);
    // Added out of time order on purpose. Events must come out by time, and the two at 0.5 in the
    // order they were added.
    clip.AddEvent(0.5f, "StepRight").AddEvent(0.0f, "StepLeft").AddEvent(0.5f, "Dust");

    struct Case {
        double from, to;
        bool includeStart;
        std::vector<std::string> expected;
    };
    // A range leaves out its start, unless includeStart is set, and takes in its end. Ranges laid
    // end to end therefore fire an event at 0.5 once: in 0.4 to 0.5, not again in 0.5 to 0.9. The
    // last row passes events at 1.0, 1.5, 2.0 and 2.5.
    const Case cases[] = {
        {0.0, 0.4, true, {"StepLeft"}},
        {0.0, 0.4, false, {}},
        {0.4, 0.5, false, {"StepRight", "Dust"}},
        {0.5, 0.9, false, {}},
        {0.9, 1.1, false, {"StepLeft"}}, // the wrap
        {0.9, 2.6, false, {"StepLeft", "StepRight", "Dust", "StepLeft", "StepRight", "Dust"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventsBetween(clip, c.from, c.to, c.includeStart), c.expected) << c.from << " to " << c.to;
}

TEST(ClipEvents, AClipThatPlaysOnceFiresItsEventsOnceAndHoldsItsEnd) {
    Clip clip("Unlock", 1, false);
    // An event placed past the end of a clip is moved to the end, so the one at 7 fires at 1,
    // after the one already there.
    clip.AddEvent(1.0f, "Clicked").AddEvent(7.0f, "ClampedToTheEnd");
    EXPECT_EQ(EventsBetween(clip, 0.5, 3.0, false), (std::vector<std::string>{"Clicked", "ClampedToTheEnd"}));
    EXPECT_TRUE(EventsBetween(clip, 3.0, 9.0, false).empty());
    EXPECT_FLOAT_EQ(clip.LocalTime(3.0, false), 1.0f);
    // The flag passed in decides whether time wraps, even though this clip was built not to loop:
    // 3.25 leaves 0.25 of a lap.
    EXPECT_FLOAT_EQ(clip.LocalTime(3.25, true), 0.25f);
}

} // namespace
} // namespace hr
