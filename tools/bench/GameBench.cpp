// The game's frame budget, measured on this machine at the phone size (540 x 960): an empty frame, the
// busiest corridor view and every activity the game can stage, each drawn and simulated alone; the
// stall of starting an activity and of opening each panel the player can open, the first picture
// after launch, heap allocations in a walking frame and the peak memory. It reports and never judges:
// the budget's figures are read from its output.
//
//     SDL_VIDEODRIVER=offscreen build/release/homeroom-bench [--json] [--frames N] [--only VIEW...]
//
// `--only corridor`, `--only <activity>...`, `--only panels` or `--only <panel>...` measures those
// alone; each measured frame of a view runs in Bench::Drawn, its simulation in Bench::Simulate and each
// start's first frame in Bench::Spawn, so a profiler can be told to count that function only.

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "app/Game.h"
#include "app/Paths.h"
#include "app/Settings.h"
#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/PreferenceHandler.h"
#include "core/screens/CompletionPanelController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Clock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiRect.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/Window.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"
#include "world/EnterClass.h"
#include "world/IneractionActivity.h"
#include "world/SchoolKids.h"

#include "CountingAllocator.h"

namespace hr {
namespace {

constexpr int Width = 540, Height = 960;
constexpr float Step = 1.0f / 60.0f;
constexpr int SimulatedFrames = 20 * 60;
// The frames of a start that count towards its stall: its first second.
constexpr int StartFrames = 60;

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(std::lround(p * static_cast<double>(values.size() - 1)));
    return values[std::min(index, values.size() - 1)];
}

struct Figures {
    std::string view;
    double medianMs = 0, p99Ms = 0, simulationSpeed = 0;
    int draws = 0;
    std::size_t triangles = 0;
    double stallMs = -1; // starting it, where it is an activity
};

// Opening one panel: the longest drawn frame of its first second.
struct PanelStall {
    std::string name;
    double stallMs = 0;
};

// The panels the player can open, by the names the bench reports them under.
constexpr std::array<std::string_view, 9> PanelNames = {
    "settings", "consent", "leaveSchool", "shop", "freeCashAd", "unlock", "selector", "classQuit", "completion"};

class Bench {
public:
    Bench(std::filesystem::path assets, nlohmann::json settings, std::filesystem::path data)
        : assets_(std::move(assets)), settings_(std::move(settings)), data_(std::move(data)) {}

    // A returning teacher in the open school: every room unlocked, the tutorial done.
    void Launch() {
        nlohmann::json save = {{"IsTutorialFinish", 1},
                               {"IsIntroFTUE", 1},
                               {"IsLockTutorialComplete", 1},
                               {"IsTeacherSelectionShown", 1},
                               {"Cash", 5000}};
        for (ClassName c : AllClasses) save[std::string(NameOf(c))] = 1;
        std::ofstream(data_ / PreferenceStore::FileName) << save.dump(2);
        std::ofstream(data_ / "consent.json") << R"({"personalisedAds": true})";
        GameSetup setup;
        setup.assets = assets_;
        setup.data = data_;
        setup.settings = settings_;
        setup.clock = clock_;
        const auto start = Clock::now();
        game_ = std::make_unique<Game>(std::move(setup));
        game_->Start();
        Tick();
        Draw();
        firstPictureMs_ = Ms(Clock::now() - start);
        // Drawn as the player sees it: whatever the game readies behind the loading bar reaches the GPU
        // there, not in the first frame measured.
        for (int i = 0; i < 60 * 8 && world().ActiveScene() != "Gameplay"; ++i) Frame();
        for (int i = 0; i < 60; ++i) Frame();
    }

    double FirstPictureMs() const { return firstPictureMs_; }

