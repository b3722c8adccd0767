#pragma once

// The school's rules on a manual clock: physics for the triggers, a fresh preference store, recorded
// analytics, an ad facade over a hand-driven network, and a teacher's body to walk into triggers.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/screens/UiManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "services/ads/AdsCalling.h"
#include "support/FakeAdNetwork.h"
#include "support/GameServicesFixture.h"

namespace hr::testing {

// Records the hub's events that the school's rules raise, as text lines.
class HubLog {
public:
    std::vector<std::string> lines;

    HubLog() {
        GameEvent::GameplayPanelHandler.Add(&HubLog::Gameplay);
        GameEvent::FreezInput.Add(&HubLog::Freeze);
        GameEvent::StopController.Add(&HubLog::Stop);
        GameEvent::OnOverlayPanel.Add(&HubLog::Overlay);
        GameEvent::SpawnActivity.Add(&HubLog::Spawn);
        GameEvent::OnAdToast.Add(&HubLog::Toast);
        UiManager::OnClassTrigger.Add(&HubLog::ClassTrigger);
        current = this;
    }
    ~HubLog() {
        GameEvent::GameplayPanelHandler.Remove(&HubLog::Gameplay);
        GameEvent::FreezInput.Remove(&HubLog::Freeze);
        GameEvent::StopController.Remove(&HubLog::Stop);
        GameEvent::OnOverlayPanel.Remove(&HubLog::Overlay);
        GameEvent::SpawnActivity.Remove(&HubLog::Spawn);
        GameEvent::OnAdToast.Remove(&HubLog::Toast);
        UiManager::OnClassTrigger.Remove(&HubLog::ClassTrigger);
        current = nullptr;
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

private:
    static inline HubLog* current = nullptr;
    static void Add(std::string line) {
        if (current) current->lines.push_back(std::move(line));
    }
    static void Gameplay(bool shown) { Add(std::string("gameplay ") + (shown ? "on" : "off")); }
    static void Freeze(bool frozen) { Add(std::string("freeze ") + (frozen ? "on" : "off")); }
    static void Stop() { Add("stop"); }
    static void Overlay(bool shown) { Add(std::string("overlay ") + (shown ? "on" : "off")); }
    static void Spawn(Activities a, Transform*) { Add("spawn " + std::string(NameOf(a))); }
    static void Toast() { Add("toast"); }
    static void ClassTrigger() { Add("class trigger"); }
};

class WorldRulesTest : public GameServicesTest {
protected:
    PhysicsWorld& physics = world->AddModule<PhysicsWorld>(*world);
    std::shared_ptr<FakeAdNetwork> primary = std::make_shared<FakeAdNetwork>();
    std::shared_ptr<FakeAdNetwork> fallback = std::make_shared<FakeAdNetwork>();
    std::unique_ptr<HubLog> hub;
    Object* player = nullptr;

    void SetUp() override {
        GameServicesTest::SetUp();
        StartAnalytics();
        services.primaryAds = primary;
        services.fallbackAds = fallback;
        world->CreateObject("Ads").Add<AdsCalling>();
        hub = std::make_unique<HubLog>();
        player = &world->CreateObject("Teacher");
        player->tag = "Player";
        player->Add<SphereCollider>().radius = 0.3f;
        Away();
    }
    void TearDown() override {
        hub.reset();
        world->Clear();
        GameServicesTest::TearDown();
    }

    // A new run: the store is read again from the disk and nothing is registered.
    void Reopen() {
        Preferences::Bind(nullptr);
        DBManager::Reset();
        store = std::make_unique<PreferenceStore>(std::make_shared<PosixFileSystem>(), folder);
        Preferences::Bind(store.get());
    }
    // Moves the teacher and lets the physics report what it touched.
    void WalkTo(Vec3 position) {
        player->transform().SetPosition(position);
        RunFor(0.1f);
    }
    void Away() { player->transform().SetPosition({100, 0.5f, 100}); }

    // A box trigger standing on the floor at `at`.
    Object& TriggerBox(const std::string& name, Vec3 at, Vec3 size = {2, 2, 2}) {
        Object& o = world->CreateObject(name);
        o.transform().SetPosition(at);
        auto& box = o.Add<BoxCollider>();
        box.isTrigger = true;
        box.size = size;
        box.center = {0, size.y * 0.5f, 0};
        return o;
    }
    // A persistent flag with its key, loaded with `value`.
    std::shared_ptr<DBBool> Flag(const std::string& key, bool value) {
        auto flag = std::make_shared<DBBool>();
        flag->Key = key;
        flag->Configure(value, value, false);
        flag->Load();
        flag->SetValue(value);
        return flag;
    }
};

} // namespace hr::testing
