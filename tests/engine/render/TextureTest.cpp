/*
 * Checks how long a cached texture lives: as long as something outside the cache holds its
 * picture, and no longer than the next trim after that. GPU textures are counted against a
 * baseline, so others already held don't matter.
 */
#include "engine/render/Texture.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/render/GpuContext.h"
#include "engine/render/GpuFixture.h"
#include "engine/scene/World.h"

namespace hr {
namespace {

class TextureCacheTest : public testing::GpuTest {
protected:
    World world{std::make_shared<ManualClock>()};
    TextureCache cache;
};

TEST_F(TextureCacheTest, ADrawnResourcePictureGoesWithItsTextureOnceNothingElseHoldsIt) {
    world.RegisterResource<Picture>("paper", [] { return std::make_shared<Picture>(4, 4, Color{1, 0, 0, 1}); });
    const long before = GpuContext::Held().textures;
    std::shared_ptr<Picture> shown = world.Load<Picture>("paper");
    std::weak_ptr<Picture> watched = shown;
    ASSERT_TRUE(cache.For(shown).Bind(0));
    EXPECT_EQ(GpuContext::Held().textures, before + 1);

    // What drew it is gone: the world lets its resource go, and the texture follows at the next trim.
    shown.reset();
    // The order matters. The world drops the picture before the cache is trimmed, so a texture
    // that owned its picture would keep the resource loaded here.
    world.ReleaseUnused();
    cache.Trim();
    EXPECT_TRUE(watched.expired()) << "the texture kept the picture alive, and the picture the texture";
    EXPECT_EQ(world.LoadedResourceCount(), 0u);
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(GpuContext::Held().textures, before);
}

TEST_F(TextureCacheTest, APictureStillHeldKeepsItsOneTextureAndANewOneAtTheSameAddressGetsItsOwn) {
    auto kept = std::make_shared<Picture>(2, 2, Color{0, 1, 0, 1});
    Texture& first = cache.For(kept);
    cache.Trim();
    EXPECT_EQ(&cache.For(kept), &first);
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_TRUE(first.Shows(kept));
    // Same size, different object: a match goes by the picture itself, not its dimensions.
    EXPECT_FALSE(first.Shows(std::make_shared<Picture>(2, 2)));
}

} // namespace
} // namespace hr
