/*
 * Runs the list helpers that shuffle, pick and search on short lists with known answers. Scripted
 * numbers stand in for chance, and the generator logs the range of each request, so a test can pin
 * the result as well as the draws behind it. A generator keeps its place between calls, so the
 * order of calls in a test has to match its script.
 */
#include "util/ListUtility.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace List = Morvalt::GenericUti::ListUtility;

namespace {

// Hands out scripted draws in order and records every range it was asked for.
struct ScriptedGenerator {
    std::vector<int> draws;
    std::vector<int> asked;
    std::size_t next = 0;

    int Next(int maxExclusive) {
        asked.push_back(maxExclusive);
        // at() throws once the script is used up, so a helper that draws too often fails its test.
        return draws.at(next++);
    }
};

} // namespace

TEST(ListUtility, ShuffleIsFisherYatesFromTheEndOverTheGivenGeneratorsDraws) {
    struct Case {
        std::vector<int> draws;
        std::vector<int> shuffled;
    };
    // In the last row swap(1, 3) gives 1 4 3 2, swap(2, 2) changes nothing and swap(0, 1) gives 4
    // 1 3 2.
    const Case cases[] = {
        // k = 0 each time: swap(0, 3), swap(0, 2), swap(0, 1).
        {{0, 0, 0}, {2, 3, 4, 1}},
        // k = n - 1 each time: every swap is with itself.
        {{3, 2, 1}, {1, 2, 3, 4}},
        {{1, 2, 0}, {4, 1, 3, 2}},
    };
    for (const Case& c : cases) {
        std::vector<int> list{1, 2, 3, 4};
        ScriptedGenerator generator{c.draws, {}};
        List::Shuffle(list, generator);
        EXPECT_EQ(list, c.shuffled);
        // Four elements take three draws: the one left at the front has nothing to swap with.
        EXPECT_EQ(generator.asked, (std::vector<int>{4, 3, 2}));
    }
}

TEST(ListUtility, TinyListsStayAsTheyAreAndDrawNothing) {
    ScriptedGenerator generator;
    std::vector<int> empty;
    List::Shuffle(empty, generator);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    List::Shuffle(one, generator);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_FALSE(List::GetRandom(std::vector<int>{}, generator).has_value());
    EXPECT_TRUE(generator.asked.empty());
}

TEST(ListUtility, GetRandomTakesTheElementAtTheDrawnIndex) {
    ScriptedGenerator generator{{2, 0}, {}};
    const std::vector<char> list{'a', 'b', 'c'};
    EXPECT_EQ(List::GetRandom(list, generator), 'c');
    EXPECT_EQ(List::GetRandom(list, generator), 'a');
    EXPECT_EQ(generator.asked, (std::vector<int>{3, 3}));
}

TEST(ListUtility, TryFindOnEmptyAndFilledLists) {
    // Starting from 99 shows that a failed search clears the result.
    std::optional<int> found = 99;
    EXPECT_FALSE(List::TryFind(
        std::vector<int>{}, [](int) { return true; }, found));
    EXPECT_FALSE(found.has_value());
    EXPECT_TRUE(List::TryFind(
        std::vector<int>{1, 4, 6, 8}, [](int v) { return v % 2 == 0; }, found));
    EXPECT_EQ(found, 4);
}