    Figures Measure(const std::string& view, int frames) {
        Figures f;
        f.view = view;
        for (int i = 0; i < 10; ++i) Tick(), Draw();
        std::vector<double> drawn;
        for (int i = 0; i < frames; ++i) {
            const auto t = Clock::now();
            Drawn();
            drawn.push_back(Ms(Clock::now() - t));
        }
        f.medianMs = Percentile(drawn, 0.5);
        f.p99Ms = Percentile(drawn, 0.99);
        if (auto* renderer = world().Module<Renderer>()) {
            f.draws = renderer->LastFrame().drawCalls;
            f.triangles = renderer->LastFrame().triangles;
        }
        // Twenty seconds of the game at least: a stretch this long is not swayed by the odd frame
        // the machine takes from us, as a few hundred frames of a tenth of a millisecond would be.
        const int simulated = std::max(frames * 4, SimulatedFrames);
        const auto t = Clock::now();
        Simulate(simulated);
        const double seconds = Ms(Clock::now() - t) / 1000.0;
        f.simulationSpeed = seconds > 0 ? simulated * Step / seconds : 0;
        return f;
    }

    // One measured frame of the game, drawn.
    [[gnu::noinline]] void Drawn() {
        Tick();
        Draw();
    }

    // Frames of the game without drawing them.
    [[gnu::noinline]] void Simulate(int frames) {
        for (int i = 0; i < frames; ++i) Tick();
    }

    // The cheapest frame there is: a world of its own holding nothing but a camera and the sky.
    static Figures Empty(int frames) {
        World sky(std::make_shared<ManualClock>(), 1);
        auto& renderer = sky.AddModule<Renderer>(sky);
        Object& eye = sky.CreateObject("Camera");
        eye.Add<Camera>();
        eye.transform().localPosition = {0, 2, 0};
        eye.transform().LookAt({0, 3, 10});
        sky.TickFixed(Step);
        std::vector<double> drawn;
        for (int i = 0; i < frames + 10; ++i) {
            const auto t = Clock::now();
            sky.TickFixed(Step);
            renderer.Draw(Width, Height);
            GpuContext::Finish();
            if (i >= 10) drawn.push_back(Ms(Clock::now() - t));
        }
        Figures f;
        f.view = "empty";
        f.medianMs = Percentile(drawn, 0.5);
        f.p99Ms = Percentile(drawn, 0.99);
        f.draws = renderer.LastFrame().drawCalls;
        f.triangles = renderer.LastFrame().triangles;
        sky.Clear();
        return f;
    }

    // The corridor from each of a few places along it; the one with the most triangles is kept.
    Figures BusiestCorridor(int frames) {
        Figures busiest;
        Object* teacher = world().FindObject("Player");
        if (!teacher) return busiest;
        for (float z : {2.0f, 10.0f, 18.0f, 26.0f}) {
            teacher->transform().SetPosition({-0.3f, 0, z});
            for (int i = 0; i < 30; ++i) Tick();
            Figures f = Measure("corridor", frames / 2);
            if (f.triangles >= busiest.triangles) busiest = f;
        }
        busiest.view = "corridor";
        return busiest;
    }

    // Heap allocations over a second of the teacher walking up the corridor, drawing aside: how many a
    // steady frame makes (the median frame's), and all the second's, which also holds whatever the
    // game did once in it (an ad loading, a reminder).
    struct Allocations {
        long steadyFrame = -1;
        long second = -1;
    };
    Allocations WalkingAllocations() {
        Object* teacher = world().FindObject("Player");
        if (!teacher) return {};
        teacher->transform().SetPosition({-0.3f, 0, 4});
        for (int i = 0; i < 30; ++i) Tick();
        std::array<long, 60> frames{};
        for (int i = 0; i < 60; ++i) {
            const long before = HeapAllocations();
            teacher->transform().SetPosition({-0.3f, 0, 4 + i * 0.05f});
            Tick();
            frames[i] = HeapAllocations() - before;
        }
        Allocations counted;
        counted.second = std::accumulate(frames.begin(), frames.end(), 0L);
        std::nth_element(frames.begin(), frames.begin() + 30, frames.end());
        counted.steadyFrame = frames[30];
        return counted;
    }

