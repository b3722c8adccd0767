/*
 * Runs the connection watch against a real HTTP server on loopback and checks when it freezes the
 * game, stays silent or resumes. ProbeServer answers as its mode says and counts requests; the
 * watch reacts through the panel, the time scale, the music and the analytics events. Answers
 * arrive in real time while the world moves by frames, so FramesUntil runs both together until a
 * condition holds. The settings are shortened in StartWatch to keep the waits brief.
 */
#include "core/InternetChecking.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "core/PreferenceHandler.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/TestSounds.h"
#include "platform/desktop/CurlWebRequester.h"
#include "support/GameServicesFixture.h"
#include "support/LoopbackServer.h"

namespace hr {
namespace {

using namespace std::chrono_literals;

// The probe's address on loopback: it answers, fails or hangs as the test says, and counts requests.
class ProbeServer : public testing::LoopbackServer {
public:
    enum class Mode { Answer, Slow, Fail, Hang };

    ProbeServer() {
        Get("/probe", [this](const httplib::Request&, httplib::Response& res) {
            // Counted on arrival, before any delay, so a test can see that a probe is out while
            // its answer is still pending. The handler runs on a server thread, which is why the
            // counter and the mode are atomic.
            ++requests;
            Mode mode = this->mode;
            // The body is still "ok" in this mode; the status alone makes the probe a failure.
            if (mode == Mode::Fail) res.status = 503;
            if (mode == Mode::Slow) std::this_thread::sleep_for(100ms);
            if (mode == Mode::Hang) Hold();
            res.set_content("ok", "text/plain");
        });
        Listen();
    }
    // Stops the server before the members below are destroyed, because a running handler still
    // uses the mode and the counter.
    ~ProbeServer() { Stop(); }
    std::string Url() const { return LoopbackServer::Url("/probe"); }

    std::atomic<Mode> mode = Mode::Answer;
    std::atomic<int> requests = 0;
};

class InternetCheckingTest : public testing::GameServicesTest {
protected:
    ProbeServer server;
    std::shared_ptr<AudioDevice> device = AudioDevice::OpenLoopback(48000);
    std::shared_ptr<SoundSettings> sounds = std::make_shared<SoundSettings>();
    Object* panel = nullptr;
    Button* retry = nullptr;

