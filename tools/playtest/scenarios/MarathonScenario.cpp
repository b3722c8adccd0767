// A long school day: two hundred activities in a row by touch, from a save with every room open. The
// teacher goes round every lesson of the classes, every sport, the corridor scenes and the principal's
// corner, playing some to their pay and leaving others early, by the class's quit popup or the skip
// button. After each round she stands at the school's front and the game's holdings are counted:
// objects, event subscriptions, tweens, routines, delayed calls, physics bodies and colliders, cached
// resources, the drawing context's textures, buffers, vertex arrays, programs and framebuffers, the
// game's own heap and the process's memory. Once the first half is over, the counts (less what the
// run-wide caches keep, which may be met for the first time at any point) must come back to exactly
// those of an earlier round of the second half at the last round and the last activity, and the memory
// stay within a margin of the warm-up's highest (a small one for the game's own heap); the scenario
// names whatever grew.
//   PLAYTEST_MARATHON_ACTIVITIES sets how many activities (200 by default).

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "ClassroomVisit.h"
#include "LiveHeap.h"
#include "OutdoorPlays.h"
#include "Player.h"
#include "Scenario.h"
#include "SchoolRoutes.h"
#include "SchoolSaves.h"
#include "activities/outdoor/corridor/CorridorScene.h"
#include "activities/outdoor/corridor/NaughtyStudentInteractionController.h"
#include "activities/outdoor/corridor/SelectOptionBtn.h"
#include "activities/outdoor/principal/FindingActivityHandler.h"
#include "activities/outdoor/principal/PrincipleActivityHandler.h"
#include "core/GameManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/RunCaches.h"
#include "engine/scene/Events.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/CallScheduler.h"
#include "engine/timing/RoutineScheduler.h"
#include "engine/timing/TweenRunner.h"
#include "engine/ui/UiRect.h"
#include "platform/desktop/Window.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"
#include "world/ActivitySelector.h"

