#pragma once

// The game as one object: the world with its modules, the settings, the data folder and the scenes.
// The desktop program and the playtest build it the same way; only the clock and the window differ.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/World.h"

namespace hr {

class FileSystem;

struct GameSetup {
    std::filesystem::path assets;
    std::filesystem::path data;
    nlohmann::json settings;
    std::uint64_t seed = 1;
    std::shared_ptr<Clock> clock;
    // The file calls behind the saves in the data folder and the content; empty: the desktop's own.
    std::shared_ptr<FileSystem> files;
    // Which scene to start; empty: build index 0.
    std::string firstScene;
    // Registers extra scenes and templates (a playtest's own test scenes).
    std::function<void(World&)> registerExtra;
};

class PreferenceStore;

class Game {
public:
    explicit Game(GameSetup setup);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    World& world() { return *world_; }
    PreferenceStore& preferences() { return *preferences_; }
    const GameSetup& setup() const { return setup_; }

    // Loads the first scene; false (logged) when there is none.
    bool Start();
    // Draws the frame just run into the bound framebuffer of this size.
    void Draw(int surfaceWidth, int surfaceHeight);
    // One frame from the real clock, or of a fixed length.
    void Frame();
    void Frame(float seconds);

    // Application notices from the platform.
    void Pause(bool paused);
    void Quit();

private:
    void AddServices();

    GameSetup setup_;
    std::unique_ptr<World> world_;
    std::unique_ptr<PreferenceStore> preferences_;
    bool quitting_ = false;
};

} // namespace hr
