#include "scenes/activities/football/PenaltyTaker.h"

#include <gtest/gtest.h>

#include "activities/outdoor/football/FootballActivityEvents.h"
#include "engine/WorldFixture.h"
#include "engine/scene/Transform.h"

namespace hr {
namespace {

using Events = FootballActivityEvents;

// Three stances a metre or more apart, walked slowly, so the next ball can be struck before she is there.
class PenaltyTakerTest : public testing::WorldTest {
protected:
    PenaltyTaker* taker = nullptr;
    const std::vector<Vec3> stances{{0.5f, 0, -0.3f}, {1.1f, 0, -1.1f}, {1.1f, 0, 0.5f}};

    void SetUp() override {
        Object& teacher = world.CreateObject("Taker");
        teacher.transform().localPosition = stances[0];
        taker = &teacher.Add<PenaltyTaker>();
        taker->stances = stances;
        taker->walkSpeed = 1;
        Frame();
    }
    Transform& Body() { return taker->transform(); }
    void ExpectReadyAt(const Vec3& stance) {
        EXPECT_FALSE(taker->Walking());
        EXPECT_LT(glm::distance(Body().localPosition, stance), 1e-4f);
        EXPECT_GT(glm::dot(Body().Forward(), taker->goalward), 0.999f) << "not turned to the goal";
    }
};

TEST_F(PenaltyTakerTest, AfterEachJudgedShotSheWalksToTheNextStanceAndTurnsToTheGoal) {
    for (std::size_t shot = 1; shot < stances.size(); ++shot) {
        SCOPED_TRACE(shot);
        Events::InvokeBallReleased();
        (shot == 1 ? Events::OnGoal : Events::OnGoalMissed).Raise();
        RunFor(PenaltyTaker::ReactSeconds - 0.1f);
        EXPECT_FALSE(taker->Walking()) << "walking off during the cheer or sigh";
        RunFor(0.3f);
        EXPECT_TRUE(taker->Walking());
        RunFor(2);
        ExpectReadyAt(stances[shot]);
    }
    Events::InvokeBallReleased();
    Events::OnGoal.Raise();
    RunFor(PenaltyTaker::ReactSeconds + 2);
    ExpectReadyAt(stances.back());
}

// A slow walker is still on her way when the next ball stands on its spot. Struck then, the kick is
// taken from that spot's stance, and after the last she walks on towards no stance past the last.
TEST_F(PenaltyTakerTest, ABallStruckBeforeSheArrivesIsStruckFromItsStanceAndTheWalkEnds) {
    Events::InvokeBallReleased();
    for (std::size_t shot = 1; shot < stances.size(); ++shot) {
        SCOPED_TRACE(shot);
        Events::OnGoalMissed.Raise();
        RunFor(PenaltyTaker::ReactSeconds + 0.3f);
        ASSERT_TRUE(taker->Walking());
        Events::InvokeBallReleased();
        ExpectReadyAt(stances[shot]);
    }
    RunFor(1);
    Events::OnGoal.Raise();
    RunFor(PenaltyTaker::ReactSeconds + 1);
    ExpectReadyAt(stances.back());
}

} // namespace
} // namespace hr
