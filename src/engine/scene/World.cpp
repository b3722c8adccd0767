/*
 * Runs the object tree, its component hooks and the modules through one frame at a time. Tick or
 * TickFixed hands a time step to RunFrame, which calls every stage in a fixed order and leaves
 * destruction and scene swaps to the end, when the frame's hooks have run. Hooks may add, disable
 * or destroy things while lists are being walked, so the loops go by index, departing entries are
 * nulled and squeezed out later, and queues hold Refs that read as null once their target is gone.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/timing/CallScheduler.h"
#include "engine/timing/RoutineScheduler.h"
#include "engine/timing/TweenRunner.h"

namespace hr {
namespace {
World* current = nullptr;
} // namespace

World::World(std::shared_ptr<Clock> clock, std::uint64_t seed)
    : clock_(std::move(clock)), rng_(seed), routines_(std::make_unique<RoutineScheduler>()),
      calls_(std::make_unique<CallScheduler>()), tweens_(std::make_unique<TweenRunner>()) {
    // A world made while another runs (a tool playing one game inside another) takes over until it goes.
    previous_ = current;
    current = this;
}

World::~World() {
    // Objects go first, so their disable and destroy hooks can still reach the modules.
    Clear();
    // Modules go in the reverse of the order they came, each while those it was added after remain.
    while (!modules_.empty()) {
        WorldModule* last = modules_.back().get();
        // The index entry goes before the module does, so a lookup by type made from its
        // destructor finds null and not a half-destroyed module.
        std::erase_if(moduleIndex_, [last](const auto& entry) { return entry.second == last; });
        modules_.pop_back();
    }
    if (current == this) current = previous_;
}

World& World::Current() {
    if (!current) {
        spdlog::critical("No world is running.");
        std::abort();
    }
    return *current;
}

bool World::HasCurrent() {
    return current != nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Objects and their hooks.

Object& World::CreateObject(std::string name, Object* parent) {
    auto object = std::unique_ptr<Object>(new Object(*this, std::move(name)));
    Object& ref = *object;
    ref.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    return ref;
}

Object& World::Spawn(std::string name, const Builder& build, Object* parent) {
    ++constructing_;
    Object& root = CreateObject(std::move(name), parent);
    if (build) build(root);
    --constructing_;
    // A Spawn inside a builder takes the count from 1 to 2 and back to 1, so it wakes nothing
    // itself; the outermost call reaches 0 and wakes its root once everything is built.
    if (constructing_ == 0) Wake(root);
    return root;
}

void World::Wake(Object& object) {
    if (object.ActiveInHierarchy() && !object.destroying_) object.PropagateActive(true);
}

void World::ComponentBecameLive(Component& c) {
    // Runs once in a component's life, however often it is hidden and shown again; order numbers
    // start at 1.
    if (!c.created_) {
        c.created_ = true;
        c.order_ = nextOrder_++;
        c.OnCreated();
        // Created may hide the object or disable the component.
        if (!c.object_->ActiveInHierarchy()) return;
    }
    if (!c.enabled_ || c.enabledHookRan_) return;
    // Set before OnEnabled is called, so a hook that leads back here cannot list the component
    // twice.
    c.enabledHookRan_ = true;
    live_.push_back(&c);
    for (std::size_t hook = 0; hook < hookLists_.size(); ++hook)
        if (!c.Idle(static_cast<Component::FrameHook>(hook))) hookLists_[hook].push_back(&c);
    // Queued until the first time it starts; a later re-enable skips this. The Ref lets
    // StartPending pass over a component freed in the meantime.
    if (!c.started_) toStart_.push_back(Ref<Component>(&c));
    c.OnEnabled();
}

void World::ComponentLeftLive(Component& c, bool objectHidden) {
    // Comes before the early return, so hiding the object stops the routines even of a component
    // that is already disabled.
    if (objectHidden) routines_->StopOwner(c);
    if (!c.enabledHookRan_) return;
    c.enabledHookRan_ = false;
    auto it = std::find(live_.begin(), live_.end(), &c);
    // Nulled rather than erased: erasing would shift later entries under a loop now walking the
    // list by index, and one would be skipped.
    if (it != live_.end()) *it = nullptr;
    DropFromHooks(c);
    c.OnDisabled();
}

void World::DropFromHooks(const Component& c) {
    for (auto& list : hookLists_) {
        auto it = std::find(list.begin(), list.end(), &c);
        if (it != list.end()) *it = nullptr;
    }
}

// Searches each root and all below it before the next root, so with duplicate names the earlier
// tree wins.
Object* World::FindObject(std::string_view name) const {
    for (auto& root : roots_) {
        if (root->name == name) return root.get();
        if (Object* found = root->FindDeep(name)) return found;
    }
    return nullptr;
}

void World::QueueDestroy(Object& object) {
    // Queuing an object twice, or along with its parent, is harmless: once it is freed the
    // remaining Refs resolve to null.
    toDestroy_.push_back(Ref<Object>(&object));
}

void World::FreeObject(Object& object) {
    // Everything below is told it is going before anything is freed.
    if (object.ActiveInHierarchy()) object.PropagateActive(false);
    TellDestroyed(object);
    auto& list = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
    if (it != list.end()) {
        // Taken out of its list before it is destroyed, so code run by the destructors sees a list
        // that no longer holds it.
        std::unique_ptr<Object> doomed = std::move(*it);
        list.erase(it);
        doomed.reset();
    }
}

void World::TellDestroyed(Object& object) {
    // The mark stops RunHook from calling its components and Wake from activating it. Parents are
    // told before their children.
    object.destroying_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // A component whose OnCreated did not run gets no OnDestroyed either, so the two hooks
        // stay paired.
        if (c.created_) c.OnDestroyed();
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) TellDestroyed(*object.children_[i]);
}

void World::FlushDestroyed() {
    // OnDestroyed may queue more objects. Swapping the batch out keeps the loop's vector steady,
    // and the outer loop frees the newcomers in the same frame.
    while (!toDestroy_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(toDestroy_);
        for (auto& ref : batch) {
            Object* o = ref.Get();
            if (!o) continue;
            FreeObject(*o);
        }
    }
    std::erase(live_, nullptr);
    for (auto& list : hookLists_) std::erase(list, nullptr);
}

// ---------------------------------------------------------------------------------------------------
// Templates and resources.

void World::RegisterTemplate(std::string name, Builder build) {
    templates_[std::move(name)] = std::move(build);
}

bool World::HasTemplate(std::string_view name) const {
    return templates_.contains(std::string(name));
}

Object* World::Instantiate(std::string_view templateName, Object* parent) {
    auto it = templates_.find(std::string(templateName));
    if (it == templates_.end()) return nullptr;
    Builder build = it->second; // a template may register others while it runs
    return &Spawn(std::string(templateName), build, parent);
}

int World::ReleaseUnused() {
    int released = 0;
    for (auto it = loaded_.begin(); it != loaded_.end();) {
        // A count of 1 is the cache's own. If resource A holds B and B is visited first, B counts
        // 2 and stays; A then goes, and B goes at the next call.
        if (it->second.use_count() == 1) {
            it = loaded_.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

// ---------------------------------------------------------------------------------------------------
// Scenes.

void World::RegisterScene(std::string name, int buildIndex, Builder build) {
    scenes_.push_back({std::move(name), buildIndex, std::move(build)});
}

const SceneInfo* World::FindScene(std::string_view name) const {
    for (auto& s : scenes_)
        if (s.name == name) return &s;
    return nullptr;
}

bool World::LoadScene(std::string_view name) {
    const SceneInfo* info = FindScene(name);
    if (!info) {
        spdlog::error("No scene is called '{}'.", name);
        return false;
    }
    // Just marks the scene; SwapScene acts at the end of the frame, so of several requests in one
    // frame the last wins.
    pendingScene_ = info;
    return true;
}

bool World::LoadScene(int buildIndex) {
    for (auto& s : scenes_)
        if (s.buildIndex == buildIndex) return LoadScene(s.name);
    spdlog::error("No scene has build index {}.", buildIndex);
    return false;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = std::string(name);
    if (!FindScene(name)) {
        spdlog::error("No scene is called '{}'.", name);
        load->done = true;
        return load;
    }
    // Requested during frame 10, the load reads 0.1, then 0.9 at the end of that frame, and lands
    // at the end of frame 11.
    load->progress = 0.1f;
    pendingLoad_ = load;
    return load;
}

void World::ReloadScene() {
    if (!activeScene_.empty()) LoadScene(activeScene_);
}

int World::ActiveSceneIndex() const {
    const SceneInfo* info = FindScene(activeScene_);
    return info ? info->buildIndex : -1;
}

void World::UnloadScene() {
    ForEachModule([&](WorldModule& m) { m.SceneUnloading(); });
    // Refs are gathered first because freeing changes roots_, and a hook of one root may free
    // another.
    std::vector<Ref<Object>> doomed;
    for (auto& root : roots_)
        if (!root->keptAcrossLoads_) doomed.push_back(Ref<Object>(root.get()));
    // Disable everything before freeing anything.
    for (auto& ref : doomed)
        if (Object* o = ref.Get(); o && o->ActiveInHierarchy()) o->PropagateActive(false);
    for (auto& ref : doomed)
        if (Object* o = ref.Get()) FreeObject(*o);
    std::erase(live_, nullptr);
    for (auto& list : hookLists_) std::erase(list, nullptr);
}

void World::BuildScene(const SceneInfo& info) {
    activeScene_ = info.name;
    Spawn(info.name, info.build);
    // Modules hear of the scene after its created and enabled hooks but before OnStarted, which
    // SwapScene runs next.
    ForEachModule([&](WorldModule& m) { m.SceneLoaded(); });
}

void World::SwapScene() {
    if (pendingLoad_) {
        // An asynchronous load is seen to progress for one frame before it lands.
        if (pendingLoad_->progress < 0.9f) {
            pendingLoad_->progress = 0.9f;
        } else {
            auto load = std::exchange(pendingLoad_, nullptr);
            // A finished asynchronous load overrides a plain LoadScene made in the same frame.
            if (const SceneInfo* info = FindScene(load->name)) pendingScene_ = info;
            load->progress = 1;
            load->done = true;
        }
    }
    if (!pendingScene_) return;
    // Cleared before the swap, so a LoadScene called by a hook of the old or new scene is kept for
    // the next frame's end.
    const SceneInfo* info = std::exchange(pendingScene_, nullptr);
    UnloadScene();
    BuildScene(*info);
    // Started now rather than next frame, the whole scene having been built and enabled: what its
    // start puts up (a shot, a panel) is in the first picture instead of the scene as built.
    StartPending();
}

// ---------------------------------------------------------------------------------------------------
// The frame.

void World::Post(std::function<void()> work) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void World::Tick() {
    double now = clock_->RealSeconds();
    // The first frame has no earlier reading (lastReal_ starts at -1), so it takes the minimum
    // step.
    float delta = lastReal_ < 0 ? Time::MinFrameSeconds : static_cast<float>(now - lastReal_);
    lastReal_ = now;
    RunFrame(delta);
}

void World::TickFixed(float seconds) {
    // Kept current so that a later Tick measures from this frame and not from the last Tick.
    lastReal_ = clock_->RealSeconds();
    RunFrame(seconds);
}

void World::ForEachModule(const std::function<void(WorldModule&)>& call) {
    // A module added meanwhile joins from the next pass.
    std::size_t count = modules_.size();
    for (std::size_t i = 0; i < count; ++i) call(*modules_[i]);
}

void World::RunHook(Component::FrameHook hook) {
    // Components made live during the pass join from the next one; one that leaves is nulled at once.
    auto& list = hookLists_[static_cast<std::size_t>(hook)];
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c) continue;
        if (c->Idle(hook)) {
            // Its last call ran the empty default: it has no work here.
            list[i] = nullptr;
            continue;
        }
        // A component not yet started stays in the list and gets its hook once StartPending has
        // reached it.
        if (!c->started_ || c->object_->destroying_) continue;
        switch (hook) {
        case Component::FrameHook::Frame: c->OnFrame(); break;
        case Component::FrameHook::LateFrame: c->OnLateFrame(); break;
        case Component::FrameHook::PhysicsStep: c->OnPhysicsStep(); break;
        }
    }
}

void World::StartPending() {
    // The size is read again each time round, so components made live by an OnStarted start in
    // this same pass.
    for (std::size_t i = 0; i < toStart_.size(); ++i) {
        Component* c = toStart_[i].Get();
        // One disabled before its start is dropped here; enabling it again queues it afresh, since
        // started_ is still false.
        if (!c || c->started_ || !c->enabledHookRan_) continue;
        c->started_ = true;
        c->OnStarted();
    }
    toStart_.clear();
}

void World::RunPhysics() {
    physicsDebt_ += time_.deltaTime;
    // Leftover time carries over: if the step were 0.02 s, a 0.05 s frame would run two steps and
    // keep 0.01. The small tolerance lets a debt that rounding left just short of a step still run
    // it.
    while (physicsDebt_ >= Time::PhysicsStep - 1e-6) {
        physicsDebt_ -= Time::PhysicsStep;
        time_.inPhysicsStep = true;
        ForEachModule([&](WorldModule& m) { m.BeforePhysicsStep(Time::PhysicsStep); });
        RunHook(Component::FrameHook::PhysicsStep);
        ForEachModule([&](WorldModule& m) { m.PhysicsStep(Time::PhysicsStep); });
        ++time_.physicsStep;
        time_.inPhysicsStep = false;
        routines_->AfterPhysicsStep();
    }
}

void World::RunFrame(float realDelta) {
    if (current != this) current = this;
    // A stall is not clamped to the maximum but replaced by the minimum step, so a long pause does
    // not set off a burst of physics steps.
    if (realDelta > Time::MaxFrameSeconds || realDelta < 0) realDelta = Time::MinFrameSeconds;
    ++time_.frame;
    time_.unscaledDeltaTime = realDelta;
    time_.deltaTime = realDelta * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realtime += realDelta;

    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postedMutex_);
        // Swapped out under the lock and run outside it, so posted work may itself call Post
        // without deadlock; that work waits for the next frame.
        posted.swap(posted_);
    }
    for (auto& work : posted) work();

    StartPending();
    RunPhysics();
    ForEachModule([&](WorldModule& m) { m.Input(); });
    // Physics, its routines and module input may have made components live; starting them here
    // gives them OnFrame in this frame.
    StartPending();
    RunHook(Component::FrameHook::Frame);
    routines_->Tick();
    calls_->Tick();
    tweens_->Tick(time_.deltaTime, time_.unscaledDeltaTime);
    ForEachModule([&](WorldModule& m) { m.Frame(time_.deltaTime); });
    RunHook(Component::FrameHook::LateFrame);
    ForEachModule([&](WorldModule& m) { m.LateFrame(time_.deltaTime); });
    FlushDestroyed();
    ForEachModule([&](WorldModule& m) { m.EndOfFrame(); });
    SwapScene();
}

// ---------------------------------------------------------------------------------------------------
// Notices.

void World::NotifyPause(bool paused) {
    Paused.Raise(paused);
    // Entries may be null here, since a listener or an earlier hook may have disabled a component.
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (Component* c = live_[i]) c->OnApplicationPause(paused);
}

void World::NotifyQuit() {
    Quitting.Raise();
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (Component* c = live_[i]) c->OnApplicationQuit();
}

void World::NotifyLowMemory() {
    LowMemory.Raise();
}

void World::Clear() {
    std::vector<Ref<Object>> all;
    for (auto& root : roots_) all.push_back(Ref<Object>(root.get()));
    for (auto& ref : all)
        if (Object* o = ref.Get(); o && o->ActiveInHierarchy()) o->PropagateActive(false);
    for (auto& ref : all)
        if (Object* o = ref.Get()) FreeObject(*o);
    // Emptied after the objects are freed, because their last hooks may still list, queue or
    // schedule things. Templates, scenes, resource factories and modules stay registered.
    live_.clear();
    for (auto& list : hookLists_) list.clear();
    toStart_.clear();
    toDestroy_.clear();
    routines_->Clear();
    calls_->Clear();
    tweens_->Clear();
    loaded_.clear();
}

} // namespace hr
