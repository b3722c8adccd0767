/*
 * Runs each particle effect in a small world and watches it over time: silent until played, alive
 * for as long as it should be, then gone. Single systems are judged by their particle count,
 * groups by all the systems beneath them. The dazed stars are also checked for how they turn a
 * head that may be posed by something else in the same frame.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "art/effects/Confetti.h"
#include "art/effects/DizzyStars.h"
#include "art/effects/Dust.h"
#include "art/effects/EffectGroup.h"
#include "art/effects/Sparkles.h"
#include "engine/WorldFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {
namespace {

// Stands in for a clip: poses its transform every frame, before late-frame work.
struct Nod : Component {
    Quat pose = FromEuler({10, 0, 0});
    // Overwrites the rotation every frame, so whatever was laid on top in the last frame is lost.
    void OnFrame() override { transform().localRotation = pose; }
};

class ParticleEffects : public testing::WorldTest {
protected:
    Object& stage = world.CreateObject("Stage");
};

TEST_F(ParticleEffects, OneShotsWaitForPlayThenBurstAndDie) {
    struct Case {
        const char* name;
        std::function<ParticleSystem&(Object&)> make;
    };
    const Case cases[] = {
        {"confetti", [](Object& o) -> ParticleSystem& { return effects::AddConfettiBurst(o); }},
        {"sparkle burst", [](Object& o) -> ParticleSystem& { return effects::AddSparkleBurst(o); }},
    };
    for (const Case& c : cases) {
        ParticleSystem& system = c.make(stage);
        // Time passes before Play, so an effect that started by itself would show here.
        RunFor(0.2f);
        EXPECT_EQ(system.ParticleCount(), 0) << c.name << " goes off only when played";
        system.Play();
        RunFor(0.15f);
        EXPECT_GT(system.ParticleCount(), 10) << c.name;
        // No Stop is called; the burst has to run out by itself within this time.
        RunFor(5);
        EXPECT_FALSE(system.IsAlive()) << c.name << " is over by itself";
    }
}

TEST_F(ParticleEffects, LandingDustRollsOutAlongTheGroundAndSettles) {
    Object& feet = stage.AddChild("Feet");
    effects::EffectGroup& dust = effects::AddLandingDust(feet);
    RunFor(0.2f);
    EXPECT_FALSE(dust.IsAlive()) << "only when played";
    dust.Play();
    RunFor(0.3f);
    auto jets = dust.object().GetAllInChildren<ParticleSystem>();
    int puffs = 0;
    for (auto* jet : jets) puffs += jet->ParticleCount();
    EXPECT_GT(puffs, 12);
    // Every jet aims outwards, well below straight up, and they spread all round.
    Vec3 sum{0};
    for (auto* jet : jets) {
        Vec3 aim = jet->transform().Up();
        // Up is the direction a jet fires in. A height below 0.4 on a unit vector keeps it within
        // about 24 degrees of the ground.
        EXPECT_LT(aim.y, 0.4f);
        sum += aim;
    }
    // Opposite directions cancel out, so an even spread sums to nearly nothing across the ground,
    // while a gap on one side would leave a remainder.
    EXPECT_LT(glm::length(Vec2(sum.x, sum.z)), 0.1f);
    RunFor(2);
    EXPECT_FALSE(dust.IsAlive());
}

TEST_F(ParticleEffects, TheSparkleLoopTwinklesAsLongAsItIsShown) {
    ParticleSystem& loop = effects::AddSparkleLoop(stage, 0.5f);
    RunFor(3);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_GT(loop.ParticleCount(), 5);
}

TEST_F(ParticleEffects, RunDustFollowsPlayAndStop) {
    ParticleSystem& dust = effects::AddRunDust(stage);
    dust.Play();
    RunFor(1);
    EXPECT_GT(dust.ParticleCount(), 3);
    dust.Stop();
    // Long enough for the puffs already in the air to fade after the last one is let out.
    RunFor(1.5f);
    EXPECT_EQ(dust.ParticleCount(), 0);
}

TEST_F(ParticleEffects, ATussleBoilsUntilStoppedThenClears) {
    effects::EffectGroup& tussle = effects::AddTussleCloud(stage, {1, 0, 1});
    RunFor(0.3f);
    EXPECT_FALSE(tussle.IsAlive());
    tussle.Play();
    RunFor(4);
    EXPECT_TRUE(tussle.IsAlive()) << "a tussle lasts as long as the rules want";
    // Checked part by part, because the group would still count as alive if only one of its
    // systems kept going.
    for (auto* part : tussle.object().GetAllInChildren<ParticleSystem>()) EXPECT_GT(part->ParticleCount(), 0);
    tussle.Stop();
    RunFor(2);
    EXPECT_FALSE(tussle.IsAlive());
}

TEST_F(ParticleEffects, DazedStarsCircleTheHeadThenShrinkAway) {
    Object& head = stage.AddChild("Head");
    effects::DizzyStars& stars = effects::AddDizzyStars(head);
    stars.seconds = 1;
    Frame();
    EXPECT_FALSE(stars.IsAlive()) << "no stars until the hit";
    stars.Play();
    RunFor(0.3f);
    Object& star = *stars.object().Children().front();
    ASSERT_TRUE(star.ActiveSelf());
    // Copied, since the star moves on before the two places are compared.
    Vec3 before = star.transform().localPosition;
    RunFor(0.2f);
    Vec3 after = star.transform().localPosition;
    EXPECT_GT(glm::distance(before, after), 0.1f) << "the stars go round";
    // Measured across the ground only, so bobbing up and down does not count against the radius.
    EXPECT_NEAR(glm::length(Vec2(after.x, after.z)), stars.radius, 0.08f);
    EXPECT_GT(star.transform().localScale.x, 0.5f);

    // With the half second already run, this goes past the one second set above.
    RunFor(1);
    EXPECT_FALSE(stars.IsAlive());
    for (auto& s : stars.object().Children()) EXPECT_FALSE(s->ActiveSelf());
}

TEST_F(ParticleEffects, DazedStarsThatPlayOnShowStartAgainEachTimeTheyAreShown) {
    effects::DizzyStars& stars = effects::AddDizzyStars(stage);
    stars.playOnShow = true;
    stars.seconds = 0.5f;
    // The flag is set after the stars were added, so they have to be hidden and shown again for it
    // to take effect.
    stars.object().Hide();
    stars.object().Show();
    RunFor(2);
    EXPECT_FALSE(stars.IsAlive());
    stars.object().Hide();
    stars.object().Show();
    Frame();
    EXPECT_TRUE(stars.IsPlaying());
}

TEST_F(ParticleEffects, ADazedHeadWobblesOnTopOfItsPoseAndSettlesBackExactly) {
    // The two heads need opposite care. Nobody resets the still one, so each frame's roll must
    // replace the last instead of adding to it. The posed one is rewritten every frame, so the
    // roll must go on top of the fresh pose.
    Object& still = stage.AddChild("StillHead");
    still.transform().SetLocalEulerAngles({0, 30, 0});
    const Quat rest = still.transform().localRotation;
    Object& posed = stage.AddChild("PosedHead");
    auto& clip = posed.Add<Nod>();

    for (Object* head : {&still, &posed}) {
        effects::DizzyStars& stars = effects::AddDizzyStars(*head);
        stars.wobble = head->transform();
        stars.seconds = 1;
        stars.Play();
    }
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        Frame();
        // Keeps the widest roll seen, since any single frame may catch the head passing through
        // its rest.
        widest = std::max(widest, Angle(still.transform().localRotation, rest));
        EXPECT_LE(Angle(posed.transform().localRotation, clip.pose), 9.5f) << "the roll never piles up, frame " << i;
    }
    EXPECT_GT(widest, 4) << "the head rolls";
    RunFor(1);
    // Compared exactly, with no tolerance: turning back by the opposite angle would leave rounding
    // errors that build up with each hit.
    EXPECT_EQ(still.transform().localRotation, rest);
    EXPECT_EQ(posed.transform().localRotation, clip.pose);
}

} // namespace
} // namespace hr
