/*
 * Runs a real Game and drives it with touches, one frame of set length at a time. Waits and
 * touches all go through Frame, which moves the manual clock, runs the game, checks the log and
 * calls the scenario's own watch, so a failure can surface from any of them. Touch methods
 * remember where each finger is, so lifting one needs no position. The world belongs to the
 * current game: a restart destroys it, and objects, components or modules found earlier must be
 * looked up again.
 */
#include "Player.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "LogWatch.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiRect.h"
#include "platform/PreferenceStore.h"

namespace hr::playtest {

Player::Player(PlayerSetup setup) : setup_(std::move(setup)), clock_(std::make_shared<ManualClock>()) {
    Start();
}

// The old game is destroyed before the new one is built, so the two never hold the data folder
// together. The clock is kept, so game time goes on from where it was.
void Player::Restart() {
    game_.reset();
    Start();
}

// Only the clock and the finger positions are reset with the game. Frame rate, expected log
// fragments, capture and the per-frame watch carry over.
void Player::StartOver(PlayerSetup setup) {
    game_.reset();
    setup_ = std::move(setup);
    clock_ = std::make_shared<ManualClock>();
    for (Vec2& finger : fingers_) finger = {};
    Start();
}

void Player::Restart(PlayerSetup setup) {
    game_.reset();
    setup_ = std::move(setup);
    Start();
}

void Player::Start() {
    // A scenario that starts past the splash misses the remote configuration the splash delivers,
    // which switches the connectivity watch off; it is stored here as the splash would, so that no
    // scenario asks the real network.
    if (!setup_.firstScene.empty()) {
        const auto file = setup_.data / PreferenceStore::FileName;
        nlohmann::json saved = nlohmann::json::object();
        // Parsing without exceptions yields a discarded value for a damaged file; that is not an
        // object, so the file is left as it is. A missing file starts from an empty object, and an
        // entry already saved is kept.
        if (std::ifstream in(file); in) saved = nlohmann::json::parse(in, nullptr, false);
        if (saved.is_object() && !saved.contains("IsInternetOn")) {
            saved["IsInternetOn"] = 0;
            std::ofstream(file) << saved.dump(2);
        }
    }
    GameSetup g;
    g.assets = setup_.assets;
    g.data = setup_.data;
    g.settings = setup_.settings;
    g.seed = setup_.seed;
    g.clock = clock_;
    g.firstScene = setup_.firstScene;
    g.registerExtra = setup_.registerExtra;
    g.files = setup_.files;
    game_ = std::make_unique<Game>(std::move(g));
    if (!game_->Start()) throw Failure("the game did not start");
}

Player::~Player() = default;

// The clock moves first, so the game sees the time at the end of this frame. The log is checked
// before the watch runs, so an unexpected line is reported ahead of anything the watch finds.
void Player::Frame() {
    clock_->Advance(frameSeconds_);
    game_->Frame(frameSeconds_);
    CheckLog();
    if (eachFrame_) eachFrame_();
}

// One matching fragment anywhere in a line is enough. Expectations are not used up: each one holds
// from the ExpectLog call to the end of the player's life.
void Player::CheckLog() {
    for (const std::string& line : TheLogWatch().Take()) {
        bool expected = false;
        for (const std::string& fragment : expectedLog_)
            if (line.find(fragment) != std::string::npos) expected = true;
        if (!expected) throw Failure("unexpected log line: " + line);
    }
}

void Player::Wait(float seconds) {
    // Rounds up to whole frames: 0.55 s at 30 frames a second is 16.5, so 17 frames pass. The
    // small subtraction absorbs float error, so a quotient of 15.00001 gives 15 frames and not 16.
    int frames = static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-4f));
    for (int i = 0; i < frames; ++i) Frame();
}

void Player::WaitUntil(const std::function<bool()>& condition, float deadlineSeconds, const std::string& what) {
    // The deadline is in game time as the frames pass, so it holds at any frame rate.
    float waited = 0;
    // The condition is tested before the first frame and again before each deadline check, so one
    // that already holds costs no frame and one met by the last frame still counts. A deadline of
    // 0 allows a single frame.
    while (!condition()) {
        if (waited > deadlineSeconds) throw Failure(fmt::format("waited {:.1f} s for {}", deadlineSeconds, what));
        Frame();
        waited += frameSeconds_;
    }
}