    // Spawns the activity where the school stages it, measures it, and leaves it.
    std::optional<Figures> Activity(Activities activity, int frames) {
        auto* flow = GameManager::instance.Get();
        Transform* holder = HolderFor(activity);
        if (!flow || !world().HasTemplate(std::string(NameOf(activity)))) return std::nullopt;
        // A lesson reads the class the teacher walked into, as its entrance writes it.
        if (auto visited = GameData::NameClass(world())) visited->SetValue("Science");
        const double stall = Start(activity, holder);
        for (int i = 0; i < 60; ++i) Tick();
        Figures f = Measure(std::string(NameOf(activity)), frames);
        f.stallMs = stall;
        GameEvent::OnClassExit();
        // The walk back to the school, drawn.
        for (int i = 0; i < 120; ++i) Frame();
        return f;
    }

    // Spawns the activity and draws its first second: the longest of those frames is the stall the
    // player sees, wherever in them the start's work falls.
    double Start(Activities activity, Transform* holder) {
        double longest = 0;
        for (int i = 0; i < StartFrames; ++i) {
            const auto t = Clock::now();
            if (i == 0)
                Spawn(activity, holder);
            else
                Frame();
            longest = std::max(longest, Ms(Clock::now() - t));
        }
        return longest;
    }

    // The start's first frame.
    [[gnu::noinline]] void Spawn(Activities activity, Transform* holder) {
        GameEvent::InvokeSpawnActivity(activity, holder);
        Frame();
    }

    // Opens each panel the player can open, as the player does (a tap on the button that opens it, or
    // a walk into the doorway), times the first second it shows, and closes it again by touch. One
    // that cannot be opened from where the game stands is left out, and named on the error stream.
    std::vector<PanelStall> Panels(const std::function<bool(std::string_view)>& wanted) {
        std::vector<PanelStall> stalls;
        for (std::string_view name : PanelNames) {
            if (!wanted(name)) continue;
            const std::optional<double> stall = OpenPanel(name);
            if (stall)
                stalls.push_back({std::string(name), *stall});
            else
                std::fprintf(stderr, "homeroom-bench: the %.*s panel could not be opened\n",
                             static_cast<int>(name.size()), name.data());
            // Back in the school, still.
            Frames(60);
        }
        return stalls;
    }

    std::optional<double> OpenPanel(std::string_view name) {
        if (name == "settings") return TapAndClose("SettingsButton", "SettingsClose");
        if (name == "leaveSchool") return TapAndClose("ExitSchoolButton", "SchoolQuitNo");
        if (name == "shop") return TapAndClose(ShopButton, "ShopClose");
        // The privacy choice, asked again from the settings.
        if (name == "consent")
            return TapInside("SettingsButton", "ConsentButton", "Consent Allow", 5, 30, "SettingsClose");
        // The shop's offer of free cash for a video: the rewarded ad counts down before it can be closed,
        // and pays a moment after.
        if (name == "freeCashAd") return TapInside(ShopButton, "FreeCashButton", "HouseAd Close", 8, 180, "ShopClose");
        if (name == "unlock") return WalkIntoClass(ClassName::Art, true);
        if (name == "selector") return WalkIntoClass(ClassName::Science, false);
        if (name == "classQuit" || name == "completion") return InActivity(name == "completion");
        return std::nullopt;
    }

private:
    // The cash counter's plus, which opens the shop.
    static constexpr std::string_view ShopButton = "glyph_plus Button";

    std::optional<double> TapAndClose(std::string_view opener, std::string_view closer) {
        auto stall = TimedTap(opener);
        if (!stall) return std::nullopt;
        if (WaitToTap(closer, 3)) Tap(closer);
        return stall;
    }

