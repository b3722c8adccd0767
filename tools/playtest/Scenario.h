#pragma once

// A playtest scenario: a script that plays the real game by touch. Scenarios register themselves:
//
//   PLAYTEST(Startup, "startup", "From the splash into the school") {
//       player.WaitUntil([&] { return player.Find("Gameplay"); }, 10, "the gameplay scene");
//   }

#include <functional>
#include <string>
#include <vector>

namespace hr::playtest {

class Player;
struct PlayerSetup;

struct Scenario {
    std::string name;
    std::string summary;
    std::function<void(Player&)> play;
    // Adjusts the setup before the game starts: a prepared save, a test scene to start in.
    std::function<void(PlayerSetup&)> prepare;
};

std::vector<Scenario>& Scenarios();

// Whether this build runs under the address sanitizer, many times slower: a long sweep plays a smaller
// sample there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool UnderSanitizers = true;
#else
inline constexpr bool UnderSanitizers = false;
#endif

// Plays another scenario to its end with a fresh game, saving its pictures in `shotsFolder` (empty:
// none). Throws Failure when it fails.
void PlayScenario(const std::string& name, const PlayerSetup& base, const std::string& shotsFolder);

struct Registrar {
    Registrar(std::string name, std::string summary, std::function<void(Player&)> play,
              std::function<void(PlayerSetup&)> prepare = {}) {
        Scenarios().push_back({std::move(name), std::move(summary), std::move(play), std::move(prepare)});
    }
};

} // namespace hr::playtest

#define PLAYTEST(id, name, summary)                                                                                    \
    static void Playtest##id(::hr::playtest::Player& player);                                                          \
    static const ::hr::playtest::Registrar registrar##id(name, summary, &Playtest##id);                                \
    static void Playtest##id(::hr::playtest::Player& player)

// The same, with a function that prepares the setup first.
#define PLAYTEST_PREPARED(id, name, summary, prepare)                                                                  \
    static void Playtest##id(::hr::playtest::Player& player);                                                          \
    static const ::hr::playtest::Registrar registrar##id(name, summary, &Playtest##id, prepare);                       \
    static void Playtest##id(::hr::playtest::Player& player)
