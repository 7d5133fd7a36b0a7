/*
 * Checks that random draws depend on the seed and on the order of calls alone, and that they
 * respect their ranges. An engine gives numbers directly through Range or hands out separate
 * generators through NewGenerator, and the list helpers accept either. The seeds are fixed, so the
 * statistical limits give the same verdict on each run.
 */
#include "platform/time/Random.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "util/ListUtility.h"

using Platform::Random;
using Platform::Rng;
namespace List = Morvalt::GenericUti::ListUtility;

TEST(Random, TheSameSeedReplaysTheSameDrawsAndFreshGenerators) {
    Random a(42);
    Random b(42);
    for (int i = 0; i < 100; ++i) {
        // Both engines must make the same calls in the same order; an extra draw on one side would
        // shift what follows.
        ASSERT_EQ(a.Range(0.0f, 1.0f), b.Range(0.0f, 1.0f));
        ASSERT_EQ(a.Range(-5, 5), b.Range(-5, 5));
    }
    Rng ga = a.NewGenerator();
    Rng gb = b.NewGenerator();
    // This is the second generator taken from a, so it must differ from the first one that a and b
    // each gave.
    Rng gc = a.NewGenerator();
    EXPECT_EQ(ga.NextBits(), gb.NextBits());
    EXPECT_NE(gb.NextBits(), gc.NextBits());
}

TEST(Random, IntegerDrawsCoverTheRangeWithItsEndExcluded) {
    Random random(7);
    std::vector<int> seen(10, 0);
    for (int i = 0; i < 10000; ++i) {
        const int r = random.Range(30, 40);
        ASSERT_GE(r, 30);
        ASSERT_LT(r, 40);
        ++seen[static_cast<std::size_t>(r - 30)];
    }
    // Uniform: each value close to 1000 of the 10000 draws.
    EXPECT_GT(*std::min_element(seen.begin(), seen.end()), 850);
    EXPECT_LT(*std::max_element(seen.begin(), seen.end()), 1150);
    EXPECT_EQ(random.Range(3, 3), 3);
    // An empty or reversed range gives its first argument back.
    EXPECT_EQ(random.Range(3, -2), 3);
}

TEST(Random, FloatDrawsStayInsideBothEndsIncluded) {
    Random random(11);
    // Both start beyond the opposite end of the range, so the first draw replaces them.
    float low = 1.0f;
    float high = -1.0f;
    for (int i = 0; i < 10000; ++i) {
        const float r = random.Range(-0.75f, 0.75f);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_GE(low, -0.75f);
    EXPECT_LE(high, 0.75f);
    // A strip of 0.01 out of a width of 1.5 should catch about 67 of the 10000 draws.
    EXPECT_LT(low, -0.74f);
    EXPECT_GT(high, 0.74f);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, ListHelpersFollowTheSeedOfTheEngineTheyDrawFrom) {
    // What a spawner does: a fresh generator from the run's engine for each shuffle and pick.
    auto draws = [](std::uint64_t seed) {
        Random random(seed);
        std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8, 9};
        // Copied before the shuffle, so both lists start in the same order and only the generators
        // can make them differ.
        std::vector<int> second = first;
        List::Shuffle(first, random.NewGenerator());
        List::Shuffle(second, random.NewGenerator());
        std::vector<int> picks;
        for (int i = 0; i < 8; ++i) {
            picks.push_back(*List::GetRandom(first, random.NewGenerator()));
            picks.push_back(*List::GetRandom(first, random));
        }
        return std::tuple(first, second, picks);
    };
    const auto run = draws(5);
    EXPECT_EQ(run, draws(5));
    EXPECT_NE(run, draws(6));
    EXPECT_NE(std::get<0>(run), std::get<1>(run)) << "two fresh generators in a row differ";
}
