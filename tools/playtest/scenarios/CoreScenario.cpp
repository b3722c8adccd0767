// A world with nothing but the core runtime: a scene loads, frames pass, a reload builds it again.

#include "Player.h"
#include "Scenario.h"

namespace hr::playtest {
namespace {

void RegisterEmptyScene(PlayerSetup& setup) {
    setup.firstScene = "Empty";
    setup.registerExtra = [](World& world) {
        world.RegisterScene("Empty", 90, [](Object& root) { root.AddChild("Marker"); });
    };
}

} // namespace

PLAYTEST_PREPARED(Core, "core", "The bare runtime loads, runs and reloads a scene", RegisterEmptyScene) {
    Object& marker = player.Need("Marker");
    Ref<Object> first(marker);
    player.world().ReloadScene();
    player.WaitUntil([&] { return !first; }, 1, "the old scene to go");
    player.Need("Marker");
}

} // namespace hr::playtest
