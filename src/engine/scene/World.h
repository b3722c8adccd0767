#pragma once

// The running game: the object tree, the hooks' order, the clocks, routines, delayed calls, tweens,
// scenes, templates and the modules (physics, navigation, drawing, ...) that hang off it.
//
// One frame, in order:
//   posted work from other threads -> OnStarted for newly live components -> physics steps
//   (OnPhysicsStep, the step, contacts, routines waiting for a step) -> module input -> OnFrame ->
//   routines -> delayed calls -> tweens -> module frame work (animation, ...) -> OnLateFrame ->
//   destruction -> a pending scene load, whose scene starts there, so the picture drawn after the
//   frame shows it started (the first thing a scene puts on screen is what it chose to show).

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Events.h"
#include "engine/scene/Object.h"
#include "engine/timing/Clock.h"
#include "engine/timing/Time.h"

namespace hr {

class RoutineScheduler;
class CallScheduler;
class TweenRunner;

// A module that takes part in the frame. Modules are owned by the world and reached by type.
class WorldModule {
public:
    virtual ~WorldModule() = default;
    virtual void BeforePhysicsStep(float) {}
    virtual void PhysicsStep(float) {}
    virtual void Input() {}
    virtual void Frame(float) {}
    virtual void LateFrame(float) {}
    virtual void EndOfFrame() {}
    // Before a scene's objects are torn down, and after a new one is built.
    virtual void SceneUnloading() {}
    virtual void SceneLoaded() {}
};

using Builder = std::function<void(Object& root)>;

struct SceneInfo {
    std::string name;
    int buildIndex = 0;
    Builder build;
};

// The progress of an asynchronous scene load.
struct SceneLoad {
    std::string name;
    float progress = 0;
    bool done = false;
};

class World {
public:
    explicit World(std::shared_ptr<Clock> clock, std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world whose frame is running: the one made last, or the last to run a frame.
    static World& Current();
    static bool HasCurrent();

    // --- Objects ---
    // A new live root object (hooks of components added later run at once).
    Object& CreateObject(std::string name, Object* parent = nullptr);
    // Builds `build` under a new object, wires it whole, then runs created and enabled in tree order.
    Object& Spawn(std::string name, const Builder& build, Object* parent = nullptr);
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
    Object* FindObject(std::string_view name) const;
    template <typename T>
    T* FindComponent(bool includeHidden = false) const {
        for (auto& root : roots_)
            if (T* t = root->GetInChildren<T>(includeHidden)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindComponents(bool includeHidden = false) const {
        std::vector<T*> out;
        for (auto& root : roots_) {
            auto found = root->GetAllInChildren<T>(includeHidden);
            out.insert(out.end(), found.begin(), found.end());
        }
        return out;
    }
    std::size_t ObjectCount() const { return objectCount_; }
    // Counts the objects freed since the world was made: what holds pointers into the tree between
    // frames knows by it whether they may have gone.
    std::uint64_t FreedCount() const { return freedCount_; }

    // --- Templates and resources ---
    void RegisterTemplate(std::string name, Builder build);
    bool HasTemplate(std::string_view name) const;
    // Null (and an error logged by the caller) when no template has that name.
    Object* Instantiate(std::string_view templateName, Object* parent);

    // Named resources of any type. A resource is made on first load and kept while anything holds it;
    // ReleaseUnused frees those only the cache still holds.
    template <typename T>
    void RegisterResource(std::string name, std::function<std::shared_ptr<T>()> make) {
        factories_[Key<T>(name)] = [make] { return std::static_pointer_cast<void>(make()); };
    }
    template <typename T>
    std::shared_ptr<T> Load(std::string_view name) {
        auto key = Key<T>(std::string(name));
        if (auto it = loaded_.find(key); it != loaded_.end()) return std::static_pointer_cast<T>(it->second);
        auto f = factories_.find(key);
        if (f == factories_.end()) return nullptr;
        auto made = f->second();
        if (made) loaded_[key] = made;
        return std::static_pointer_cast<T>(made);
    }
    int ReleaseUnused();
    std::size_t LoadedResourceCount() const { return loaded_.size(); }

    // --- Scenes ---
    void RegisterScene(std::string name, int buildIndex, Builder build);
    // Loads at the end of this frame and starts the new scene there. Returns false (nothing happens)
    // for an unknown scene.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    // Builds the scene over the next frames, reporting progress; it replaces the current one when done.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    void ReloadScene();
    const std::string& ActiveScene() const { return activeScene_; }
    int ActiveSceneIndex() const;

    // --- The frame ---
    // Runs one frame from the real time elapsed since the last; the cap and stall rules apply here.
    void Tick();
    // Runs one frame of exactly `seconds` real time (for fixed-clock runs; the clock is advanced by
    // the caller).
    void TickFixed(float seconds);
    TimeState& Time() { return time_; }
    const TimeState& Time() const { return time_; }
    Clock& GetClock() { return *clock_; }
    std::mt19937_64& Rng() { return rng_; }

    // Work from other threads runs on the main thread at the start of the next frame.
    void Post(std::function<void()> work);

    // Application notices; components also get their OnApplicationPause/OnApplicationQuit hooks.
    void NotifyPause(bool paused);
    void NotifyQuit();
    void NotifyLowMemory();
    Event<bool> Paused;
    Event<> Quitting;
    Event<> LowMemory;

    // --- Modules ---
    template <typename T, typename... Args>
    T& AddModule(Args&&... args) {
        auto module = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *module;
        modules_.push_back(std::move(module));
        moduleIndex_[typeid(T)] = &ref;
        return ref;
    }
    template <typename T>
    T* Module() const {
        auto it = moduleIndex_.find(typeid(T));
        return it == moduleIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    RoutineScheduler& Routines() { return *routines_; }
    CallScheduler& Calls() { return *calls_; }
    TweenRunner& Tweens() { return *tweens_; }

    // Tears down everything, kept objects included (used on quit).
    void Clear();

private:
    friend class Object;
    friend class Component;

    template <typename T>
    static std::string Key(const std::string& name) {
        return std::string(typeid(T).name()) + "|" + name;
    }

    // Lifecycle plumbing used by Object and Component.
    void ObjectMade() { ++objectCount_; }
    void ObjectFreed() { --objectCount_, ++freedCount_; }
    bool Constructing() const { return constructing_ > 0; }
    void Wake(Object& object);
    void ComponentBecameLive(Component& c);
    // `objectHidden`: the object went out of view (routines stop), not just the component disabled.
    void ComponentLeftLive(Component& c, bool objectHidden);
    void QueueDestroy(Object& object);

    void RunFrame(float realDelta);
    void StartPending();
    void RunPhysics();
    // Calls one per-frame hook of every started live component that may have work in it.
    void RunHook(Component::FrameHook hook);
    void DropFromHooks(const Component& c);
    void ForEachModule(const std::function<void(WorldModule&)>& call);
    void FlushDestroyed();
    void SwapScene();
    void BuildScene(const SceneInfo& info);
    void UnloadScene();
    void FreeObject(Object& object);
    void TellDestroyed(Object& object);
    const SceneInfo* FindScene(std::string_view name) const;

    World* previous_ = nullptr;
    std::shared_ptr<Clock> clock_;
    std::mt19937_64 rng_;
    TimeState time_;
    double lastReal_ = -1;
    double physicsDebt_ = 0;

    std::vector<std::unique_ptr<Object>> roots_;
    std::size_t objectCount_ = 0;
    std::uint64_t freedCount_ = 0;
    int constructing_ = 0;
    std::uint64_t nextOrder_ = 1;
    std::vector<Component*> live_; // live and enabled, in the order they became so
    // Per frame hook, those of `live_` (in the same order) not yet seen to leave it to the default.
    std::array<std::vector<Component*>, 3> hookLists_;
    std::vector<Ref<Component>> toStart_;
    std::vector<Ref<Object>> toDestroy_;

    std::unordered_map<std::string, Builder> templates_;
    std::unordered_map<std::string, std::function<std::shared_ptr<void>()>> factories_;
    std::unordered_map<std::string, std::shared_ptr<void>> loaded_;

    std::vector<SceneInfo> scenes_;
    std::string activeScene_;
    const SceneInfo* pendingScene_ = nullptr;
    std::shared_ptr<SceneLoad> pendingLoad_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;

    std::vector<std::unique_ptr<WorldModule>> modules_;
    std::unordered_map<std::type_index, WorldModule*> moduleIndex_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<CallScheduler> calls_;
    std::unique_ptr<TweenRunner> tweens_;
};

} // namespace hr