void Player::WaitUntilReal(const std::function<bool()>& condition, float realSeconds, const std::string& what) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(realSeconds * 1000));
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw Failure(fmt::format("waited {:.1f} real seconds for {}", realSeconds, what));
        // Each pass still moves the game by a whole frame but sleeps only about 5 ms, so at 30
        // frames a second game time can run over six times as fast as real time.
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

InputModule& Fingers(World& world) {
    return *world.Module<InputModule>();
}

// `finger` indexes an array of ten, so it must be 0 to 9. The frame after the event lets the game
// handle it before the next touch arrives.
void Player::Press(Vec2 at, int finger) {
    fingers_[finger] = at;
    Fingers(world()).PointerDown(finger, at);
    Frame();
}

void Player::MoveTo(Vec2 at, int finger) {
    fingers_[finger] = at;
    Fingers(world()).PointerMove(finger, at);
    Frame();
}

void Player::Release(int finger) {
    Fingers(world()).PointerUp(finger, fingers_[finger]);
    Frame();
}

void Player::Tap(Vec2 at) {
    Press(at);
    Release();
}

void Player::Drag(Vec2 from, Vec2 to, float seconds, int finger) {
    Press(from, finger);
    // At least two moves are sent, however short the drag, and the last lands exactly on `to`. For
    // 0.25 s at 30 frames a second, 7.5 is cut to 7 moves, with one frame more for the press and
    // one for the release.
    int steps = std::max(2, static_cast<int>(seconds / frameSeconds_));
    for (int i = 1; i <= steps; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), finger);
    Release(finger);
}

void Player::Hold(Vec2 from, Vec2 offset, float seconds, int finger) {
    Press(from, finger);
    MoveTo(from + offset * 0.5f, finger);
    int frames = std::max(1, static_cast<int>(seconds / frameSeconds_));
    // The finger sways half a pixel to either side of its target, so every frame brings a move to
    // a new place while the push stays practically the same.
    for (int i = 0; i < frames; ++i) MoveTo(from + offset + Vec2(i % 2 ? 0.5f : -0.5f, 0), finger);
    Release(finger);
}

namespace {
float FlatDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}
} // namespace

// The path is asked for once, at the start, but the push is worked out anew each frame from the
// walker's position and the current view, so the camera may turn on the way. The game must not be
// restarted from `eachFrame`, since the walker and the modules belong to its world.
void Player::SteerAlong(const Transform& walker, Vec3 destination, Vec2 stick, const Steering& how) {
    // A corner counts as reached this close, so the walker cuts it rather than circling it.
    constexpr float CornerMetres = 0.5f;
    constexpr float StepMetres = 1.0f;
    NavigationModule* navigation = world().Module<NavigationModule>();
    Renderer* renderer = world().Module<Renderer>();
    std::vector<Vec3> corners;
    if (!navigation || !navigation->Mesh() || !renderer ||
        !navigation->Mesh()->FindPath(walker.Position(), destination, corners) || corners.empty())
        throw Failure(fmt::format("no walk to ({:.1f}, {:.1f}, {:.1f}) on the level's floor", destination.x,
                                  destination.y, destination.z));
    // Corner 0 is taken as the walker's own place, so steering begins at corner 1, or at 0 if it
    // is the only one. The empty check above keeps the subtraction from wrapping.
    std::size_t next = std::min<std::size_t>(1, corners.size() - 1);
    Press(stick, how.finger);
    float waited = 0;
    while (FlatDistance(walker.Position(), destination) > how.arriveMetres) {
        if (waited > how.deadlineSeconds) {
            Release(how.finger);
            Vec3 at = walker.Position();
            throw Failure(fmt::format("steered {:.1f} s without reaching the destination: stuck at ({:.1f}, {:.1f}, "
                                      "{:.1f}), {:.1f} m short, heading for corner {} of {}",
                                      how.deadlineSeconds, at.x, at.y, at.z, FlatDistance(at, destination), next,
                                      corners.size()));
        }
        // Several close corners can be passed in one frame. The last is never passed; the distance
        // to the destination ends the walk.
        Vec3 at = walker.Position();
        while (next + 1 < corners.size() && FlatDistance(at, corners[next]) < CornerMetres) ++next;
        // A step towards the corner, not the corner itself, which may lie behind the camera.
        Vec3 way = corners[next] - at;
        way.y = 0;
        if (glm::length(way) > 1e-3f) way = glm::normalize(way) * StepMetres;
        Vec3 from = renderer->WorldToScreen(at);
        Vec3 to = renderer->WorldToScreen(at + way);
        Vec2 towards = Vec2(to) - Vec2(from);
        // A step that shows as (30, 40) pixels becomes (0.6, 0.8), and with a push of 150 the
        // finger goes 90 right and 120 up from the stick's centre. A step of a pixel or less has
        // no usable direction, so the finger pushes straight up.
        Vec2 push = glm::length(towards) > 1 ? glm::normalize(towards) : Vec2(0, 1);
        MoveTo(stick + push * how.pushPixels, how.finger);
        if (how.eachFrame) how.eachFrame();
        waited += frameSeconds_;
    }
    // With `keepHolding` the finger stays down where it last pushed, and the caller must release
    // it.
    if (!how.keepHolding) Release(how.finger);
}