    // Opens `host`, times the tap on `button` inside it, dismisses what that opens with `dismiss` once it
    // can be tapped (within `dismissSeconds`), lets `settleFrames` pass and closes the host.
    std::optional<double> TapInside(std::string_view host, std::string_view button, std::string_view dismiss,
                                    float dismissSeconds, int settleFrames, std::string_view close) {
        if (!Tap(host)) return std::nullopt;
        Frames(30);
        auto stall = TimedTap(button);
        if (stall && WaitToTap(dismiss, dismissSeconds)) Tap(dismiss);
        Frames(settleFrames);
        Tap(close);
        return stall;
    }

    // The teacher steps into a class's doorway: an open class offers its lessons, a locked one (the
    // room is locked for the visit and opened again after) its unlock panel, closed again by touch.
    std::optional<double> WalkIntoClass(ClassName room, bool locked) {
        Object* teacher = world().FindObject("Player");
        if (!teacher) return std::nullopt;
        const std::string roomName(NameOf(room));
        const ClassStatus was = PreferenceHandler::GetClassLockStatus(roomName);
        if (locked) PreferenceHandler::SetClassLockStatus(roomName, ClassStatus::Closed);
        const Vec3 standing = teacher->transform().Position();
        const Vec3 door = FloorPlan::Get().entrances[static_cast<std::size_t>(room)].trigger.center;
        const double stall = TimedFrames({[&] { teacher->transform().SetPosition(door); }});
        const std::string_view closer = locked ? "CloseUnlock" : "SkipActivity";
        const bool opened = WaitToTap(closer, 3);
        if (opened) Tap(closer);
        Frames(60);
        PreferenceHandler::SetClassLockStatus(roomName, was);
        teacher->transform().SetPosition(standing);
        Frames(30);
        if (!opened) return std::nullopt;
        return stall;
    }

    // A lesson is started, then paused by its quit button and carried on, or brought to its end as
    // its last marking does, showing the completion panel, whose pay is collected.
    std::optional<double> InActivity(bool completion) {
        auto* flow = GameManager::instance.Get();
        Transform* holder = HolderFor(Activities::QuestionAnswer);
        if (!flow || !holder) return std::nullopt;
        if (auto visited = GameData::NameClass(world())) visited->SetValue("Science");
        GameEvent::InvokeSpawnActivity(Activities::QuestionAnswer, holder);
        Frames(120);
        std::optional<double> stall;
        if (!completion) {
            stall = TapAndClose("ClassQuitButton", "ClassQuitNo");
            Frames(30);
            GameEvent::OnClassExit();
        } else {
            // The class's results, one a student as the markings record them.
            StudentResults results;
            for (auto* kid : world().FindComponents<KidsSprite>())
                if (kid->kidImage && results.size() < 3) results.push_back({kid->kidImage, results.size() != 1});
            // The panel opens a moment after it is asked for: that wait is part of its first second.
            const int delayFrames = static_cast<int>(std::ceil(GameManager::CompletionDelaySeconds / Step));
            stall = TimedFrames({[&] {
                                    GameEvent::InvokeCompletionPopup(true);
                                    GameEvent::InvokeActivityComplete(results);
                                }},
                                StartFrames + delayFrames);
            CollectPay();
        }
        Frames(120);
        return stall;
    }

    // Closes the interstitial the completion brings, if one came, and takes the single pay.
    void CollectPay() {
        if (WaitToTap("HouseAd Close", 8)) Tap("HouseAd Close");
        auto* panel = world().FindComponent<CompletionPanelController>();
        Object* collect = panel && panel->singleRewardButton ? panel->singleRewardButton.Get() : nullptr;
        for (int i = 0; i < 60 * 5 && collect && !TappableAt(*collect); ++i) Frame();
        if (collect && TappableAt(*collect)) Tap(*TappableAt(*collect));
        // The coins fly; the class is left after them.
        for (int i = 0; i < 60 * 5 && world().FindComponent<CompletionPanelController>(); ++i) Frame();
        if (world().FindComponent<CompletionPanelController>()) GameEvent::OnClassExit();
    }