namespace hr::playtest {
namespace {

const Vec2 Thumb{540, 330};

void EveryRoomOpen(PlayerSetup& setup) {
    AnswerConsent(setup);
    nlohmann::json save = PastTutorialSave({{"Cash", 500}, {"IsTutorialShown", 1}, {"TutorialCount", 9}});
    for (const auto& entrance : FloorPlan::Get().entrances) save[std::string(entrance.className)] = 1;
    WriteSave(setup, save);
}

int ActivityCount() {
    const char* text = std::getenv("PLAYTEST_MARATHON_ACTIVITIES");
    const int count = text ? std::atoi(text) : 200;
    return count > 0 ? count : 200;
}

// --- What the game holds ---

struct Census {
    struct Count {
        std::string what;
        long value;
    };
    std::vector<Count> counts;
    std::string cached; // the run-wide caches' share, which may grow
    long residentKb = 0;
    long heapKb = 0;    // the whole process's, the drawing driver's included
    long ownHeapKb = 0; // the game's own
};

long ResidentKb() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

Census Take(Player& player) {
    World& world = player.world();
    Census c;
    auto count = [&](std::string what, std::size_t value) { c.counts.push_back({std::move(what), long(value)}); };
    count("objects", world.ObjectCount());
    count("event handlers", EventRegistry::LiveHandlers());
    count("tweens", std::size_t(world.Tweens().ActiveCount()));
    count("routines", world.Routines().Count());
    count("delayed calls", world.Calls().Count());
    count("cached resources", world.LoadedResourceCount());
    if (auto* physics = world.Module<PhysicsWorld>()) {
        count("physics bodies", physics->BodyCount());
        count("colliders", physics->ColliderCount());
    }
    const GpuContext::Resources& gpu = GpuContext::Held();
    // The run-wide caches (a flag per country, a model per child in the country and colour lessons, the
    // glyph pages) reach the GPU as each is first drawn, late in the run too: their share is counted
    // apart.
    auto* renderer = world.Module<Renderer>();
    const GpuContext::Resources kept = renderer ? RunCaches::OnGpu(renderer->Textures()) : GpuContext::Resources{};
    count("textures besides the caches'", std::size_t(gpu.textures - kept.textures));
    count("buffers besides the caches'", std::size_t(gpu.buffers - kept.buffers));
    count("vertex arrays besides the caches'", std::size_t(gpu.vertexArrays - kept.vertexArrays));
    count("programs", std::size_t(gpu.programs));
    count("framebuffers", std::size_t(gpu.framebuffers));
    count("renderbuffers", std::size_t(gpu.renderbuffers));
    c.cached = fmt::format("cached on the GPU: textures {}, buffers {}, vertex arrays {}", kept.textures, kept.buffers,
                           kept.vertexArrays);
    c.residentKb = ResidentKb();
    // Every live allocation, whether the allocator carved it from its arenas or mapped it alone: a large
    // block moves between the two as the allocator's threshold for mapping follows what was freed.
    const struct mallinfo2 heap = ::mallinfo2();
    c.heapKb = long((heap.uordblks + heap.hblkhd) / 1024);
    c.ownHeapKb = LiveHeapBytes() / 1024;
    return c;
}

std::string Describe(const Census& c) {
    std::string text;
    for (const auto& n : c.counts) text += fmt::format("{} {}, ", n.what, n.value);
    return text +
           fmt::format("{}, resident {} KB, heap {} KB, own heap {} KB", c.cached, c.residentKb, c.heapKb, c.ownHeapKb);
}

// What grew (or shrank) between two counts. The game's own heap may grow by a margin its allocator's
// bookkeeping can account for; the whole heap and the resident memory by more, since the drawing
// driver's caches on the heap (its compiled shader variants, its binned frames) swing by tens of
// megabytes from one count to the next with what was drawn last.
std::string Differences(const Census& before, const Census& after, bool memory = true) {
    constexpr long OwnHeapMarginKb = 16L * 1024;
    constexpr long HeapMarginKb = 48L * 1024;
    constexpr long ResidentMarginKb = 48L * 1024;
    std::string text;
    for (std::size_t i = 0; i < before.counts.size() && i < after.counts.size(); ++i)
        if (before.counts[i].value != after.counts[i].value)
            text += fmt::format("{} {} -> {}; ", before.counts[i].what, before.counts[i].value, after.counts[i].value);
    if (!memory) return text;
    if (after.ownHeapKb > before.ownHeapKb + OwnHeapMarginKb)
        text += fmt::format("own heap {} KB -> {} KB; ", before.ownHeapKb, after.ownHeapKb);
    if (after.heapKb > before.heapKb + HeapMarginKb)
        text += fmt::format("heap {} KB -> {} KB; ", before.heapKb, after.heapKb);
    if (after.residentKb > before.residentKb + ResidentMarginKb)
        text += fmt::format("resident {} KB -> {} KB; ", before.residentKb, after.residentKb);
    return text;
}

// Textures and buffers are made only when something is drawn, so the run draws a small frame as
// each activity gets going and as it ends.
void DrawNow(Player& player) {
    player.game().Draw(270, 480);
}

// --- Getting about ---

Transform& Teacher(Player& player) {
    return player.Need("Player").transform();
}

Object* Running() {
    return GameManager::instance ? GameManager::instance->CurrentActivity() : nullptr;
}

CorridorScene* SceneUnderWay(Player& player) {
    for (auto* scene : player.world().FindComponents<CorridorScene>())
        if (scene->Playing()) return scene;
    return nullptr;
}

// Something has taken the teacher out of the school: an activity, a corridor scene or a selector.
bool Caught(Player& player) {
    return Running() || SceneUnderWay(player) || player.world().FindComponent<ActivitySelector>();
}

// Back in the school with nothing open: the teacher shown and walking, no ad, panel or activity.
bool Free(Player& player) {
    return !Caught(player) && player.Shown("Player") && !player.Find("HouseAd") && !player.Find("Completion") &&
           !player.Shown("BlackScreen");
}

void BackToTheSchool(Player& player) {
    playtest::BackToTheSchool(player, [&] { return Free(player); });
}

void Leave(Player& player, int visit) {
    // Some leave by the class's quit popup, the others by the skip button.
    if (visit % 2 == 0 && player.CanTap("ClassQuitButton")) {
        player.TapWidget("ClassQuitButton");
        player.TapWidget("ClassQuitYes");
    } else {
        player.TapWidget("ActivitySkipButton", 8);
    }
}

// --- The visits ---

// A corridor scene, played with the boxing glove.
void DealWithTheScene(Player& player, CorridorScene& scene) {
    auto* options = scene.naughtyStudentInteractionController.Get();
    SelectOptionBtn* glove = options ? Option(*options, "OptionPunch") : nullptr;
    if (!glove) throw Failure("a corridor scene has no glove");
    player.WaitUntil([&] { return CanTapHere(player, *glove); }, 6, "the corridor scene's responses");
    player.Wait(0.3f);
    DrawNow(player);
    player.Tap(glove->object().Get<UiRect>()->ScreenCenter());
    player.WaitUntil([&] { return options->Responded(); }, 3, "the glove to swing");
    CollectOutdoorPay(player, {});
}

// Ends a visit that began without being asked for: the scene or the selector met on the way.
void EndWhateverCaught(Player& player, int visit) {
    if (CorridorScene* scene = SceneUnderWay(player))
        DealWithTheScene(player, *scene);
    else if (player.world().FindComponent<ActivitySelector>()) {
        player.TapWidget("SkipActivity");
    } else if (Running())
        Leave(player, visit);
    BackToTheSchool(player);
}

// Walks to `to` along the corridor's middle; true when something took the teacher in on the way.
bool WalkTo(Player& player, Vec3 to) {
    return WalkRoute(player, Teacher(player), to, Thumb, [&] { return Caught(player); });
}

// A lesson in one of the classes, left after a while. A class whose draw left the lesson out (the
// science class keeps one rewarded activity and offers two of the other three) gives another.
void Lesson(Player& player, ClassName room, Activities activity, int visit) {
    const Vec3 door = FloorPlan::Get().entrances[std::size_t(room)].trigger.center;
    if (WalkTo(player, routes::CorridorAt(door))) return EndWhateverCaught(player, visit);
    const Activities picked = PickClassActivityOrAnother(player, Teacher(player), activity, room);
    if (picked != activity) fmt::print("{} not offered, playing {}\n", NameOf(activity), NameOf(picked));
    player.WaitUntil([&] { return Running() != nullptr; }, 8, "the lesson to start");
    player.Wait(1.5f);
    DrawNow(player);
    player.Wait(1.5f + float(visit % 3));
    Leave(player, visit);
    BackToTheSchool(player);
}

// Walks to an interaction point and dwells there until its activity runs.
bool DwellAt(Player& player, const InteractionPointPlan& point, int visit) {
    if (WalkTo(player, point.trigger.center) && !Running()) {
        EndWhateverCaught(player, visit);
        return false;
    }
    player.WaitUntil([&] { return Running() != nullptr; }, 4, fmt::format("the {} to start", point.name));
    DrawNow(player);
    return true;
}

void Gym(Player& player, int visit) {
    if (!DwellAt(player, FloorPlan::Get().gym, visit)) return;
    if (visit % 3 == 2) {
        player.Wait(2.0f);
        Leave(player, visit);
    } else {
        WinTheBout(player);
    }
    BackToTheSchool(player);
}

void Football(Player& player, int visit) {
    if (!DwellAt(player, FloorPlan::Get().football, visit)) return;
    if (visit % 3 == 2) {
        player.Wait(2.0f);
        Leave(player, visit);
    } else {
        TakeThreePenalties(player);
    }
    BackToTheSchool(player);
}

void Basketball(Player& player, int visit) {
    if (!DwellAt(player, FloorPlan::Get().basketball, visit)) return;
    if (visit % 3 == 2) {
        player.Wait(2.0f);
        Leave(player, visit);
    } else {
        SinkThreeBaskets(player);
    }
    BackToTheSchool(player);
}

void Cycling(Player& player, int visit) {
    if (!DwellAt(player, FloorPlan::Get().cycling, visit)) return;
    player.Wait(3.0f);
    Leave(player, visit);
    BackToTheSchool(player);
}

void Principal(Player& player, int visit) {
    const FloorPlan& plan = FloorPlan::Get();
    // His two scenes take turns at his corner: the one whose point is out is next.
    auto* turns = player.world().FindComponent<PrincipleActivityHandler>(true);
    if (!turns || !turns->TeacherLateInteraction) throw Failure("the principal's corner is not staged");
    const bool late = turns->TeacherLateInteraction->ActiveSelf();
    if (!DwellAt(player, late ? plan.principalLate : plan.principalFind, visit)) return;
    // His words come first; the answers take a tap once he has said them.
    player.Wait(1.6f);
    if (Running()->name == NameOf(Activities::TeacherComingLate)) {
        player.TapWidget("LateSlapAnswer", 6);
    } else if (visit % 2 == 0) {
        player.TapWidget("ErrandOk", 6);
        auto* errand = player.world().FindComponent<FindingActivityHandler>();
        if (!errand || !errand->ChosenPlace()) throw Failure("the errand chose no hiding place");
        // Touching the object ends the errand and puts its hiding place away.
        Ref<Object> place = errand->ChosenPlace();
        WalkRoute(player, Teacher(player), place->transform().Position(), Thumb,
                  [&] { return !place || !place->ActiveSelf(); });
    } else {
        player.Wait(1.5f);
        player.TapWidget("ActivitySkipButton", 6);
    }
    BackToTheSchool(player);
}

void Corridor(Player& player, Activities kind, int visit) {
    CorridorScene* nearest = nullptr;
    player.WaitUntil(
        [&] {
            for (auto* scene : player.world().FindComponents<CorridorScene>())
                if (scene->Kind() == kind && scene->interactionTrigger &&
                    scene->interactionTrigger->ActiveInHierarchy())
                    nearest = scene;
            return nearest != nullptr;
        },
        10, "a corridor scene to wait for the teacher");
    const Vec3 ring = nearest->interactionTrigger->transform().Position();
    WalkTo(player, ring);
    player.WaitUntil([&] { return Caught(player); }, 4, "the corridor scene to begin");
    EndWhateverCaught(player, visit);
}

// Where the teacher stands for a count: the same place each time, so that whatever hangs on where she
// stands (a spot closed under her, its check for her to step off) is the same at every count.
void StandAtTheFront(Player& player) {
    const Vec3 rest{0, 0, 1.5f};
    for (int tries = 0; tries < 3; ++tries) {
        if (!WalkTo(player, rest)) break;
        EndWhateverCaught(player, tries);
    }
    player.Wait(3.0f);
}

Census CountAtTheFront(Player& player) {
    StandAtTheFront(player);
    if (auto* renderer = player.world().Module<Renderer>()) renderer->DrawEverything(270, 480);
    return Take(player);
}

struct Stop {
    const char* name;
    std::function<void(Player&, int visit)> visit;
};

std::vector<Stop> TheRound() {
    auto lesson = [](ClassName room, Activities activity) {
        return [room, activity](Player& p, int visit) { Lesson(p, room, activity, visit); };
    };
    auto corridor = [](Activities kind) { return [kind](Player& p, int visit) { Corridor(p, kind, visit); }; };
    return {
        {"question lesson", lesson(ClassName::Science, Activities::QuestionAnswer)},
        {"gym", Gym},
        {"paper checking", lesson(ClassName::Math, Activities::PaperCheckingActivity)},
        {"bully", corridor(Activities::BullyActivity)},
        {"cheating", lesson(ClassName::History, Activities::CheaterActivity)},
        {"football", Football},
        {"colour mixing", lesson(ClassName::Art, Activities::ColorMixingActivity)},
        {"principal", Principal},
        {"country names", lesson(ClassName::GK, Activities::CountryNameActivity)},
        {"basketball", Basketball},
        {"graffiti", corridor(Activities::GraffitiActiviy)},
        {"bicycle", Cycling},
    };
}

} // namespace

PLAYTEST_PREPARED(Marathon, "marathon",
                  "Two hundred activities in a row; the game's objects, handlers, tweens, bodies, GL resources and "
                  "memory come back to where they were",
                  EveryRoomOpen) {
    // Textures and buffers are made only when something is drawn: without pictures a hidden window
    // gives the run a drawing context, and a frame is drawn now and then.
    std::unique_ptr<Window> window;
    if (!GpuContext::Available()) {
        WindowOptions options;
        options.size = {270, 480};
        options.hidden = true;
        std::string problem;
        window = Window::Open(options, &problem);
        if (!window) throw Failure("no drawing context for the marathon: " + problem);
    }

    EnterTheSchool(player);
    player.Wait(6.0f); // the school asks for a rewarded ad as it opens
    const std::vector<Stop> round = TheRound();
    const int total = ActivityCount();
    // Counted at the end of every round, where the last stop is the same.
    struct Checkpoint {
        int done = 0;
        Census census;
    };
    std::vector<Checkpoint> checkpoints;
    std::vector<Census> sameStopEarlier;
    for (int visit = 0; visit < total; ++visit) {
        const Stop& stop = round[std::size_t(visit) % round.size()];
        spdlog::info("Marathon: activity {} of {}, {}", visit + 1, total, stop.name);
        try {
            stop.visit(player, visit);
        } catch (const Failure& failure) {
            player.Shot("failed-at-" + std::to_string(visit + 1));
            throw Failure(fmt::format("activity {} ({}): {}", visit + 1, stop.name, failure.what()));
        }
        DrawNow(player);
        const int done = visit + 1;
        // The very end falls inside a round; its last stop is also counted in the rounds of the second
        // half before it, where the teacher stands at the same place with the same scenery about her.
        if (done < total && done >= total / 2 && (total - done) % int(round.size()) == 0)
            sameStopEarlier.push_back(CountAtTheFront(player));
        if (done % int(round.size()) != 0) continue;
        checkpoints.push_back({done, CountAtTheFront(player)});
        std::printf("after %d activities: %s\n", done, Describe(checkpoints.back().census).c_str());
        std::fflush(stdout);
    }
    const Census last = CountAtTheFront(player);
    std::printf("after %d activities: %s\n", total, Describe(last).c_str());

    // The first half is the warm-up: the caches that fill as things are first met (each child's model,
    // each country's flag, each corner of the school first seen) fill there, some only after several
    // rounds, as chance brings them up.
    auto warm =
        std::find_if(checkpoints.begin(), checkpoints.end(), [&](const Checkpoint& c) { return c.done >= total / 2; });
    if (warm == checkpoints.end() || warm + 1 == checkpoints.end()) return;
    const Checkpoint& lastRound = checkpoints.back();
    // What is live at a round's end still swings between a few states from round to round (which of
    // the principal's scenes and which corridor scene wait next, say), so the last round's counts
    // must be those of some round of the second half before it: a leak climbs past every one.
    auto same = std::find_if(warm, checkpoints.end() - 1, [&](const Checkpoint& c) {
        return Differences(c.census, lastRound.census, false).empty();
    });
    if (same == checkpoints.end() - 1)
        throw Failure(fmt::format("from {} to {} activities: {}", warm->done, lastRound.done,
                                  Differences(warm->census, lastRound.census, false)));
    // The process's memory swings by tens of megabytes from one round to the next, as the allocator
    // and the drawing driver keep pages and give them back, and the game's own heap by a little: each
    // is held to the highest of the rounds up to the warm one, where a leak would still climb past it
    // round after round.
    Census held = warm->census;
    for (auto c = checkpoints.begin(); c != warm; ++c) {
        held.heapKb = std::max(held.heapKb, c->census.heapKb);
        held.ownHeapKb = std::max(held.ownHeapKb, c->census.ownHeapKb);
        held.residentKb = std::max(held.residentKb, c->census.residentKb);
    }
    held.counts = lastRound.census.counts;
    const std::string grew = Differences(held, lastRound.census);
    if (!grew.empty()) throw Failure(fmt::format("from {} to {} activities: {}", warm->done, lastRound.done, grew));
    // The counts also at the very end, against the same stop in the rounds before it.
    if (sameStopEarlier.empty() || total % int(round.size()) == 0) return;
    if (std::none_of(sameStopEarlier.begin(), sameStopEarlier.end(),
                     [&](const Census& c) { return Differences(c, last, false).empty(); }))
        throw Failure(fmt::format("at the end, after {} activities: {}", total,
                                  Differences(sameStopEarlier.back(), last, false)));
}

} // namespace hr::playtest
