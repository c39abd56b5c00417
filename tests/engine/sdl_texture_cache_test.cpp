/*
 * Checks how the texture cache counts and evicts. An entry weighs width × height × 4 bytes, and an
 * insertion that goes over the budget drops the entry unused for longest, where a Find counts as a
 * use.
 */
#include <gtest/gtest.h>

#include "engine/sdl/texture_cache.h"

namespace engine {
namespace {

// Entries without a texture still count their size, which is all eviction looks at.
CachedTexture Sized(int width, int height) {
    return {nullptr, width, height};
}

TEST(SdlTextureCacheTest, EvictsTheLeastRecentlyUsedOverTheBudget) {
    TextureCache cache(3 * 100 * 4);  // three 10 × 10 pictures
    cache.Insert("a", Sized(10, 10));
    cache.Insert("b", Sized(10, 10));
    cache.Insert("c", Sized(10, 10));
    ASSERT_NE(cache.Find("a"), nullptr);  // "b" is now the oldest
    cache.Insert("d", Sized(10, 10));
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_NE(cache.Find("c"), nullptr);
    EXPECT_NE(cache.Find("d"), nullptr);
    EXPECT_EQ(cache.Count(), 3u);
    EXPECT_EQ(cache.Bytes(), 1200u);
    EXPECT_EQ(cache.Evictions(), 1u);
}

TEST(SdlTextureCacheTest, KeepsAnEntryBiggerThanTheWholeBudget) {
    TextureCache cache(400);
    cache.Insert("small", Sized(10, 10));
    // The picture weighs 100 × 100 × 4 = 40,000 bytes against a budget of 400, so everything else
    // is evicted, yet the newcomer stays and the returned pointer can be read.
    const CachedTexture* big = cache.Insert("big", Sized(100, 100));
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->width, 100);
    EXPECT_EQ(cache.Find("small"), nullptr);
    EXPECT_NE(cache.Find("big"), nullptr);
}

TEST(SdlTextureCacheTest, ReplacingAKeyReplacesItsSize) {
    TextureCache cache;
    cache.Insert("a", Sized(10, 10));
    cache.Insert("a", Sized(20, 10));
    EXPECT_EQ(cache.Count(), 1u);
    // 20 × 10 × 4 = 800; if the replaced entry's 400 bytes were still counted, this would be 1200.
    EXPECT_EQ(cache.Bytes(), 800u);
    EXPECT_EQ(cache.Find("a")->width, 20);
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
}

}  // namespace
}  // namespace engine
