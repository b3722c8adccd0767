// A restless player: random taps on whatever buttons are up, taps anywhere, double taps, swipes, held
// fingers, pauses and changing frame rates, from a fresh, a mid-tutorial or a finished save (by seed),
// with every ad failing on odd seeds. Throughout, a class visit pays at most once and ends in one exit,
// and the cash always equals what the journal says was gained less what was spent.
//   PLAYTEST_MONKEY_MINUTES sets the game time (20 by default).

#include <cstdlib>
#include <memory>
#include <random>

#include <nlohmann/json.hpp>

#include "Player.h"
#include "Scenario.h"
#include "SchoolSaves.h"
#include "core/GameEvent.h"
#include "core/screens/UiManager.h"
#include "engine/scene/World.h"
#include "platform/Analytics.h"
#include "platform/Services.h"
#include "scenes/GameData.h"

namespace hr::playtest {
namespace {

// The journal as the game writes it, watched on the way: every cash gain and spend, and each visit's
// payouts.
class WatchedAnalytics final : public AnalyticsService, public Referable {
public:
    explicit WatchedAnalytics(std::shared_ptr<AnalyticsService> inner) : inner_(std::move(inner)) {
        inner_->RemoteConfigUpdated.Add(this, &WatchedAnalytics::Updated);
    }
    ~WatchedAnalytics() override { inner_->RemoteConfigUpdated.Remove(this, &WatchedAnalytics::Updated); }

    long gained = 0, spent = 0;
    int payoutsThisVisit = 0, worstVisit = 0;

    void Initialize() override { inner_->Initialize(); }
    void DesignEvent(std::string_view name) override { inner_->DesignEvent(name); }
    void ProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second) override {
        inner_->ProgressionEvent(status, first, second);
    }
    void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId) override {
        inner_->ResourceEvent(flow, currency, amount, itemType, itemId);
        if (currency != "Cash") return;
        (flow == ResourceFlow::Source ? gained : spent) += static_cast<long>(amount);
        if (itemType == "CompleteReward" || itemType == "DoubleReward") {
            ++payoutsThisVisit;
            worstVisit = std::max(worstVisit, payoutsThisVisit);
        }
    }
    void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement,
                 AdError error) override {
        inner_->AdEvent(action, type, network, placement, error);
    }
    std::optional<std::string> RemoteValue(std::string_view key) const override { return inner_->RemoteValue(key); }

private:
    void Updated() { RemoteConfigUpdated.Raise(); }
    std::shared_ptr<AnalyticsService> inner_;
};

std::shared_ptr<WatchedAnalytics> journal;
int startingCash = 0;
// A visit begins at a classroom's entrance or where an activity starts, whichever comes first, and
// ends at the class exit. An exit with no visit open is a visit that ended twice.
bool visiting = false;
int strayExits = 0;

void Entered() {
    if (visiting) return;
    visiting = true;
    if (journal) journal->payoutsThisVisit = 0;
}
void Exited() {
    if (!visiting) ++strayExits;
    visiting = false;
}

void Restless(PlayerSetup& setup) {
    const int kind = static_cast<int>(setup.seed % 3);
    nlohmann::json save = nlohmann::json::object();
    if (kind >= 1) save.update({{"IsTeacherSelectionShown", 1}, {"IsTutorialFinish", 1}, {"Cash", 150}});
    if (kind == 2) save.update({{"IsLockTutorialComplete", 1}, {"IsIntroFTUE", 1}, {"Cash", 400}, {"Math", 1}});
    startingCash = save.value("Cash", 0);
    WriteSave(setup, save);
    if (kind >= 1) AnswerConsent(setup);
    if (setup.seed % 2 == 1) {
        setup.settings["ads"]["primary"]["fills"] = false;
        setup.settings["ads"]["fallback"]["fills"] = false;
    }
    setup.registerExtra = [](World& world) {
        auto* services = Services::Of(world);
        journal = std::make_shared<WatchedAnalytics>(services->analytics);
        services->analytics = journal;
    };
}

// The monkey's own dice, apart from the game's generator.
struct Rng {
    std::mt19937_64 engine;
    explicit Rng(std::uint64_t seed) : engine(seed) {}
    float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(engine); }
    int Range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(engine); }
};

float Minutes() {
    const char* text = std::getenv("PLAYTEST_MONKEY_MINUTES");
    const float minutes = text ? std::strtof(text, nullptr) : 20.0f;
    return minutes > 0 ? minutes : 20.0f;
}

Vec2 Anywhere(Rng& rng) {
    return {rng.Range(20.0f, 1060.0f), rng.Range(20.0f, 1900.0f)};
}

} // namespace

PLAYTEST_PREPARED(Monkey, "monkey", "Random touches, pauses and frame rates for twenty minutes of play", Restless) {
    // A restless player meets every refusal the game has; only errors are faults.
    player.ExpectLog("[warning]");
    GameEvent::OnEnterClass.Add(&Entered);
    UiManager::OnClassTrigger.Add(&Entered);
    GameEvent::OnExitClass.Add(&Exited);
    visiting = false;
    strayExits = 0;
    Rng rng(player.seed() * 7919 + 13);
    const float endAt = Minutes() * 60;
    float played = 0;
    auto wait = [&](float seconds) {
        player.Wait(seconds);
        played += seconds;
    };
    while (played < endAt) {
        const float roll = rng.Range(0.0f, 1.0f);
        if (roll < 0.40f) {
            auto buttons = player.TappableButtons();
            if (!buttons.empty()) player.Tap(buttons[static_cast<std::size_t>(rng.Range(0, int(buttons.size())))]);
        } else if (roll < 0.55f) {
            player.Tap(Anywhere(rng));
        } else if (roll < 0.62f) {
            const Vec2 at = Anywhere(rng);
            player.Tap(at);
            wait(0.08f);
            player.Tap(at);
        } else if (roll < 0.77f) {
            player.Drag(Anywhere(rng), Anywhere(rng), rng.Range(0.05f, 0.6f));
        } else if (roll < 0.92f) {
            const Vec2 at{rng.Range(200.0f, 880.0f), rng.Range(200.0f, 900.0f)};
            const float seconds = rng.Range(0.3f, 3.0f);
            player.Hold(at, {rng.Range(-200.0f, 200.0f), rng.Range(-200.0f, 200.0f)}, seconds);
            played += seconds;
        } else if (roll < 0.95f) {
            player.game().Pause(true);
            wait(rng.Range(0.1f, 2.0f));
            player.game().Pause(false);
        } else {
            player.SetFrameRate(rng.Range(20.0f, 60.0f));
        }
        wait(rng.Range(0.05f, 1.2f));

        if (journal && journal->worstVisit > 1)
            throw Failure("a class visit paid " + std::to_string(journal->worstVisit) + " times");
        if (strayExits > 0) throw Failure("a class visit ended in more than one exit");
        if (auto cash = GameData::Cash(player.world()); cash && journal) {
            const long expected = startingCash + journal->gained - journal->spent;
            if (cash->GetValue() != expected)
                throw Failure("the cash (" + std::to_string(cash->GetValue()) + ") is not the journal's " +
                              std::to_string(expected));
        }
    }
    player.SetFrameRate(60);
    GameEvent::OnEnterClass.Remove(&Entered);
    UiManager::OnClassTrigger.Remove(&Entered);
    GameEvent::OnExitClass.Remove(&Exited);
    journal.reset();
}

} // namespace hr::playtest
