/*
 * Builds the whole game in the constructor and then passes each frame and platform notice on to
 * the world. Construction runs from defaults to the world and its modules, the preference store,
 * the outside services, and last the named resources, scenes and content. Start then loads the
 * first scene, and each Frame settles finished background work before ticking the world. Quit
 * notifies the world once, either when called or from the destructor, which takes things down in a
 * fixed order.
 */
#include "app/Game.h"

#include <spdlog/spdlog.h>

#include "app/Version.h"
#include "core/DBVariables.h"
#include "core/Preferences.h"
#include "core/SoundSettings.h"
#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UiModule.h"
#include "platform/Consent.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/SettingValue.h"
#include "platform/desktop/CurlWebRequester.h"
#include "platform/desktop/DesktopPageOpener.h"
#include "platform/desktop/DesktopReachability.h"
#include "platform/desktop/HeapPolicy.h"
#include "platform/desktop/JsonLinesAnalytics.h"
#include "platform/desktop/PosixFileSystem.h"
#include "platform/desktop/ReminderFile.h"
#include "platform/desktop/StandInAdNetwork.h"
#include "platform/desktop/StandInConsent.h"
#include "platform/desktop/StandInReports.h"
#include "platform/desktop/StandInWebRequester.h"
#include "platform/desktop/WorkerQueue.h"
#include "scenes/GameData.h"
#include "scenes/Scenes.h"
#include "scenes/services/ServiceStage.h"
#include "services/ads/AdServiceKeys.h"