bool Player::CanTap(std::string_view name) const {
    Object* o = Find(name);
    if (!o || !o->ActiveInHierarchy()) return false;
    UiRect* rect = o->Get<UiRect>();
    UiModule* ui = game_->world().Module<UiModule>();
    if (!rect || !ui) return false;
    ui->Refresh();
    // Only the centre is tried, so a widget covered there is refused even if its edges are free.
    // No hit at all skips the loop and gives false.
    Graphic* hit = ui->Raycast(rect->ScreenCenter());
    // The widget itself, or one of its own parts, must be what the finger lands on.
    for (Object* at = hit ? &hit->object() : nullptr; at; at = at->Parent())
        if (at == o) return true;
    return false;
}

// Applies CanTap's hit test to each button after a single refresh. The points hold for this moment
// only; a later frame may move or cover a button.
std::vector<Vec2> Player::TappableButtons() const {
    std::vector<Vec2> centres;
    UiModule* ui = game_->world().Module<UiModule>();
    if (!ui) return centres;
    ui->Refresh();
    for (Button* button : game_->world().FindComponents<Button>()) {
        UiRect* rect = button->object().Get<UiRect>();
        if (!rect) continue;
        const Vec2 centre = rect->ScreenCenter();
        Graphic* hit = ui->Raycast(centre);
        for (Object* at = hit ? &hit->object() : nullptr; at; at = at->Parent())
            if (at == &button->object()) {
                centres.push_back(centre);
                break;
            }
    }
    return centres;
}

void Player::TapWidget(std::string_view name, float deadlineSeconds) {
    WaitUntil([&] { return CanTap(name); }, deadlineSeconds, fmt::format("the widget '{}' to be tappable", name));
    // No frame passes between the successful check and this line, so the object and its rectangle
    // are still there.
    Tap(Find(name)->Get<UiRect>()->ScreenCenter());
}

Object* Player::Find(std::string_view name) const {
    return game_->world().FindObject(name);
}

// Waits only for the object to exist, not to be shown; Shown or CanTap tells that.
Object& Player::Need(std::string_view name, float deadlineSeconds) {
    WaitUntil([&] { return Find(name) != nullptr; }, deadlineSeconds, fmt::format("an object called '{}'", name));
    return *Find(name);
}

void Player::Shot(const std::string& name) {
    if (!Drawing() || !capture_) return;
    std::filesystem::create_directories(setup_.shots);
    auto path = setup_.shots / (name + ".png");
    if (!capture_(path)) throw Failure("could not save the picture " + path.string());
}

void Player::SavePicture(const std::string& name, const Picture& picture) {
    if (!Drawing()) return;
    std::filesystem::create_directories(setup_.shots);
    auto path = setup_.shots / (name + ".png");
    if (!picture.SavePng(path.string())) throw Failure("could not save the picture " + path.string());
}

// Reads the whole journal again on each call, so it can be polled while the game runs. A missing
// file gives an empty list, and a line that does not parse, such as one half written, is skipped.
std::vector<std::string> Player::DesignEvents() const {
    std::vector<std::string> names;
    std::ifstream in(setup_.data / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("event", "") == "design") names.push_back(event.value("name", ""));
    }
    return names;
}

int Player::CountDesignEvent(const std::string& name) const {
    int n = 0;
    for (const auto& event : DesignEvents()) n += event == name ? 1 : 0;
    return n;
}

} // namespace hr::playtest
