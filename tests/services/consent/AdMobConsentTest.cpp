#include "services/consent/AdMobConsent.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/desktop/StandInConsent.h"
#include "support/GameServicesFixture.h"
#include "support/LogCapture.h"

namespace hr {
namespace {

// Remembers the values the settings popup is answered with.
struct SettingsPopup : Component {
    std::vector<int> answers;
    void Answered(int value) { answers.push_back(value); }
};

// Hears the start-up hand-overs.
struct HandOverLog {
    // Static because the listener is a plain function without an object. The values therefore
    // survive from test to test until SetUp clears them.
    static inline std::vector<int> values;
    static void Heard(int value) { values.push_back(value); }
};

class AdMobConsentTest : public testing::GameServicesTest {
protected:
    Object* splash = nullptr;
    AdMobConsent* consent = nullptr;
    std::shared_ptr<StandInConsent> service;

    void SetUp() override {
        // The base comes first, since it binds the preferences and the services that a run relies
        // on.
        GameServicesTest::SetUp();
        HandOverLog::values.clear();
        AdMobConsent::consentCallback.Add(&HandOverLog::Heard);
    }
    void TearDown() override {
        // consentCallback is static too: a listener left behind would be added again by the next
        // SetUp and record each value twice.
        AdMobConsent::consentCallback.Remove(&HandOverLog::Heard);
        // Components are destroyed before the fixture lets go of its share of the service, and
        // before the base takes the world down.
        world->Clear();
        service.reset();
        GameServicesTest::TearDown();
    }
    // Shortens both delays to 10 milliseconds of real time, so a whole start-up fits easily into
    // the ten seconds FramesUntil allows.
    static StandInConsent::Behaviour Quick() {
        StandInConsent::Behaviour behaviour;
        behaviour.replySeconds = 0.01f;
        behaviour.answerSeconds = 0.01f;
        return behaviour;
    }
    // A run of the game: the consent service remembers what the data folder holds.
    void StartRun(StandInConsent::Behaviour behaviour) {
        // Each run gets a new service on the same folder, so whatever it knows of an earlier run
        // must have come from disk.
        service = std::make_shared<StandInConsent>(std::make_shared<PosixFileSystem>(), folder, behaviour);
        services.consent = service;
        splash = &world->CreateObject("Splash");
        // Hidden first, so an active splash proves that the component started it.
        splash->Hide();
        consent = &world->CreateObject("Consent").Add<AdMobConsent>();
        consent->gdprHandler = splash;
        Frame();
    }
    // Frames until `done`, for at most ten seconds of the machine's time.
    template <typename Done>
    bool FramesUntil(Done done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // Gives the service real time to answer; the frame that follows lets the component
            // hear it.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
        // Asked once more, so a condition met in the very last frame still counts, and false means
        // the time ran out.
        return done();
    }
    bool SplashStarts() {
        return FramesUntil([this] { return splash->ActiveSelf(); });
    }
};

TEST_F(AdMobConsentTest, EveryStartUpPathStartsTheSplashWithItsValue) {
    struct Case {
        const char* name;
        // Left empty, the status is not forced. The last two rows then differ only in
        // answeredBefore, which turns the result from Obtained into AdsAllowed.
        std::optional<ConsentStatus> status;
        bool formAvailable;
        bool infoFails;
        bool answeredBefore; // the privacy-options path
        int value;
    };
    const std::vector<Case> cases = {
        {"offline", std::nullopt, true, true, false, AdMobConsent::Failed},
        {"not required, ads allowed", ConsentStatus::NotRequired, true, false, false, AdMobConsent::AdsAllowed},
        {"required, no form", ConsentStatus::Required, false, false, false, AdMobConsent::Failed},
        {"first run, form answered", std::nullopt, true, false, false, static_cast<int>(ConsentStatus::Obtained)},
        {"answered on an earlier run", std::nullopt, true, false, true, AdMobConsent::AdsAllowed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world->Clear();
        // Without this an answer stored by one case would turn the next into a later run.
        std::filesystem::remove(folder / StandInConsent::FileName);
        HandOverLog::values.clear();
        auto behaviour = Quick();
        // Plays a complete first run to get an answer stored, then empties the log so that only
        // the second run's value is compared.
        if (c.answeredBefore) {
            StartRun(behaviour);
            ASSERT_TRUE(SplashStarts());
            world->Clear();
            HandOverLog::values.clear();
        }
        behaviour.status = c.status;
        behaviour.formAvailable = c.formAvailable;
        if (c.infoFails) behaviour.infoError = ConsentError{2, "offline"};
        StartRun(behaviour);
        EXPECT_TRUE(SplashStarts());
        // Comparing the whole list also proves that the value is handed over exactly once.
        EXPECT_EQ(HandOverLog::values, std::vector<int>{c.value});
    }
}

// A service whose player answers elsewhere while the form loads: the form finds consent obtained and
// shows the privacy options instead.
class AnsweredWhileLoading final : public ConsentService {
public:
    ConsentStatus status = ConsentStatus::Required;
    // The callbacks here run inside the call itself, so the test needs frames but no real waiting.
    void RequestInfoUpdate(bool, Done done) override { done(std::nullopt); }
    ConsentStatus Status() const override { return status; }
    bool CanRequestAds() const override { return true; }
    bool IsFormAvailable() const override { return true; }
    void LoadForm(Done loaded) override {
        // Changed before the callback, so the component already sees consent obtained when it
        // decides which form to show.
        status = ConsentStatus::Obtained;
        loaded(std::nullopt);
    }
    void ShowForm(Done dismissed) override { dismissed(std::nullopt); }
    void ShowPrivacyOptionsForm(Done dismissed) override { dismissed(std::nullopt); }
    void LoadAndShowFormIfRequired(Done dismissed) override { dismissed(std::nullopt); }
};

TEST_F(AdMobConsentTest, ThePrivacyOptionsPathOfTheStartUpStartsTheSplashToo) {
    services.consent = std::make_shared<AnsweredWhileLoading>();
    splash = &world->CreateObject("Splash");
    splash->Hide();
    consent = &world->CreateObject("Consent").Add<AdMobConsent>();
    consent->gdprHandler = splash;
    RunFor(0.1f);
    EXPECT_TRUE(splash->ActiveSelf());
    EXPECT_EQ(HandOverLog::values, std::vector<int>{static_cast<int>(ConsentStatus::Obtained)});
}

TEST_F(AdMobConsentTest, TheAnswerIsRememberedForTheNextRun) {
    auto behaviour = Quick();
    behaviour.answerPersonalised = false;
    StartRun(behaviour);
    ASSERT_TRUE(SplashStarts());
    EXPECT_EQ(service->RememberedAnswer(), false);

    world->Clear();
    // Only the folder links the two runs: the world was cleared and a new service is built.
    StartRun(Quick());
    EXPECT_EQ(service->RememberedAnswer(), false);
}

TEST_F(AdMobConsentTest, WithdrawingWithNothingGivenAnswersAtOnceWithNothing) {
    testing::LogCapture log;
    auto behaviour = Quick();
    behaviour.status = ConsentStatus::NotRequired;
    StartRun(behaviour);
    ASSERT_TRUE(SplashStarts());
    auto& popup = world->CreateObject("Settings").Add<SettingsPopup>();
    consent->WihtdrawConsent(&popup, &SettingsPopup::Answered);
    // No frame has run since the call, so the answer must have been given inside it.
    EXPECT_EQ(popup.answers, std::vector<int>{AdMobConsent::NothingToHandOver});
    EXPECT_TRUE(log.Contains(spdlog::level::info, "VM >> consent not provided, no need to revoke."));
}

TEST_F(AdMobConsentTest, WithdrawingAGivenConsentShowsThePrivacyOptionsAndAnswersOnce) {
    auto behaviour = Quick();
    behaviour.formAvailable = false;
    behaviour.status = ConsentStatus::Obtained;
    StartRun(behaviour);
    ASSERT_TRUE(SplashStarts());
    auto& popup = world->CreateObject("Settings").Add<SettingsPopup>();
    consent->WihtdrawConsent(&popup, &SettingsPopup::Answered);
    ASSERT_TRUE(FramesUntil([&] { return !popup.answers.empty(); }));
    // Further frames give a second answer the chance to appear before the list is compared.
    RunFor(0.2f);
    EXPECT_EQ(popup.answers, std::vector<int>{static_cast<int>(ConsentStatus::Obtained)});
    EXPECT_EQ(HandOverLog::values.size(), 1u) << "the start-up hand-over is not raised again";
}

TEST_F(AdMobConsentTest, AWithdrawAnswerIsDroppedWhenThePopupIsGone) {
    auto behaviour = Quick();
    behaviour.formAvailable = false;
    behaviour.status = ConsentStatus::Obtained;
    // Longer than the usual 10 milliseconds, leaving time to destroy the popup before the answer
    // arrives.
    behaviour.answerSeconds = 0.2f;
    StartRun(behaviour);
    ASSERT_TRUE(SplashStarts());
    auto* popup = &world->CreateObject("Settings").Add<SettingsPopup>();
    int answers = 0;
    // Counts in a local variable, because the popup's own list cannot be read once it is
    // destroyed.
    consent->WihtdrawConsent(Ref<Referable>(popup), [&answers](int) { ++answers; });
    popup->object().Destroy();
    // Outlasts the 0.2 second answer, so it is already waiting when the frames run. A shorter
    // sleep could let the test pass without any answer to drop.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    RunFor(0.2f);
    EXPECT_EQ(answers, 0);
}

TEST_F(AdMobConsentTest, ALaterConsentComponentDestroysItsOwnObject) {
    StartRun(Quick());
    auto& again = world->CreateObject("ConsentAgain");
    again.Add<AdMobConsent>();
    Frame();
    // The first component stays the instance; the newcomer removes its whole object, not just
    // itself.
    EXPECT_EQ(AdMobConsent::Instance.Get(), consent);
    EXPECT_EQ(world->FindObject("ConsentAgain"), nullptr);
}

} // namespace
} // namespace hr