namespace hr {

namespace {

// The unit ids of each ad network ("units") and the attribution service's "appKey".
std::shared_ptr<AdServiceKeys> AdServiceKeysFrom(const nlohmann::json& ads, const nlohmann::json& reports) {
    // Picks out the "units" section of one network, so for "primary" it reads ads, then primary,
    // then units.
    auto units = [&ads](const char* network) { return SettingSection(SettingSection(ads, network), "units"); };
    auto primary = units("primary");
    auto fallback = units("fallback");
    auto keys = std::make_shared<AdServiceKeys>();
    keys->primary = {SettingOr(primary, "app", std::string()), SettingOr(primary, "interstitial", std::string()),
                     SettingOr(primary, "rewarded", std::string()), SettingOr(primary, "banner", std::string())};
    keys->fallback = {SettingOr(fallback, "app", std::string()), SettingOr(fallback, "interstitial", std::string()),
                      SettingOr(fallback, "rewarded", std::string()), SettingOr(fallback, "banner", std::string())};
    keys->attributionKey = SettingOr(SettingSection(reports, "attribution"), "appKey", std::string());
    return keys;
}

} // namespace

Game::Game(GameSetup setup) : setup_(std::move(setup)) {
    // Before anything large is loaded.
    ReturnLargeBlocksToSystem();
    // Empty clock and file entries are filled in before anything uses them: the world, the
    // preference store, the content and several services all share these same objects.
    if (!setup_.clock) setup_.clock = std::make_shared<SystemClock>();
    if (!setup_.files) setup_.files = std::make_shared<PosixFileSystem>();
    // Lettering and the interface's pictures come from the same asset folder as the rest, wherever
    // the program was installed.
    if (!setup_.assets.empty()) Fonts::Shared().SetFolder((setup_.assets / "fonts").string());
    world_ = std::make_unique<World>(setup_.clock, setup_.seed);
    // Input first, so this frame's touches are ready for everything after it; the renderer's live
    // camera carries unclaimed presses into the world.
    world_->AddModule<InputModule>();
    auto& ui = world_->AddModule<UiModule>(*world_);
    world_->AddModule<PhysicsWorld>(*world_);
    auto& renderer = world_->AddModule<Renderer>(*world_);
    // The renderer asks for the interface's draw list through this call each time it needs it. The
    // lambda holds a reference to the UI module, as the router's below does to the renderer, so
    // neither may be called after its module is gone.
    renderer.ShowInterface([&ui]() -> const UiDrawList& { return ui.Painted(); });
    world_->AddModule<PointerRouter>(*world_, [&renderer](Vec2 at) { return renderer.ScreenToRay(at); });
    world_->AddModule<NavigationModule>();
    world_->AddModule<AnimationModule>(*world_);
    world_->AddModule<AudioModule>();
    preferences_ = std::make_unique<PreferenceStore>(setup_.files, setup_.data);
    preferences_->SaveOnPauseAndQuit(*world_);
    // Binds a bare pointer; preferences_ keeps ownership, and the destructor unbinds it before the
    // store is destroyed.
    Preferences::Bind(preferences_.get());
    AddServices();
    // The baked sound table, loaded by the sound manager's staging as "Sounds".
    world_->RegisterResource<SoundSettings>("Sounds", [assets = setup_.assets] { return LoadSoundSettings(assets); });
    world_->RegisterResource<std::string>("ApplicationVersion",
                                          [] { return std::make_shared<std::string>(GameVersion); });
    // The address the connectivity watch asks, from the settings.
    auto probe = SettingOr(SettingSection(setup_.settings, "internet"), "probeUrl", std::string());
    world_->RegisterResource<std::string>("InternetTestUrl", [probe] { return std::make_shared<std::string>(probe); });
    RegisterScenes(*world_);
    GameData::RegisterContent(*world_, setup_.assets / "content", setup_.files);
    // Runs last, so extra registrations find the modules, services and built-in scenes already in
    // place.
    if (setup_.registerExtra) setup_.registerExtra(*world_);
}

// The desktop stand-ins of the outside services, each chosen and tuned by its settings section.
void Game::AddServices() {
    // Needs the world, and the clock and files already defaulted in setup_, so the constructor
    // calls it after those.
    auto& services = world_->AddModule<Services>();
    // This and the presenters below hold a bare World pointer, so none of them may be called once
    // the world is destroyed.
    auto post = [world = world_.get()](std::function<void()> work) { world->Post(std::move(work)); };
    // One journal is shared: the analytics service and the event, attribution and social reports
    // are all given this same object.
    auto journal = std::make_shared<JsonLinesAnalytics>(
        setup_.data, JsonLinesAnalytics::ConfigFrom(SettingSection(setup_.settings, "analytics")), post);
    services.analytics = journal;
    auto web = SettingSection(setup_.settings, "web");
    if (SettingOr(web, "standIn", false))
        services.web = std::make_shared<StandInWebRequester>(post, StandInWebRequester::Reply{});
    else
        services.web = std::make_shared<CurlWebRequester>(post);
    auto notifications = SettingSection(setup_.settings, "notifications");
    services.notifications =
        std::make_shared<ReminderFile>(setup_.files, setup_.data, SettingOr(notifications, "grantOnRequest", true));
    // The stand-ins put their ads and forms before the player through the main thread.
    World* world = world_.get();
    // The inner lambda copies format and report because it runs later, when the outer call has
    // already returned.
    auto houseAd = [world](AdFormat format, AdNetwork::StepCallback report) {
        world->Post([world, format, report] { ShowHouseAd(*world, format, report); });
    };
    auto ads = SettingSection(setup_.settings, "ads");
    // The stand-ins answer from their own threads, timed on the game's clock and settled each frame.
    const std::shared_ptr<const Clock> clock = setup_.clock;
    // Captures by reference, which holds only because the lambda is called within this function
    // and never stored. Both networks get the same presenter but their own behaviour section.
    auto standInAds = [&ads, &houseAd, &clock](const char* section) {
        auto network =
            std::make_shared<StandInAdNetwork>(StandInAdNetwork::BehaviourFrom(SettingSection(ads, section)), clock);
        network->SetPresenter(houseAd);
        return network;
    };
    services.primaryAds = standInAds("primary");
    services.fallbackAds = standInAds("fallback");
    services.reachability = std::make_shared<DesktopReachability>();
    services.pages = std::make_shared<DesktopPageOpener>();
    // By default the page shipped with the game, which says what it keeps.
    auto privacy = SettingSection(setup_.settings, "privacy");
    services.privacyPage = SettingOr(privacy, "page", std::string());
    if (services.privacyPage.empty())
        services.privacyPage = "file://" + std::filesystem::absolute(setup_.assets / "pages" / "privacy.html").string();
    auto consent = std::make_shared<StandInConsent>(
        setup_.files, setup_.data, StandInConsent::BehaviourFrom(SettingSection(setup_.settings, "consent")), clock);
    consent->SetPresenter([world](StandInConsent::FormKind kind, std::function<void(bool)> answer) {
        bool privacyOptions = kind == StandInConsent::FormKind::PrivacyOptions;
        world->Post([world, privacyOptions, answer] { ShowConsentForm(*world, privacyOptions, answer); });
    });
    services.consent = consent;
    auto reports = SettingSection(setup_.settings, "reports");
    services.eventReports = std::make_shared<StandInEventReporter>(journal, SettingSection(reports, "events"), clock);
    services.attribution = std::make_shared<StandInAttribution>(journal, SettingSection(reports, "attribution"), clock);
    services.social = std::make_shared<StandInSocial>(journal, SettingSection(reports, "social"), clock);
    // Copies both sections into the loader, since the local ads and reports are gone once this
    // function returns.
    world_->RegisterResource<AdServiceKeys>("AdServiceKeys",
                                            [ads, reports] { return AdServiceKeysFrom(ads, reports); });
}

// The world is destroyed by hand because members go in reverse order of declaration, which would
// destroy preferences_ first while the world still stood. This way the store remains bound and
// alive for the quit notice and the world's teardown. Quit is skipped if the loop has already
// called it.
Game::~Game() {
    if (!quitting_) Quit();
    world_.reset();
    Preferences::Bind(nullptr);
    DBManager::Reset();
}

// An empty firstScene means build index 0, otherwise the scene is looked up by name. On false the
// program exits without entering the loop.
bool Game::Start() {
    bool ok = setup_.firstScene.empty() ? world_->LoadScene(0) : world_->LoadScene(setup_.firstScene);
    if (!ok) spdlog::error("The game has no scene to start.");
    return ok;
}

// Settling comes before the tick in both overloads, so whatever it delivers is in place for the
// same frame.
void Game::Frame() {
    WorkerQueue::SettleAll();
    world_->Tick();
}

// Advances by the caller's seconds instead of the clock's, for runs that need steps of a known
// length.
void Game::Frame(float seconds) {
    WorkerQueue::SettleAll();
    world_->TickFixed(seconds);
}

void Game::Draw(int surfaceWidth, int surfaceHeight) {
    if (auto* renderer = world_->Module<Renderer>()) renderer->Draw(surfaceWidth, surfaceHeight);
}

// Passes every notice straight on without checking for repeats; the desktop loop's event pump
// already filters them.
void Game::Pause(bool paused) {
    world_->NotifyPause(paused);
}

void Game::Quit() {
    if (quitting_) return;
    // Set before the notice goes out, so a Quit called from within NotifyQuit returns at once
    // instead of recursing.
    quitting_ = true;
    world_->NotifyQuit();
}

} // namespace hr
