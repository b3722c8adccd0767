#include "art/clips/Portrait.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "art/cast/CastBones.h"
#include "art/cast/CharacterRig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace hr {
namespace {

// The frame whose portrait turn is taken, for each world.
struct PortraitTurns : WorldModule {
    std::uint64_t taken = std::numeric_limits<std::uint64_t>::max();
};

PortraitTurns& TurnsOf(World& world) {
    if (auto* turns = world.Module<PortraitTurns>()) return *turns;
    return world.AddModule<PortraitTurns>();
}

// Where the sitter is placed while its picture is taken: out of every shot.
constexpr Vec3 SittingRoom{0, -500, 0};

// The portraits on show: one picture a look, expression and size, each made see-through and one pixel
// small until it is drawn at its size. A portrait costs a whole offscreen frame, and the same child is
// shown in the corridor, in every class and in every results row; but none is kept once nothing shows
// it, nor drawn before something needs it.
struct Album {
    using Key = std::tuple<std::string, int, int, int>;
    struct Portrait {
        std::weak_ptr<const Picture> picture;
        int width = 0, height = 0;
        bool drawn = false;
    };
    std::mutex guard;
    std::map<Key, std::weak_ptr<Picture>> shown;
    std::map<const Picture*, Portrait> portraits;

    static Album& Shared() {
        static Album album;
        return album;
    }

    void Forget() {
        std::erase_if(shown, [](const auto& entry) { return entry.second.expired(); });
        std::erase_if(portraits, [](const auto& entry) { return entry.second.picture.expired(); });
    }
    // What the album knows of `picture`: nothing for a picture it did not hand out or draw.
    Portrait* Find(const std::shared_ptr<Picture>& picture) {
        auto it = portraits.find(picture.get());
        return it != portraits.end() && it->second.picture.lock() == picture ? &it->second : nullptr;
    }
};

Picture Take(World& world, Renderer& renderer, const CharacterModel& model, Expression expression, int width,
             int height, std::shared_ptr<Mesh> mesh) {
    Object& room = world.CreateObject("PortraitSitting");
    room.transform().localPosition = SittingRoom;
    CharacterRig rig = PlaceCharacter(room, model, std::move(mesh));
    rig.face->blinks = false;
    rig.face->Show(expression);
    // A friendly tilt of the head, the shoulders relaxed.
    rig.bones[CastBone::HeadIndex]->localRotation = FromEuler({-3, 0, 5});
    rig.bones[CastBone::NeckIndex]->localRotation = FromEuler({2, 0, -2});
    Picture picture = renderer.CapturePortrait(room, PortraitPose(model, rig.root->transform()), width, height);
    room.SetActive(false);
    room.Destroy();
    return picture;
}

} // namespace

Picture RenderPortrait(World& world, const CharacterModel& model, Expression expression, int width, int height,
                       std::shared_ptr<Mesh> mesh) {
    Renderer* renderer = world.Module<Renderer>();
    if (!renderer) return {};
    return Take(world, *renderer, model, expression, width, height, std::move(mesh));
}

std::shared_ptr<Picture> PortraitOf(const Figure& figure, Expression expression, int width, int height) {
    Album& album = Album::Shared();
    const Album::Key key{LookKey(figure), static_cast<int>(expression), width, height};
    std::lock_guard lock(album.guard);
    album.Forget();
    std::weak_ptr<Picture>& slot = album.shown[key];
    std::shared_ptr<Picture> picture = slot.lock();
    if (!picture) {
        picture = std::make_shared<Picture>(1, 1);
        slot = picture;
        album.portraits[picture.get()] = {picture, width, height, false};
    }
    return picture;
}

bool DrawPortrait(World& world, const CharacterModel& model, const std::shared_ptr<Picture>& into,
                  Expression expression, std::shared_ptr<Mesh> mesh) {
    Renderer* renderer = world.Module<Renderer>();
    if (!renderer || !into) return false;
    Album& album = Album::Shared();
    int width = into->width, height = into->height;
    {
        std::lock_guard lock(album.guard);
        if (const Album::Portrait* known = album.Find(into)) {
            if (known->drawn) return true;
            width = known->width;
            height = known->height;
        }
    }
    Picture drawn = Take(world, *renderer, model, expression, width, height, std::move(mesh));
    if (drawn.Empty()) return false;
    into->width = drawn.width;
    into->height = drawn.height;
    into->pixels = std::move(drawn.pixels);
    into->Touch();
    std::lock_guard lock(album.guard);
    album.Forget();
    Album::Portrait& known = album.portraits[into.get()];
    known = {into, into->width, into->height, true};
    return true;
}

bool TakePortraitTurn(World& world) {
    PortraitTurns& turns = TurnsOf(world);
    const std::uint64_t frame = world.Time().frame;
    if (turns.taken == frame) return false;
    turns.taken = frame;
    return true;
}

void SpendPortraitTurn(World& world) {
    TurnsOf(world).taken = world.Time().frame;
}

} // namespace hr
