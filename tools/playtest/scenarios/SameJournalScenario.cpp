// The same seed and the same touches give the same game. A stretch of play that meets every kind of
// chance and every outside service (a lesson with its seated class, left by the quit popup, the ad
// break that follows, three penalties flown by the physics, the pay and its ad) is played twice from
// the same save, each time on a fresh clock and a fresh data folder; the two journals must agree line
// for line. On odd seeds the primary ad network fills nothing, so the fallback
// network serves the breaks and the journal holds the failed loads too.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ClassroomVisit.h"
#include "OutdoorPlays.h"
#include "OutdoorWalk.h"
#include "Player.h"
#include "Scenario.h"
#include "core/GameManager.h"
#include "engine/scene/Transform.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"
#include "world/ActivitySelector.h"

namespace hr::playtest {
namespace {

const Vec2 Thumb{540, 330};

void Prepare(PlayerSetup& setup) {
    PrepareClassroomVisit(setup);
    if (setup.seed % 2 == 1) setup.settings["ads"]["primary"]["fills"] = false;
}

// The journal's lines. It keeps no time stamps, so the lines of two runs compare as they are.
std::vector<std::string> Journal(const std::filesystem::path& data) {
    std::vector<std::string> lines;
    std::ifstream in(data / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool InTheSchool(Player& player) {
    return player.Shown("Player") && !player.Find("HouseAd") && !player.Find("Completion") &&
           !player.Shown("BlackScreen") && !player.world().FindComponent<ActivitySelector>();
}

void Play(Player& player) {
    Object& teacher = EnterTheSchool(player);
    player.Wait(6.0f); // the school asks for a rewarded ad as it opens
    PickClassActivity(player, teacher.transform(), Activities::QuestionAnswer);
    player.WaitUntil([&] { return GameManager::instance && GameManager::instance->CurrentActivity(); }, 8,
                     "the lesson to start");
    player.Wait(4.0f);
    player.TapWidget("ClassQuitButton");
    player.TapWidget("ClassQuitYes");
    BackToTheSchool(player, [&] { return InTheSchool(player); });

    WalkToTheBackLawn(player, player.Need("Player").transform(), Thumb);
    player.SteerAlong(player.Need("Player").transform(), FloorPlan::Get().football.trigger.center, Thumb,
                      {.pushPixels = 170, .arriveMetres = 0.4f, .deadlineSeconds = 45, .keepHolding = true});
    player.MoveTo(Thumb);
    player.WaitUntil([&] { return Shootout(player) != nullptr; }, 4, "the shoot-out to start");
    player.Release();
    TakeThreePenalties(player);
    BackToTheSchool(player, [&] { return InTheSchool(player); });
}

} // namespace

PLAYTEST_PREPARED(SameJournal, "same-journal",
                  "A lesson, penalties and ad breaks played twice from the same save give the same journal", Prepare) {
    Play(player);
    const std::vector<std::string> first = Journal(player.setup().data);

    PlayerSetup again = player.setup();
    again.data = std::filesystem::temp_directory_path() / fmt::format("homeroom-same-journal-{}", ::getpid());
    std::filesystem::remove_all(again.data);
    std::filesystem::create_directories(again.data);
    struct Cleanup {
        std::filesystem::path folder;
        ~Cleanup() {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    } cleanup{again.data};
    Prepare(again);
    player.StartOver(again);
    Play(player);
    const std::vector<std::string> second = Journal(again.data);

    if (first.size() < 10) throw Failure(fmt::format("the journal holds only {} lines", first.size()));
    for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        const std::string a = i < first.size() ? first[i] : "(nothing)";
        const std::string b = i < second.size() ? second[i] : "(nothing)";
        if (a != b)
            throw Failure(fmt::format("the journals part at line {} of {} and {}: {} against {}", i + 1, first.size(),
                                      second.size(), a, b));
    }
}

} // namespace hr::playtest
