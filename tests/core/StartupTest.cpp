/*
 * Plays the splash screen and the black transition on simulated time and checks what shows at
 * given moments. SplashTest registers a splash scene and a gameplay scene and loads the first; its
 * GDPRHandler then shows the pictures, fills the bar and moves on to the second. TransitionTest
 * shows one black object twice and waits for it to hide itself.
 */
#include <gtest/gtest.h>

#include "core/GDPRHandler.h"
#include "core/screens/OverlayTransition.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "support/GameServicesFixture.h"

namespace hr {
namespace {

class SplashTest : public testing::GameServicesTest {
protected:
    static constexpr int PictureCount = 4;
    // These references turn empty when their objects are destroyed, which Shown counts on after
    // the scene has changed.
    std::vector<Ref<Object>> pictures;
    Ref<Image> fill;
    Ref<Object> loader;

    void SetUp() override {
        GameServicesTest::SetUp();
        StartAnalytics();
        world->RegisterScene("Splash", 0, [this](Object& root) {
            // The builder fills the fixture's list, so it starts from empty in case the scene is
            // built again.
            pictures.clear();
            for (int i = 0; i < PictureCount; ++i) {
                Object& picture = root.AddChild("Picture" + std::to_string(i));
                picture.Hide();
                pictures.push_back(picture);
            }
            Object& bar = root.AddChild("Bar");
            bar.Add<UiRect>();
            fill = &bar.Add<Image>();
            fill->SetFillAmount(0);
            Object& loaderObject = root.AddChild("Loader");
            auto& handler = loaderObject.Add<GDPRHandler>();
            handler.splashItems = pictures;
            handler.loadingFill = fill;
            handler.loadingDuration = 4;
            loader = loaderObject;
        });
        world->RegisterScene("Gameplay", 1, [](Object& root) { root.AddChild("School"); });
        world->LoadScene(0);
        Frame();
    }
    int Shown() const {
        int shown = 0;
        // The condition groups as (p && p->ActiveSelf()) ? 1 : 0, so a destroyed picture counts as
        // not shown.
        for (const Ref<Object>& p : pictures) shown += p && p->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(SplashTest, ThePicturesFollowOneAnotherWhileTheBarFillsAndThenTheSchoolLoads) {
    RunFor(0.95f);
    EXPECT_EQ(Shown(), 0) << "nothing shows in the first second";
    RunFor(0.1f);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(analytics->Count("design Splash:Show"), 1);
    for (int expected = 2; expected <= PictureCount; ++expected) {
        RunFor(1);
        EXPECT_EQ(Shown(), expected);
        // The bar starts after the first second. With two pictures shown the clock is at 2.05 s,
        // so the fill is 1.05 / 4, about 0.26.
        EXPECT_NEAR(fill->FillAmount(), (expected - 0.95f) / 4, 0.03f);
    }
    RunFor(1);
    // At 5.05 s the one-second wait and the four seconds of loading are both over.
    EXPECT_EQ(world->ActiveScene(), "Gameplay");
    EXPECT_TRUE(loader) << "the loader lives on across the load";
    EXPECT_TRUE(loader->ActiveInHierarchy());
    EXPECT_EQ(Shown(), 0) << "the splash pictures went with their scene";
}

TEST_F(SplashTest, TheFirstSecondIsRealTimeEvenWhileTheGameIsPaused) {
    world->Time().timeScale = 0;
    RunFor(1.05f);
    EXPECT_EQ(Shown(), 1);
    RunFor(2);
    EXPECT_EQ(Shown(), 1) << "the pictures and the bar wait for game time";
    EXPECT_EQ(world->ActiveScene(), "Splash");
}

class TransitionTest : public testing::GameServicesTest {};

TEST_F(TransitionTest, TheBlackScreenFadesAndHidesItselfEachTimeItIsShownPausedOrNot) {
    Object& black = world->CreateObject("Black");
    black.Add<UiRect>();
    auto& image = black.Add<Image>();
    auto& transition = black.Add<OverlayTransition>();
    black.Hide();
    // The second pass reuses the same object, so it also shows that the fade starts again from
    // full black, and that it runs on real time when the scale is 0.
    for (float scale : {1.0f, 0.0f}) {
        world->Time().timeScale = scale;
        black.Show();
        Frame();
        EXPECT_FLOAT_EQ(image.color.a, 1);
        // Halfway through the fade. The wait after this covers the other half plus 0.1 s to spare.
        RunFor(transition.holdSeconds + transition.fadeSeconds * 0.5f);
        EXPECT_GT(image.color.a, 0.05f);
        EXPECT_LT(image.color.a, 0.95f);
        RunFor(transition.fadeSeconds * 0.5f + 0.1f);
        EXPECT_FALSE(black.ActiveSelf()) << "at time scale " << scale;
    }
}

} // namespace
} // namespace hr
