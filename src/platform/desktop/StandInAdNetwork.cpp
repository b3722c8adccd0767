/*
 * Plays an ad network on timers. A load takes a slot from Empty through Loading to Ready, or back
 * to Empty when it is not filled, and a show uses the slot up. Answers are deferred through After.
 * mutex_ guards the slots, the banner and the registered callbacks; callbacks are copied out and
 * called without it, so they may call the network again.
 */
#include "platform/desktop/StandInAdNetwork.h"

#include <nlohmann/json.hpp>

#include "platform/SettingValue.h"

namespace hr {

// Lets a presenter's report outlive the network: it reaches the network only while it stands.
struct StandInAdNetwork::Relay {
    // Held while a step is passed on, so the network cannot go away halfway through.
    std::mutex mutex;
    StandInAdNetwork* network = nullptr;
};

StandInAdNetwork::Behaviour StandInAdNetwork::BehaviourFrom(const nlohmann::json& section) {
    Behaviour behaviour;
    if (!section.is_object()) return behaviour;
    // The value already in `behaviour` is the fallback, so the defaults live in one place, the
    // struct.
    behaviour.fills = SettingOr(section, "fills", behaviour.fills);
    behaviour.loadSeconds = SettingOr(section, "loadSeconds", behaviour.loadSeconds);
    behaviour.loadFailures = SettingOr(section, "loadFailures", behaviour.loadFailures);
    behaviour.failsToDisplay = SettingOr(section, "failsToDisplay", behaviour.failsToDisplay);
    behaviour.initSeconds = SettingOr(section, "initSeconds", behaviour.initSeconds);
    behaviour.adSeconds = SettingOr(section, "adSeconds", behaviour.adSeconds);
    behaviour.watchedToEnd = SettingOr(section, "watchedToEnd", behaviour.watchedToEnd);
    behaviour.revenueMicros = SettingOr(section, "revenueMicros", behaviour.revenueMicros);
    behaviour.currency = SettingOr(section, "currency", behaviour.currency);
    behaviour.sourceNetwork = SettingOr(section, "sourceNetwork", behaviour.sourceNetwork);
    behaviour.userConsent = SettingOr(section, "userConsent", behaviour.userConsent);
    // Only the boolean true makes an adapter ready; any other value still lists it, as not ready.
    if (auto adapters = section.find("adapters"); adapters != section.end() && adapters->is_object())
        for (const auto& [name, ready] : adapters->items())
            behaviour.adapters.push_back({name, ready.is_boolean() && ready.get<bool>()});
    return behaviour;
}

// The later members read behaviour_, since the parameter has been moved from.
StandInAdNetwork::StandInAdNetwork(Behaviour behaviour, std::shared_ptr<const Clock> clock)
    : behaviour_(std::move(behaviour)), relay_(std::make_shared<Relay>()), loadFailuresLeft_(behaviour_.loadFailures),
      userConsent_(behaviour_.userConsent), worker_(std::move(clock)) {
    relay_->network = this;
}

StandInAdNetwork::~StandInAdNetwork() {
    // Waits for a step that is being passed on, then cuts the link; steps that come later find
    // null and are dropped.
    std::lock_guard lock(relay_->mutex);
    relay_->network = nullptr;
}

void StandInAdNetwork::SetPresenter(Presenter presenter) {
    std::lock_guard lock(mutex_);
    presenter_ = std::move(presenter);
}

// --- Start and privacy ---

void StandInAdNetwork::Initialize(InitCallback done) {
    After(behaviour_.initSeconds, [this, done = std::move(done)] {
        std::vector<AdAdapterState> adapters;
        {
            std::lock_guard lock(mutex_);
            // Set before `done` runs, so IsInitialized is already true inside the callback.
            initialized_ = true;
            adapters = behaviour_.adapters;
        }
        done(std::move(adapters));
    });
}

bool StandInAdNetwork::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void StandInAdNetwork::SetReports(AdNetworkReports reports) {
    std::lock_guard lock(mutex_);
    reports_ = std::move(reports);
}

void StandInAdNetwork::SetUserConsent(bool given) {
    std::lock_guard lock(mutex_);
    userConsent_ = given;
}

bool StandInAdNetwork::HasUserConsent() const {
    std::lock_guard lock(mutex_);
    return userConsent_;
}

// --- Loading ---

bool StandInAdNetwork::IsInterstitialReady() const {
    std::lock_guard lock(mutex_);
    return interstitial_ == Slot::Ready;
}

bool StandInAdNetwork::IsRewardedReady() const {
    std::lock_guard lock(mutex_);
    return rewarded_ == Slot::Ready;
}

int StandInAdNetwork::ShowsStarted() const {
    std::lock_guard lock(mutex_);
    return showsStarted_;
}

void StandInAdNetwork::LoadInterstitial() {
    Load(interstitial_, AdFormat::Interstitial);
}

void StandInAdNetwork::LoadRewarded() {
    Load(rewarded_, AdFormat::Rewarded);
}

void StandInAdNetwork::Load(Slot& slot, AdFormat format) {
    {
        std::lock_guard lock(mutex_);
        // A load for a slot that is loading or ready is ignored, with no report. Test and change
        // share one lock, so two callers cannot both start a load.
        if (slot != Slot::Empty) return;
        slot = Slot::Loading;
    }
    // An immediate fill is ready before the call returns; its answer still comes from the thread.
    if (behaviour_.loadSeconds <= 0)
        Fill(slot, format);
    else
        After(behaviour_.loadSeconds, [this, &slot, format] { Fill(slot, format); });
}

// Settles the slot first and reports afterwards, so the slot has left Loading before either
// callback runs. An unfilled slot is Empty again and can be loaded anew.
void StandInAdNetwork::Fill(Slot& slot, AdFormat format) {
    bool filled = false;
    {
        std::lock_guard lock(mutex_);
        filled = NextLoadFills();
        slot = filled ? Slot::Ready : Slot::Empty;
    }
    After(0, [this, format, filled] {
        AdNetworkReports reports;
        {
            std::lock_guard lock(mutex_);
            // Read when the answer goes out, not when the load began, so reports set in between
            // are the ones called.
            reports = reports_;
        }
        if (filled && reports.loaded) reports.loaded(format);
        if (!filled && reports.loadFailed) reports.loadFailed(format, "No fill");
    });
}

// Call with mutex_ held. Interstitials, rewarded ads and banners draw on the same count of
// failures. With `fills` true and loadFailures 2, the first two loads fail while the count goes
// from 2 to 0, and the third is filled.
bool StandInAdNetwork::NextLoadFills() {
    bool filled = behaviour_.fills && loadFailuresLeft_ == 0;
    if (loadFailuresLeft_ > 0) --loadFailuresLeft_;
    return filled;
}

// --- Showing ---

void StandInAdNetwork::ShowInterstitial(StepCallback steps) {
    Show(interstitial_, AdFormat::Interstitial, std::move(steps));
}

// The unnamed string plays no part here.
void StandInAdNetwork::ShowRewarded(std::string, StepCallback steps) {
    Show(rewarded_, AdFormat::Rewarded, std::move(steps));
}

// Ends in one of three ways: a failure step, a presenter that sends the steps itself, or a timed
// run of steps.
void StandInAdNetwork::Show(Slot& slot, AdFormat format, StepCallback steps) {
    bool ready = false;
    Presenter presenter;
    {
        std::lock_guard lock(mutex_);
        ready = slot == Slot::Ready && !behaviour_.failsToDisplay;
        // A ready ad is used up even when failsToDisplay refuses it, so the next show needs a new
        // load. Only a show that goes ahead is counted.
        if (slot == Slot::Ready) slot = Slot::Empty;
        if (ready) ++showsStarted_;
        presenter = presenter_;
    }
    if (!ready) {
        After(0, [steps] { steps(AdStep::FailedToDisplay); });
        return;
    }
    if (presenter) {
        // Holds the relay instead of `this`, because the presenter may keep the function longer
        // than the network lives. The step is queued, not reported on the spot, so `steps` does
        // not run under the relay's lock.
        presenter(format, [relay = relay_, format, steps](AdStep step) {
            std::lock_guard lock(relay->mutex);
            if (auto* network = relay->network)
                network->After(0, [network, format, steps, step] { network->Report(format, steps, step); });
        });
        return;
    }
    After(0, [this, format, steps] { Report(format, steps, AdStep::Displayed); });
    // With adSeconds 5, a rewarded ad watched to its end sends Displayed at once, then Rewarded
    // and Closed after 5 seconds, in that order. Otherwise just Closed follows.
    bool reward = format == AdFormat::Rewarded && behaviour_.watchedToEnd;
    After(behaviour_.adSeconds, [this, format, steps, reward] {
        if (reward) Report(format, steps, AdStep::Rewarded);
        Report(format, steps, AdStep::Closed);
    });
}

void StandInAdNetwork::Report(AdFormat format, const StepCallback& steps, AdStep step) {
    steps(step);
    // Revenue belongs to the Displayed step, and its report comes after the step itself.
    if (step != AdStep::Displayed) return;
    AdNetworkReports reports;
    {
        std::lock_guard lock(mutex_);
        reports = reports_;
    }
    if (reports.paid) reports.paid(Paid(format));
}

// Reads behaviour_ without the lock, which works because nothing changes it after construction.
// Keep it so, or lock here.
AdPaid StandInAdNetwork::Paid(AdFormat format) const {
    AdPaid paid;
    paid.format = format;
    paid.sourceNetwork = behaviour_.sourceNetwork;
    switch (format) {
    case AdFormat::Interstitial: paid.adFormat = "INTER"; break;
    case AdFormat::Rewarded: paid.adFormat = "REWARDED"; break;
    case AdFormat::Banner: paid.adFormat = "BANNER"; break;
    }
    paid.micros = behaviour_.revenueMicros;
    paid.currency = behaviour_.currency;
    // The first adapter in the list is named, whether ready or not.
    paid.adapter = behaviour_.adapters.empty() ? "HouseAdapter" : behaviour_.adapters.front().className;
    return paid;
}

// --- Banners ---

void StandInAdNetwork::CreateBanner(const std::string& unitId, BannerLayout layout, BannerReports reports) {
    std::lock_guard lock(mutex_);
    // Takes the place of any earlier banner. The new generation number tells a fill still under
    // way for the old one that it is too late.
    banner_ = Banner{unitId, layout, std::move(reports), ++bannerGenerations_};
}

void StandInAdNetwork::LoadBanner() {
    int generation = 0;
    {
        std::lock_guard lock(mutex_);
        if (!banner_ || banner_->slot != Slot::Empty) return;
        banner_->slot = Slot::Loading;
        generation = banner_->generation;
    }
    After(behaviour_.loadSeconds, [this, generation] { FillBanner(generation); });
}

// If banner 1 is destroyed while loading and banner 2 is created, the fill for 1 finds generation
// 2 and returns, without a report and without using up a planned failure.
void StandInAdNetwork::FillBanner(int generation) {
    bool filled = false;
    BannerReports reports;
    {
        std::lock_guard lock(mutex_);
        if (!banner_ || banner_->generation != generation) return;
        filled = NextLoadFills();
        banner_->slot = filled ? Slot::Ready : Slot::Empty;
        banner_->seen = false;
        reports = banner_->reports;
    }
    if (filled && reports.loaded) reports.loaded(Paid(AdFormat::Banner).adapter);
    if (!filled && reports.loadFailed) reports.loadFailed("No fill");
    // The reports ran unlocked and may have hidden or destroyed the banner, so the state is looked
    // at again under the lock.
    std::lock_guard lock(mutex_);
    QueueBannerImpression();
}

// Call with mutex_ held. An impression needs a banner both shown and filled, and either can come
// last, so ShowBanner and FillBanner both call this. `seen` keeps hiding and showing again from
// counting twice.
void StandInAdNetwork::QueueBannerImpression() {
    if (!banner_ || !banner_->shown || banner_->slot != Slot::Ready || banner_->seen) return;
    banner_->seen = true;
    // The task has its own copy of the reports, so it still works if the banner is destroyed
    // before it runs.
    After(0, [this, reports = banner_->reports] {
        if (reports.impression) reports.impression();
        if (reports.paid) reports.paid(Paid(AdFormat::Banner));
    });
}

void StandInAdNetwork::ShowBanner() {
    std::lock_guard lock(mutex_);
    if (!banner_) return;
    // Remembered even before the fill; FillBanner then sends the impression.
    banner_->shown = true;
    QueueBannerImpression();
}

void StandInAdNetwork::HideBanner() {
    std::lock_guard lock(mutex_);
    // The fill is kept, so showing the banner again needs no new load.
    if (banner_) banner_->shown = false;
}

void StandInAdNetwork::DestroyBanner() {
    std::lock_guard lock(mutex_);
    banner_.reset();
}

bool StandInAdNetwork::HasBanner() const {
    std::lock_guard lock(mutex_);
    return banner_.has_value();
}

bool StandInAdNetwork::IsBannerVisible() const {
    std::lock_guard lock(mutex_);
    return banner_ && banner_->shown && banner_->slot == Slot::Ready;
}

} // namespace hr
