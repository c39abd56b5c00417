/*
 * Checks a seeded random number generator at three levels: its raw 32-bit outputs against fixed
 * values, the mappings of those outputs to integer and float ranges, and the statistics of many
 * draws. Each test seeds its own generators, so a run repeats exactly and the statistical limits
 * can't fail by chance from one run to the next. Integer ranges leave out their upper end, while
 * float ranges may reach both ends.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace engine {
namespace {

TEST(RandomTest, MatchesThePcg32ReferenceOutput) {
    // The published first outputs of pcg32 seeded with 42 on stream 54.
    Random random(42);
    const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (const std::uint32_t value : expected) {
        EXPECT_EQ(random.NextUInt(), value);
    }
}

// Pins what seed 1 gives through every mapping, so a change to any of them is seen.
TEST(RandomTest, SeedOneGivesThePinnedSequence) {
    Random random(1);
    for (const std::uint32_t expected : {0x9b6bdda9u, 0x0c31fc48u, 0xce97f8efu}) {
        EXPECT_EQ(random.NextUInt(), expected);
    }
    // The same generator carries on through the later mappings, so these values also depend on how
    // many raw outputs the calls before them used up.
    for (const int expected : {50, 57, 10}) {
        EXPECT_EQ(random.Range(0, 100), expected);
    }
    for (const int expected : {3, 5, -8}) {
        EXPECT_EQ(random.Range(-10, 10), expected);
    }
    for (const float expected : {0.464901298f, 0.356224447f, 0.335685521f}) {
        EXPECT_EQ(random.Value(), expected);
    }
    for (const float expected : {3.03164101f, 2.90067434f, 3.55225205f}) {
        EXPECT_EQ(random.Range(2.0f, 4.0f), expected);
    }
}

TEST(RandomTest, SameSeedSameSequenceAndSeedRestarts) {
    Random a(2026);
    Random b(2026);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.NextUInt());
        EXPECT_EQ(first.back(), b.NextUInt());
    }
    // By now a is a hundred draws in; seeding it again has to bring back the very start of the
    // sequence.
    a.Seed(2026);
    for (const std::uint32_t value : first) {
        EXPECT_EQ(a.NextUInt(), value);
    }
    Random other(2027);
    EXPECT_NE(other.NextUInt(), first[0]);
}

TEST(RandomTest, IntegerRangesStayWithinBounds) {
    // The last case spans 2^32 - 1 values, more than an int can hold, and the two next to the
    // limits leave just one possible result each.
    const struct {
        int min, maxExclusive;
    } cases[] = {
        {0, 1}, {0, 2}, {-5, 5}, {7, 10}, {INT_MIN, INT_MIN + 1}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MAX}};
    Random random(7);
    for (const auto& c : cases) {
        int lowest = INT_MAX;
        int highest = INT_MIN;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.maxExclusive);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.maxExclusive);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        // The subtraction is done in long long because INT_MAX - INT_MIN overflows an int. Only
        // spans of up to 10 are checked for reaching both ends: 2000 draws are plenty for those
        // and hopeless for the full range.
        if (static_cast<long long>(c.maxExclusive) - c.min <= 10) {
            EXPECT_EQ(lowest, c.min);
            EXPECT_EQ(highest, c.maxExclusive - 1);
        }
    }
}

TEST(RandomTest, EmptyIntegerRangesGiveTheMinimum) {
    Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A reversed range counts as empty too and gives its first argument, unlike the float version,
    // which takes its ends in either order.
    EXPECT_EQ(random.Range(5, 3), 5);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomTest, FloatRangesIncludeBothEndsInEitherOrder) {
    Random random(11);
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Range(-0.1f, 0.3f);
        ASSERT_GE(value, -0.1f);
        ASSERT_LE(value, 0.3f);
        const float swapped = random.Range(3.0f, 2.0f);
        ASSERT_GE(swapped, 2.0f);
        ASSERT_LE(swapped, 3.0f);
    }
    EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomTest, ValueCoversTheUnitInterval) {
    Random random(5);
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // About ten of the 100000 draws should fall within 1e-4 of each end.
    EXPECT_LT(lowest, 1e-4f);
    EXPECT_GT(highest, 1 - 1e-4f);
}

TEST(RandomTest, IntegerRangesAreRoughlyUniform) {
    Random random(99);
    std::array<int, 6> counts{};
    constexpr int kDraws = 60000;
    for (int i = 0; i < kDraws; ++i) {
        ++counts[static_cast<std::size_t>(random.Range(0, 6))];
    }
    for (const int count : counts) {
        // Each value is expected 10000 times, give or take 500, which is more than five standard
        // deviations of about 91.
        EXPECT_NEAR(count, kDraws / 6, kDraws / 6 / 20);
    }
}

// A span of 3 × 2^30 shows both ways of getting integer ranges wrong. Reducing with a modulo makes the
// lowest third come up half the time; multiply-and-shift without rejecting the excess maps two inputs to
// every multiple of 3, so those come up half the time instead of a third.
TEST(RandomTest, LargeIntegerRangesAreUnbiased) {
    Random random(17);
    constexpr long long kSpan = 3LL << 30;
    constexpr int kDraws = 30000;
    int inLowestThird = 0;
    int multiplesOfThree = 0;
    for (int i = 0; i < kDraws; ++i) {
        // The upper bound is added up in long long and comes to 2^30, which fits an int again. The
        // offset needs long long as well, since it can reach 3 × 2^30 - 1.
        const long long offset =
            static_cast<long long>(random.Range(INT_MIN, static_cast<int>(INT_MIN + kSpan))) - INT_MIN;
        inLowestThird += offset < kSpan / 3 ? 1 : 0;
        multiplesOfThree += offset % 3 == 0 ? 1 : 0;
    }
    // 10000 are expected with 300 to spare; either bias described above would give about 15000.
    EXPECT_NEAR(inLowestThird, kDraws / 3, kDraws / 100);
    EXPECT_NEAR(multiplesOfThree, kDraws / 3, kDraws / 100);
}

}  // namespace
}  // namespace engine