    void SetUp() override {
        GameServicesTest::SetUp();
        ASSERT_TRUE(device);
        world->AddModule<AudioModule>(device);
        services.web = std::make_shared<CurlWebRequester>(*world);
        StartAnalytics();
        Sound music;
        music.name = "BgMain";
        music.type = SoundType::Music;
        music.loop = true;
        music.audioClip = testing::Tone(220, 1);
        sounds->Sounds.push_back(music);
        auto& manager = world->CreateObject("Sounds");
        // Hidden while the component is added, so the manager already has its settings when it is
        // shown.
        manager.Hide();
        manager.Add<SoundManager>().Settings = sounds;
        manager.Show();
        panel = &world->CreateObject("NoInternet");
        panel->Hide();
        retry = &world->CreateObject("Retry").Add<Button>();
    }
    void TearDown() override {
        // The requester was built on this world and the watch uses it, so the objects go first,
        // then the requester, and the base fixture last.
        world->Clear();
        services.web.reset();
        GameServicesTest::TearDown();
    }
    InternetChecking& StartWatch() {
        auto& watch = world->CreateObject("Watch").Add<InternetChecking>();
        watch.timeInterval = 0.5f;
        watch.requestTimeout = 1;
        watch.internetTestUrl = server.Url();
        watch.noInternetPanel = panel;
        watch.tryAgain = retry;
        return watch;
    }
    // Runs frames (and waits for the loopback answers) until the condition holds; false at the deadline.
    bool FramesUntil(const std::function<bool()>& done, std::chrono::seconds deadline = 10s) {
        // The condition is tested before the first frame, so one that already holds returns true
        // at once. The short sleep gives the server's threads real time to answer.
        auto until = std::chrono::steady_clock::now() + deadline;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(1ms);
            Frame();
        }
        return true;
    }
    bool MusicPlays() { return sounds->Sounds[0].source->IsPlaying(); }
    int Sent(const char* name) { return analytics->Count(std::string("design ") + name); }
};

TEST_F(InternetCheckingTest, ALostConnectionInTheSchoolFreezesTheGameOnce) {
    SoundManager::InvokePlaySound("BgMain");
    auto& watch = StartWatch();
    // A second request shows that the watch repeats after a good answer, and the panel is still
    // down.
    ASSERT_TRUE(FramesUntil([&] { return server.requests >= 2; }));
    EXPECT_FALSE(panel->ActiveSelf());

    server.mode = ProbeServer::Mode::Fail;
    ASSERT_TRUE(FramesUntil([&] { return watch.isPanelShowed; }));
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(MusicPlays());
    EXPECT_EQ(world->Time().timeScale, 0);

    int requests = server.requests;
    // 120 frames of 0.05 s make 6 s, room for about twelve probes at the 0.5 s interval.
    for (int i = 0; i < 120; ++i) Frame(0.05f);
    EXPECT_EQ(server.requests, requests) << "the paused watch probes no more";
    EXPECT_EQ(Sent("NoInternet:Show"), 1);
}

TEST_F(InternetCheckingTest, AFailedProbeDuringAnActivityIsIgnored) {
    server.mode = ProbeServer::Mode::Fail;
    auto& watch = StartWatch();
    GameEvent::OnEnterClassInvoke();
    // The watch keeps probing inside a class; it is the failed answers that are ignored. After the
    // exit the next failure brings up the panel.
    ASSERT_TRUE(FramesUntil([&] { return server.requests >= 3; }));
    EXPECT_FALSE(watch.isPanelShowed);
    EXPECT_EQ(world->Time().timeScale, 1);

    GameEvent::OnClassExit();
    ASSERT_TRUE(FramesUntil([&] { return watch.isPanelShowed; }));
}

TEST_F(InternetCheckingTest, AHangingAddressCountsAsOfflineOnceTheTimeoutRunsOut) {
    server.mode = ProbeServer::Mode::Hang;
    auto& watch = StartWatch();
    // The request timeout of 1 s lies well inside the 10 s deadline here, so the panel must come
    // from the timeout.
    ASSERT_TRUE(FramesUntil([&] { return watch.isPanelShowed; }));
    EXPECT_EQ(Sent("NoInternet:Show"), 1);
}

TEST_F(InternetCheckingTest, RetryKeepsThePanelWhileOfflineAndResumesOnceOnline) {
    server.mode = ProbeServer::Mode::Fail;
    auto& watch = StartWatch();
    ASSERT_TRUE(FramesUntil([&] { return watch.isPanelShowed; }));

    retry->onClick.Raise();
    // A retry that fails sends its own event, which marks the moment its answer was handled; only
    // then is it meaningful that the panel and the freeze are unchanged.
    ASSERT_TRUE(FramesUntil([&] { return Sent("NoInternet:NotRestored") == 1; }));
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(world->Time().timeScale, 0);

    server.mode = ProbeServer::Mode::Answer;
    retry->onClick.Raise();
    ASSERT_TRUE(FramesUntil([&] { return Sent("NoInternet:Restored") == 1; }));
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(world->Time().timeScale, 1);
    EXPECT_TRUE(MusicPlays());
}

TEST_F(InternetCheckingTest, AnAnswerLeavesAPauseMadeByAPopupAlone) {
    server.mode = ProbeServer::Mode::Slow;
    StartWatch();
    // The server counts the request and then waits 100 ms, which leaves time to set the pause
    // before the answer comes.
    ASSERT_TRUE(FramesUntil([&] { return server.requests >= 1; }));
    world->Time().timeScale = 0; // a quit popup opens while the probe is out
    // Running out the 2 s is the passing result: the answer comes back early in that time and must
    // not set the scale back to 1.
    EXPECT_FALSE(FramesUntil([&] { return world->Time().timeScale != 0; }, 2s));
}

TEST_F(InternetCheckingTest, WithTheWatchSwitchedOffNoRequestIsEverMade) {
    PreferenceHandler::IsInternetOn(0);
    StartWatch();
    // The watch takes its first frame while the preference is off. Switching it on afterwards does
    // not start the probes, though the 60 frames cover 3 s, or six intervals.
    Frame();
    PreferenceHandler::IsInternetOn(1);
    for (int i = 0; i < 60; ++i) {
        std::this_thread::sleep_for(1ms);
        Frame(0.05f);
    }
    EXPECT_EQ(server.requests, 0);
}

TEST_F(InternetCheckingTest, QuittingReportsOnlyWhileThePanelIsUp) {
    auto& watch = StartWatch();
    ASSERT_TRUE(FramesUntil([&] { return server.requests >= 1; }));
    // This only notifies, and the world goes on running, so the same watch can be told of a quit
    // twice: first with the panel down, then with it up.
    world->NotifyQuit();
    EXPECT_EQ(Sent("NoInternet:ApplicationQuit"), 0);

    server.mode = ProbeServer::Mode::Fail;
    ASSERT_TRUE(FramesUntil([&] { return watch.isPanelShowed; }));
    world->NotifyQuit();
    EXPECT_EQ(Sent("NoInternet:ApplicationQuit"), 1);
}

} // namespace
} // namespace hr
