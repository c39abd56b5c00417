/*
 * Checks the holding place in front of the texture cache. A new picture waits there until a Find
 * moves it into the cache; one that is not found again is dropped at the second BeginFrame after
 * its Hold.
 */
#include <gtest/gtest.h>

#include "engine/sdl/transient_textures.h"

namespace engine {
namespace {

// Entries without a texture still count their size, which is all the cache looks at.
CachedTexture Sized(int width, int height) {
    return {nullptr, width, height};
}

TEST(SdlTransientTexturesTest, APictureAskedForAgainInTheSameOrTheNextFrameMovesIntoTheCache) {
    TextureCache cache;
    TransientTextures fresh(cache);
    fresh.Hold("same frame", Sized(10, 10));
    fresh.Hold("next frame", Sized(20, 10));
    EXPECT_EQ(cache.Count(), 0u);
    ASSERT_NE(fresh.Find("same frame"), nullptr);
    fresh.BeginFrame();
    const CachedTexture* found = fresh.Find("next frame");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->width, 20);
    EXPECT_EQ(cache.Count(), 2u);
    EXPECT_EQ(fresh.Count(), 0u);
    // Two frame starts would drop a picture that was still held, so the Find after them can only
    // be answered from the cache.
    fresh.BeginFrame();
    fresh.BeginFrame();
    EXPECT_NE(fresh.Find("next frame"), nullptr) << "the cache keeps it from now on";
}

TEST(SdlTransientTexturesTest, APictureNotAskedForAgainIsDroppedWhenTheFrameAfterNextBegins) {
    TextureCache cache;
    TransientTextures fresh(cache);
    fresh.Hold("animated 1", Sized(10, 10));
    fresh.BeginFrame();
    fresh.Hold("animated 2", Sized(11, 11));
    EXPECT_EQ(fresh.Count(), 2u);
    // This is the second frame start for "animated 1" but only the first for "animated 2", so one
    // picture remains.
    fresh.BeginFrame();
    EXPECT_EQ(fresh.Count(), 1u);
    EXPECT_EQ(fresh.Find("animated 1"), nullptr);
    fresh.BeginFrame();
    EXPECT_EQ(fresh.Count(), 0u);
    EXPECT_EQ(cache.Count(), 0u) << "animated pictures never reach the cache";
}

}  // namespace
}  // namespace engine
