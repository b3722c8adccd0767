/*
 * Loads the kit's SVG drawings and shares each one among its users. Widgets come in through Get
 * and the world through the loaders set by RegisterPictures, and both end in Load with its one
 * cache. The cache holds weak references, so a picture lives only as long as someone outside keeps
 * it.
 */
#include "art/ui/UiPictures.h"

#include <filesystem>

#include "engine/scene/World.h"
#include "engine/ui/Fonts.h"

namespace hr {

UiPictures& UiPictures::Shared() {
    static UiPictures pictures;
    return pictures;
}

UiPictures::UiPictures() = default;

void UiPictures::SetFolder(std::string folder) {
    folder_ = std::move(folder);
    // Pictures already held stay valid; later requests load from the new folder.
    cache_.clear();
}

std::shared_ptr<const Picture> UiPictures::Get(std::string_view name, int width) {
    return Load(name, width);
}

std::shared_ptr<Picture> UiPictures::Load(std::string_view name, int width) {
    // Width is part of the key: "tick" at 150 and at 160 are two separate pictures.
    auto key = std::make_pair(std::string(name), width);
    if (auto it = cache_.find(key); it != cache_.end())
        if (auto kept = it->second.lock()) return kept;
    // Until told otherwise, follow the asset folder the fonts come from.
    std::string folder =
        folder_.empty() ? (std::filesystem::path(Fonts::Shared().Folder()).parent_path() / "ui").string() : folder_;
    auto path = (std::filesystem::path(folder) / (std::string(name) + ".svg")).string();
    std::shared_ptr<Picture> loaded = Picture::Load(path, width, 0);
    // A failure is not cached, so the next request tries the file again.
    if (!loaded) return nullptr;
    loaded->name = "ui/" + std::string(name);
    cache_[key] = loaded;
    return loaded;
}

const std::map<std::string, int>& UiPictures::Catalogue() {
    using namespace UiPictureNames;
    static const std::map<std::string, int> catalogue = {
        {Coin, 128},
        {Rays, 256},
        {AdBadge, 128},
        {Tick, 160},
        {Cross, 160},
        {Star, 200},
        {StarSlot, 200},
        {Lock, 160},
        {PointingHand, 192},
        {Emblem, 512},
        {WindowIcon, 256},
        {Close, 128},
        {Back, 128},
        {Plus, 128},
        {Pause, 128},
        {Settings, 128},
        {Home, 128},
        {Sound, 128},
        {Mute, 128},
        {NoSignal, 256},
        {Shop, 128},
        {SplashSchool, 1080},
        {SplashClassroom, 1080},
        {SplashPlayground, 1080},
    };
    return catalogue;
}

void Widgets::RegisterPictures(World& world) {
    for (const auto& [name, width] : UiPictures::Catalogue()) {
        // Plain copies, because structured bindings cannot be captured by a lambda before C++20.
        std::string picture = name;
        int w = width;
        world.RegisterResource<Picture>("ui/" + name, [picture, w] { return UiPictures::Shared().Load(picture, w); });
    }
}

} // namespace hr
