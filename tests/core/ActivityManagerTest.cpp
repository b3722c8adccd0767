/*
 * Drives one activity through its start and completion and checks what follows: the interstitial
 * load, the analytics events and the saved activity number. Lesson makes the base class's start
 * and completion calls public, and the fixture puts it in a world with an ad caller on a fake
 * network. The number lives in PreferenceHandler, so a test can set it before driving the lesson.
 */
#include "core/ActivityManager.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/PreferenceHandler.h"
#include "services/ads/AdsCalling.h"
#include "support/FakeAdNetwork.h"
#include "support/GameServicesFixture.h"

namespace hr {
namespace {

// An activity that starts and completes when told.
struct Lesson : ActivityManager {
    void Begin() { ActivityStarted(); }
    void End() { ActivityCompleted(); }
};

class ActivityManagerTest : public testing::GameServicesTest {
protected:
    std::shared_ptr<testing::FakeAdNetwork> primary = std::make_shared<testing::FakeAdNetwork>();
    Lesson* lesson = nullptr;

    void SetUp() override {
        GameServicesTest::SetUp();
        StartAnalytics();
        services.primaryAds = primary;
        world->CreateObject("Ads").Add<AdsCalling>();
        lesson = &world->CreateObject("Lesson").Add<Lesson>();
        GameManager::currentActivityName = Activities::QuestionAnswer;
    }
};

TEST_F(ActivityManagerTest, TheFirstActivityIsNumberOneAndMovesTheCountOn) {
    lesson->Begin();
    EXPECT_EQ(primary->interstitialLoads, 1);
    lesson->End();
    EXPECT_EQ(analytics->Events(), (std::vector<std::string>{
                                       "design Activity:QuestionAnswer:Started", "progression Start Activity 1",
                                       "design Activity:QuestionAnswer:Completed", "progression Complete Activity 1"}));
    // The saved count is the number the next activity will carry: this one reported 1 and leaves
    // 2.
    EXPECT_EQ(PreferenceHandler::ActivityCount(), 2);
}

TEST_F(ActivityManagerTest, TheCountStopsAtFifty) {
    GameManager::currentActivityName = Activities::GymActivity;
    PreferenceHandler::ActivityCount(50);
    lesson->Begin();
    lesson->End();
    EXPECT_EQ(analytics->Events().back(), "progression Complete Activity 50");
    EXPECT_EQ(analytics->Events().front(), "design Activity:GymActivity:Started");
    EXPECT_EQ(PreferenceHandler::ActivityCount(), 50);

    PreferenceHandler::ActivityCount(1);
    // Completing is enough to move the count, no Begin is needed: from 1, the first 49 calls reach
    // 50 and the other 11 leave it there.
    for (int i = 0; i < 60; ++i) lesson->End();
    EXPECT_EQ(PreferenceHandler::ActivityCount(), 50);
}

} // namespace
} // namespace hr
