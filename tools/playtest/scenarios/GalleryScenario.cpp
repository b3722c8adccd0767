// Every picture the art is judged by, in one run: the cast and its clips, the effects, the school
// from the player's camera and from above, and the interface kit.

#include "Player.h"
#include "Scenario.h"

namespace hr::playtest {

PLAYTEST(Gallery, "gallery", "The cast, its clips, the effects, the school and the interface kit, as pictures") {
    const PlayerSetup& base = player.setup();
    auto folder = [&](const char* part) { return base.shots.empty() ? std::string() : (base.shots / part).string(); };
    for (const char* part : {"cast-gallery", "effects-gallery", "school-views", "interface-kit"})
        PlayScenario(part, base, folder(part));
}

} // namespace hr::playtest
