// The settings popup remembers the player's choice across a restart, and the connectivity watch holds
// the school until the connection is back.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <httplib.h>

#include "Player.h"
#include "Scenario.h"
#include "SchoolSaves.h"
#include "core/PreferenceHandler.h"
#include "core/screens/SettingsPopup.h"
#include "engine/audio/AudioModule.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"

namespace hr::playtest {
namespace {

// Leaves the first scene as it is, so the game comes in through the splash. The answered consent
// form is what lets the splash move on by itself.
void ReturningTeacher(PlayerSetup& setup) {
    WriteSave(setup, {{"IsTutorialFinish", 1}, {"IsIntroFTUE", 1}, {"IsTeacherSelectionShown", 1}, {"Cash", 120}});
    AnswerConsent(setup);
}

// Both scenarios call this first, and the first one again after its restart. The extra second
// gives the opened school time to settle before it is measured or touched.
void InGameplay(Player& player) {
    player.WaitUntilReal([&] { return player.world().ActiveScene() == "Gameplay"; }, 60, "the gameplay scene");
    player.Wait(1.0f);
}

// Whether the settings' music or sound switch shows its "off" picture.
bool ShowsOff(Player& player, bool music) {
    auto popups = player.world().FindComponents<SettingsPopup>(true);
    // Throws instead of returning false, since false means "on" to the callers and a missing popup
    // would then pass for a switch that was never pressed.
    if (popups.empty()) throw Failure("the settings popup is missing");
    const Ref<Image>& off = music ? popups.front()->musicOff : popups.front()->soundOff;
    return off && off->Enabled();
}

float MusicGain(Player& player) {
    auto* audio = player.world().Module<AudioModule>();
    // Without an audio module the result is -1, below any real gain, so the opening `<= 0` check
    // fails on it just as it does on silence.
    return audio ? audio->Mixer().GainOf("Music") : -1;
}

} // namespace

PLAYTEST_PREPARED(Settings, "settings", "Switch the music off in the settings, restart the game, find it still off",
                  ReturningTeacher) {
    InGameplay(player);
    // Silence later on proves something only if the music was heard first.
    if (MusicGain(player) <= 0) throw Failure("the school's music was not playing to begin with");
    player.TapWidget("SettingsButton");
    player.Wait(0.5f);
    player.Shot("01-settings");
    if (ShowsOff(player, true)) throw Failure("the music switch showed off before it was pressed");
    player.TapWidget("MusicSwitch");
    player.Wait(0.3f);
    if (!ShowsOff(player, true)) throw Failure("the music switch did not turn off");
    // The picture, the stored level and the mixer's gain are checked separately, because a switch
    // could change its picture without storing the choice or quieting the sound.
    if (PreferenceHandler::MusicVolume() != 0) throw Failure("the music level was not stored as off");
    player.Wait(0.2f);
    // The small tolerance accepts a tiny remainder in the gain instead of asking for an exact
    // zero.
    if (MusicGain(player) > 0.001f) throw Failure("the music still played after it was switched off");
    player.Shot("02-music-off");
    player.TapWidget("SettingsClose");
    player.Wait(0.3f);

    player.Restart();
    InGameplay(player);
    // Read before the popup is opened again, so the silence has to come from the stored choice and
    // not from anything the popup does on opening.
    if (MusicGain(player) > 0.001f) throw Failure("the music came back after the restart");
    player.TapWidget("SettingsButton");
    player.Wait(0.5f);
    // Music and sound are stored apart: after the restart the sound switch must still show on
    // while the music switch shows off.
    if (ShowsOff(player, false)) throw Failure("the sound effects were switched off with the music");
    if (!ShowsOff(player, true)) throw Failure("the music switch forgot its setting over the restart");
    player.Shot("03-after-restart");
    player.TapWidget("SettingsClose");
}

namespace {

// A connection that the scenario can cut and restore: a loopback web server on a port of its own.
class Connection {
public:
    // A port that was free a moment ago, with nothing listening on it yet.
    Connection() {
        int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port in the zeroed address is 0, which asks the system to pick a free one;
        // getsockname then reads back which it chose. The checks run left to right, so a failed
        // socket is never bound.
        if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw Failure("no free loopback port");
        port_ = ntohs(address.sin_port);
        ::close(socket);
    }
    // Stopping the server makes its listen call return, so the join can finish. The join is needed
    // because destroying a thread that is still joinable ends the program.
    ~Connection() {
        if (server_) server_->stop();
        if (thread_.joinable()) thread_.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void Restore() {
        // A second call does nothing, as the server is already up.
        if (server_) return;
        server_ = std::make_unique<httplib::Server>();
        server_->Get("/",
                     [](const httplib::Request&, httplib::Response& reply) { reply.set_content("ok", "text/plain"); });
        // Bound here and not on the thread, so a failure reaches the scenario as a Failure. It can
        // happen because the constructor gave the port back after learning its number.
        if (!server_->bind_to_port("127.0.0.1", port_)) throw Failure("the loopback port was taken meanwhile");
        // Returns only once the server is running, so a retry tapped straight afterwards finds an
        // answer.
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
};

// Carries the connection from the preparation, which needs its address, to the scenario, which
// restores it.
std::shared_ptr<Connection> connection;

// The watch is on (as the remote configuration says) and asks our loopback address, with nothing
// answering there yet.
void Offline(PlayerSetup& setup) {
    ReturningTeacher(setup);
    connection = std::make_shared<Connection>();
    setup.settings["analytics"]["remoteConfig"]["IsInternetOn"] = "1";
    setup.settings["internet"]["probeUrl"] = connection->Address();
}

} // namespace

PLAYTEST_PREPARED(Offline, "offline", "Lose the connection in the school: the panel, a failed retry, then restored",
                  Offline) {
    InGameplay(player);
    // The remote configuration arrives during the splash; the first probe of this run finds no answer.
    player.WaitUntil([&] { return player.CanTap("TryAgain"); }, 12, "the no-internet panel");
    player.Wait(0.5f);
    player.Shot("01-no-internet");
    // Exactly one report: a panel that was shown twice would count 2 and fail here.
    if (player.CountDesignEvent("NoInternet:Show") != 1) throw Failure("the panel was not reported once");
    if (Time::Scale() != 0) throw Failure("the school kept running behind the no-internet panel");
    if (player.CanTap("SettingsButton")) throw Failure("the display's buttons took touches through the panel");

    player.TapWidget("TryAgain");
    // Waits in real time, since the game's time scale is 0 behind the panel and the answer comes
    // from a network request.
    player.WaitUntilReal([&] { return player.CountDesignEvent("NoInternet:NotRestored") == 1; }, 10,
                         "the failed retry's answer");
    player.Wait(0.5f);
    if (!player.CanTap("TryAgain")) throw Failure("a failed retry closed the panel");

    connection->Restore();
    player.TapWidget("TryAgain");
    player.WaitUntilReal([&] { return !player.CanTap("TryAgain"); }, 10, "the retry once the connection is back");
    if (Time::Scale() != 1) throw Failure("the school stayed paused after the connection came back");
    if (player.CountDesignEvent("NoInternet:Restored") != 1) throw Failure("the restored connection was not reported");
    player.Wait(0.5f);
    player.Shot("02-restored");
    if (!player.CanTap("SettingsButton")) throw Failure("the display did not come back after the retry");
    // Stops the server and joins its thread now, instead of leaving both to the end of the
    // program.
    connection.reset();
}

} // namespace hr::playtest
