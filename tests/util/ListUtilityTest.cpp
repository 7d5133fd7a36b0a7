#include "util/ListUtility.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace List = Morvalt::GenericUti::ListUtility;

TEST(ListUtility, ShuffleKeepsTheElementsAndTinyListsUnchanged) {
    std::vector<int> empty;
    List::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    List::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    List::Shuffle(many);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ListUtility, SameProcessSeedGivesTheSameShuffles) {
    auto run = [] {
        Morvalt::GenericUti::SeedFreshGenerators(1234);
        std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::vector<int> b = a;
        List::Shuffle(a);
        List::Shuffle(b);
        return std::make_pair(a, b);
    };
    const auto first = run();
    EXPECT_EQ(first, run());
    // Two fresh generators in a row differ.
    EXPECT_NE(first.first, first.second);
}

TEST(ListUtility, GetRandomAndTryFindOnEmptyAndFilledLists) {
    EXPECT_FALSE(List::GetRandom(std::vector<int>{}).has_value());
    EXPECT_EQ(List::GetRandom(std::vector<int>{5}), 5);

    std::optional<int> found = 99;
    EXPECT_FALSE(List::TryFind(
        std::vector<int>{}, [](int) { return true; }, found));
    EXPECT_FALSE(found.has_value());
    EXPECT_TRUE(List::TryFind(
        std::vector<int>{1, 4, 6, 8}, [](int v) { return v % 2 == 0; }, found));
    EXPECT_EQ(found, 4);
}
