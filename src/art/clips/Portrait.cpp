#include "art/clips/Portrait.h"

#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#include "art/cast/CastBones.h"
#include "art/cast/CharacterRig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace hr {
namespace {

// Where the sitter is placed while its picture is taken: out of every shot.
constexpr Vec3 SittingRoom{0, -500, 0};

// A fingerprint of what a portrait shows: the model's every vertex and the light it is drawn in.
std::uint64_t Fingerprint(const CharacterModel& model, const Lighting& lighting) {
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    auto mix = [&hash](const void* data, std::size_t bytes) {
        const auto* at = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i + 4 <= bytes; i += 4) {
            std::uint32_t word;
            std::memcpy(&word, at + i, 4);
            hash = (hash ^ word) * 1099511628211ull;
        }
    };
    mix(model.mesh.vertices.data(), model.mesh.vertices.size() * sizeof(Vertex));
    mix(model.mesh.indices.data(), model.mesh.indices.size() * sizeof(std::uint32_t));
    mix(&lighting, sizeof(lighting));
    return hash;
}

// Portraits already taken. The same child is drawn for the corridor, every class and every results
// row, and a portrait costs a whole offscreen frame.
struct Album {
    using Key = std::tuple<std::uint64_t, int, int, int>;
    std::mutex guard;
    std::map<Key, Picture> taken;

    static Album& Shared() {
        static Album album;
        return album;
    }
};

} // namespace

Picture RenderPortrait(World& world, const CharacterModel& model, Expression expression, int width, int height,
                       std::shared_ptr<Mesh> mesh) {
    Renderer* renderer = world.Module<Renderer>();
    if (!renderer) return {};
    Album& album = Album::Shared();
    const Album::Key key{Fingerprint(model, renderer->lighting), static_cast<int>(expression), width, height};
    {
        std::lock_guard lock(album.guard);
        if (auto it = album.taken.find(key); it != album.taken.end()) return it->second;
    }
    Object& room = world.CreateObject("PortraitSitting");
    room.transform().localPosition = SittingRoom;
    CharacterRig rig = PlaceCharacter(room, model, std::move(mesh));
    rig.face->blinks = false;
    rig.face->Show(expression);
    // A friendly tilt of the head, the shoulders relaxed.
    rig.bones[CastBone::HeadIndex]->localRotation = FromEuler({-3, 0, 5});
    rig.bones[CastBone::NeckIndex]->localRotation = FromEuler({2, 0, -2});
    Picture picture = renderer->CapturePortrait(room, PortraitPose(model, rig.root->transform()), width, height);
    room.SetActive(false);
    room.Destroy();
    if (!picture.Empty()) {
        std::lock_guard lock(album.guard);
        album.taken.emplace(key, picture);
    }
    return picture;
}

} // namespace hr
