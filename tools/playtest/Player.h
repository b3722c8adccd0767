#pragma once

// The playtest's player. It may read the scene to decide where to go, but it acts only through
// touches fed to the same input and hit test a person uses. Every wait has a deadline; running past
// one fails the scenario with what it was waiting for.

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/math/Math.h"
#include "engine/render/Picture.h"

namespace hr::playtest {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlayerSetup {
    std::filesystem::path assets;
    std::filesystem::path data;
    std::filesystem::path shots; // empty: draw nothing
    nlohmann::json settings;
    std::uint64_t seed = 1;
    std::string firstScene;
    std::function<void(World&)> registerExtra;
    std::shared_ptr<FileSystem> files; // the game's file calls; empty: the desktop's
};

class Player {
public:
    explicit Player(PlayerSetup setup);
    ~Player();

    Game& game() { return *game_; }
    const PlayerSetup& setup() const { return setup_; }
    // Quits the game and starts it again on the same saves, as a person reopening it would.
    void Restart();
    // Quits the game and starts another from `setup` on a clock of its own from zero, as a new
    // process would: a second run of the same play.
    void StartOver(PlayerSetup setup);
    // Quits the game and starts a new one from another setup: another data folder, other file calls.
    void Restart(PlayerSetup setup);
    World& world() { return game_->world(); }
    std::uint64_t seed() const { return setup_.seed; }

    // Time.
    void Frame();
    void Wait(float seconds);
    void WaitUntil(const std::function<bool()>& condition, float deadlineSeconds, const std::string& what);
    // The same for what comes from outside the game's clock (a web answer over a real connection):
    // frames pass with a few real milliseconds between them, up to a real deadline. The stand-in
    // services need none of this: their threads answer on the game's clock, settled every frame.
    void WaitUntilReal(const std::function<bool()>& condition, float realSeconds, const std::string& what);
    // The length of a frame; a scenario may vary it (20 to 60 frames a second).
    void SetFrameRate(float framesPerSecond) { frameSeconds_ = 1.0f / framesPerSecond; }
    // Called after every frame, whatever the scenario is doing: a watch kept over a whole run.
    void SetEachFrame(std::function<void()> each) { eachFrame_ = std::move(each); }

    // Touches, in reference-screen pixels (1080 x 1920, origin bottom left).
    void Tap(Vec2 at);
    void Press(Vec2 at, int finger = 0);
    void MoveTo(Vec2 at, int finger = 0);
    void Release(int finger = 0);
    void Drag(Vec2 from, Vec2 to, float seconds, int finger = 0);
    // Holds a finger at `from` and pushes it `offset` away for `seconds` (an on-screen stick).
    void Hold(Vec2 from, Vec2 offset, float seconds, int finger = 0);
    // Walks `walker` to `destination` with a finger on an on-screen stick at `stick`: it asks the
    // level's walkable surface for the way, then keeps pushing the finger `pushPixels` towards the next
    // corner as the screen shows it, until the walker stands within `arriveMetres` of the destination.
    // The finger lifts at the end unless `keepHolding`. Fails past the deadline (game seconds).
    struct Steering {
        float pushPixels = 150;
        float arriveMetres = 0.6f;
        float deadlineSeconds = 30;
        bool keepHolding = false;
        int finger = 0;
        // Called after every frame of the walk, for checks along the way.
        std::function<void()> eachFrame;
    };
    void SteerAlong(const Transform& walker, Vec3 destination, Vec2 stick, const Steering& how);
    void SteerAlong(const Transform& walker, Vec3 destination, Vec2 stick) {
        SteerAlong(walker, destination, stick, {});
    }

    // Taps a widget of the interface by its object's name, once it is shown and nothing covers it.
    void TapWidget(std::string_view name, float deadlineSeconds = 5);
    // Whether a widget is shown and would take a tap at its centre.
    bool CanTap(std::string_view name) const;
    // The centres of every button shown now that would take a tap there.
    std::vector<Vec2> TappableButtons() const;

    // Reading the scene.
    Object* Find(std::string_view name) const;
    Object& Need(std::string_view name, float deadlineSeconds = 5);
    // Whether an object of that name is there and shown.
    bool Shown(std::string_view name) const {
        Object* o = Find(name);
        return o && o->ActiveInHierarchy();
    }

    // Pictures of key moments, drawn only with --shots.
    void Shot(const std::string& name);
    bool Drawing() const { return !setup_.shots.empty(); }
    // Saves a picture the scenario made itself (a sheet of portraits, say), only with --shots.
    void SavePicture(const std::string& name, const Picture& picture);
    void SetCapture(std::function<bool(const std::filesystem::path&)> capture) { capture_ = std::move(capture); }

    // Log lines at warning level or above fail the scenario unless expected.
    void ExpectLog(std::string fragment) { expectedLog_.push_back(std::move(fragment)); }

    // The names of the design events in the game's analytics journal so far, in order, and how often
    // one of them was sent.
    std::vector<std::string> DesignEvents() const;
    int CountDesignEvent(const std::string& name) const;
    void CheckLog();

private:
    void Start();

    PlayerSetup setup_;
    std::shared_ptr<ManualClock> clock_;
    std::unique_ptr<Game> game_;
    float frameSeconds_ = 1.0f / 30.0f;
    std::vector<std::string> expectedLog_;
    std::function<bool(const std::filesystem::path&)> capture_;
    std::function<void()> eachFrame_;
    Vec2 fingers_[10]{};
};

} // namespace hr::playtest