    // Where the finger lands on that widget now, when nothing lies over it.
    std::optional<Vec2> TappableAt(Object& widget) {
        auto* ui = world().Module<UiModule>();
        UiRect* rect = widget.Get<UiRect>();
        if (!ui || !rect || !widget.ActiveInHierarchy()) return std::nullopt;
        ui->Refresh();
        const Vec2 centre = rect->ScreenCenter();
        Graphic* hit = ui->Raycast(centre);
        for (Object* at = hit ? &hit->object() : nullptr; at; at = at->Parent())
            if (at == &widget) return centre;
        return std::nullopt;
    }
    std::optional<Vec2> TappableAt(std::string_view name) {
        Object* widget = world().FindObject(name);
        return widget ? TappableAt(*widget) : std::nullopt;
    }

    bool WaitToTap(std::string_view name, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Step) && !TappableAt(name); ++i) Frame();
        return TappableAt(name).has_value();
    }

    // A finger down in one frame and up in the next.
    void Tap(Vec2 at) {
        world().Module<InputModule>()->PointerDown(0, at);
        Frame();
        world().Module<InputModule>()->PointerUp(0, at);
        Frame();
    }
    bool Tap(std::string_view name) {
        const std::optional<Vec2> at = TappableAt(name);
        if (at) Tap(*at);
        return at.has_value();
    }

    // The tap that opens a panel and its first second, timed: none when the widget cannot be tapped.
    std::optional<double> TimedTap(std::string_view name) {
        const std::optional<Vec2> at = TappableAt(name);
        if (!at) return std::nullopt;
        auto* input = world().Module<InputModule>();
        return TimedFrames({[&] { input->PointerDown(0, *at); }, [&] { input->PointerUp(0, *at); }});
    }

    // The longest drawn frame of `frames`, each of the first few led by its step.
    double TimedFrames(const std::vector<std::function<void()>>& steps, int frames = StartFrames) {
        double longest = 0;
        for (int i = 0; i < frames; ++i) {
            const auto t = Clock::now();
            if (i < static_cast<int>(steps.size())) steps[static_cast<std::size_t>(i)]();
            Frame();
            longest = std::max(longest, Ms(Clock::now() - t));
        }
        return longest;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    World& world() { return game_->world(); }
    void Tick() {
        clock_->Advance(Step);
        game_->Frame(Step);
    }
    void Draw() {
        game_->Draw(Width, Height);
        GpuContext::Finish();
    }
    void Frame() {
        Tick();
        Draw();
    }

    // A classroom activity sits in the science room, an outdoor one at its own point.
    Transform* HolderFor(Activities activity) {
        for (auto* point : world().FindComponents<IneractionActivity>(true))
            if (point->ActivityName == activity) return &point->transform();
        for (auto* entrance : world().FindComponents<EnterClass>(true))
            if (entrance->Name == ClassName::Science && entrance->ActivityHolder) return entrance->ActivityHolder.Get();
        return nullptr;
    }

    std::filesystem::path assets_;
    nlohmann::json settings_;
    std::filesystem::path data_;
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    std::unique_ptr<Game> game_;
    double firstPictureMs_ = 0;
};

nlohmann::json ToJson(const Figures& f, double emptyMs) {
    nlohmann::json j = {{"view", f.view},
                        {"medianMs", f.medianMs},
                        {"p99Ms", f.p99Ms},
                        {"timesEmpty", emptyMs > 0 ? f.medianMs / emptyMs : 0},
                        {"simulationTimesRealTime", f.simulationSpeed},
                        {"drawCalls", f.draws},
                        {"triangles", f.triangles}};
    if (f.stallMs >= 0) j["startStallMs"] = f.stallMs;
    return j;
}

} // namespace
} // namespace hr

