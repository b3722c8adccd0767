#include "app/Game.h"

#include <spdlog/spdlog.h>

#include "engine/input/Input.h"

namespace hr {

Game::Game(GameSetup setup) : setup_(std::move(setup)) {
    if (!setup_.clock) setup_.clock = std::make_shared<SystemClock>();
    world_ = std::make_unique<World>(setup_.clock, setup_.seed);
    world_->AddModule<InputModule>();
    if (setup_.registerExtra) setup_.registerExtra(*world_);
}

Game::~Game() {
    if (!quitting_) Quit();
    world_.reset();
}

bool Game::Start() {
    bool ok = setup_.firstScene.empty() ? world_->LoadScene(0) : world_->LoadScene(setup_.firstScene);
    if (!ok) spdlog::error("The game has no scene to start.");
    return ok;
}

void Game::Frame() {
    world_->Tick();
}

void Game::Frame(float seconds) {
    world_->TickFixed(seconds);
}

void Game::Pause(bool paused) {
    world_->NotifyPause(paused);
}

void Game::Quit() {
    if (quitting_) return;
    quitting_ = true;
    world_->NotifyQuit();
}

} // namespace hr