int main(int argc, char** argv) {
    using namespace hr;
    ::setenv("ALSOFT_DRIVERS", "null", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    CLI::App app{"Measures the game's frame budget on this machine.", "homeroom-bench"};
    bool json = false;
    int frames = 120;
    app.add_flag("--json", json, "Print the figures as JSON");
    app.add_option("--frames", frames, "Frames measured per view")->check(CLI::Range(10, 100000));
    std::vector<std::string> only;
    app.add_option("--only", only, "Measure only these views (an activity's name, or corridor)");
    CLI11_PARSE(app, argc, argv);
    spdlog::set_level(spdlog::level::err);

    auto assets = FindAssets();
    if (!assets) {
        std::fprintf(stderr, "homeroom-bench: the asset folder was not found next to the program\n");
        return 2;
    }
    auto settings = LoadSettings((*assets / "settings.json").string(), "");
    if (!settings.error.empty()) {
        std::fprintf(stderr, "homeroom-bench: %s\n", settings.error.c_str());
        return 2;
    }
    std::string problem;
    auto window = Window::Open({.title = "homeroom-bench", .size = {Width, Height}, .hidden = true}, &problem);
    if (!window) {
        std::fprintf(stderr, "homeroom-bench: no drawing context: %s\n", problem.c_str());
        return 2;
    }
    auto data = std::filesystem::temp_directory_path() / ("homeroom-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);

    nlohmann::json report;
    {
        Bench bench(*assets, settings.values, data);
        bench.Launch();
        report["firstPictureMs"] = bench.FirstPictureMs();
        Figures empty = Bench::Empty(frames);
        report["empty"] = ToJson(empty, empty.medianMs);
        auto wanted = [&only](std::string_view view) {
            return only.empty() || std::find(only.begin(), only.end(), view) != only.end();
        };
        if (wanted("corridor")) {
            report["corridor"] = ToJson(bench.BusiestCorridor(frames), empty.medianMs);
            const auto walking = bench.WalkingAllocations();
            report["walkingFrameAllocations"] = walking.steadyFrame;
            report["walkingSecondAllocations"] = walking.second;
        }
        report["activities"] = nlohmann::json::array();
        for (int a = 0; a < static_cast<int>(Activities::Null); ++a) {
            const auto activity = static_cast<Activities>(a);
            if (!wanted(NameOf(activity))) continue;
            if (auto f = bench.Activity(activity, frames)) report["activities"].push_back(ToJson(*f, empty.medianMs));
        }
        report["panels"] = nlohmann::json::array();
        for (const PanelStall& panel :
             bench.Panels([&](std::string_view panel) { return wanted("panels") || wanted(panel); }))
            report["panels"].push_back({{"name", panel.name}, {"stallMs", panel.stallMs}});
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    report["peakMemoryMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::filesystem::remove_all(data);

    if (json) {
        std::printf("%s\n", report.dump(2).c_str());
        return 0;
    }
    auto line = [](const nlohmann::json& f) {
        std::printf("%-24s median %6.2f ms  p99 %6.2f ms  x%-5.1f empty  sim x%-6.0f  %4d draws  %7zu tris",
                    f["view"].get<std::string>().c_str(), f["medianMs"].get<double>(), f["p99Ms"].get<double>(),
                    f["timesEmpty"].get<double>(), f["simulationTimesRealTime"].get<double>(),
                    f["drawCalls"].get<int>(), f["triangles"].get<std::size_t>());
        if (f.contains("startStallMs")) std::printf("  start %6.1f ms", f["startStallMs"].get<double>());
        std::printf("\n");
    };
    std::printf("first picture %.0f ms after launch; peak memory %.0f MB; %ld allocations a walking frame (%ld in "
                "its second)\n",
                report["firstPictureMs"].get<double>(), report["peakMemoryMB"].get<double>(),
                report.value("walkingFrameAllocations", -1L), report.value("walkingSecondAllocations", -1L));
    line(report["empty"]);
    if (report.contains("corridor")) line(report["corridor"]);
    for (const auto& f : report["activities"]) line(f);
    for (const auto& panel : report["panels"])
        std::printf("%-24s opening %6.1f ms\n", ("panel " + panel["name"].get<std::string>()).c_str(),
                    panel["stallMs"].get<double>());
    return 0;
}
