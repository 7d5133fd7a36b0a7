// The collection, math and number helpers and the small value types of the utility library.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/DictionaryUtility.h"
#include "util/ListUtility.h"
#include "util/MathUtility.h"
#include "util/NumberDisplayUtility.h"
#include "util/ValueTypes.h"

namespace LU = Morvalt::GenericUti::ListUtility;
namespace MU = Morvalt::GenericUti::MathUtility;
using Morvalt::GenericUti::BoolStatus;
using Morvalt::GenericUti::FollowMode;

namespace {

// The math helpers take the vector type as a template parameter, so a plain struct
// brace-initialised in x, y order is enough to call them.
struct V2 {
    float x = 0.0f;
    float y = 0.0f;
};
struct V3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Draws the given numbers in turn.
struct Scripted {
    std::vector<int> draws;
    std::size_t next = 0;
    // The requested range is ignored and the index is not checked, so a script must hold at least
    // as many draws as the helpers will take.
    int Next(int) { return draws[next++]; }
};

} // namespace

TEST(ListUtility, SafeAccessFallsBackInsteadOfReadingOutOfRange) {
    const std::vector<int> list = {10, 20, 30};
    EXPECT_EQ(LU::GetAt(list, 1, -1), 20);
    EXPECT_EQ(LU::GetAt(list, 3, -1), -1);
    // Without a fallback argument a miss gives 0; a negative index does not count back from the
    // end.
    EXPECT_EQ(LU::GetAt(list, -1), 0);
    // DefaultIndex names a second position to try in the same list: 7 misses and 2 gives 30, while
    // below 9 misses as well and leaves nothing.
    EXPECT_EQ(LU::GetAt(list, 7, LU::DefaultIndex{2}), 30);
    EXPECT_EQ(LU::GetAt(list, 7, LU::DefaultIndex{9}), std::nullopt);
    EXPECT_EQ(LU::GetLast(list), 30);
    // The second argument counts back from the last element: 2 back from index 2 is index 0, and 3
    // back falls before the start.
    EXPECT_EQ(LU::GetLast(list, 2), 10);
    EXPECT_EQ(LU::GetLast(list, 3), std::nullopt);
    Scripted draws{{2}};
    EXPECT_EQ(LU::GetRandomIndex(list, draws), 2);
    // The script's single draw is spent by now, so the empty list has to answer -1 without asking
    // for another.
    EXPECT_EQ(LU::GetRandomIndex(std::vector<int>{}, draws), -1);
    int index = 0;
    EXPECT_TRUE(LU::TryFindIndex(
        list, [](int v) { return v > 15; }, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(LU::TryFindIndex(
        list, [](int v) { return v > 99; }, index));
    // A failed search overwrites the 1 found before, so a caller cannot mistake an old index for a
    // match.
    EXPECT_EQ(index, -1);
    // With a value given, the index must exist and hold that value; without one, only the range
    // counts.
    EXPECT_TRUE(LU::HasIndex(list, 2, 30));
    EXPECT_FALSE(LU::HasIndex(list, 2, 20));
    EXPECT_FALSE(LU::HasIndex(list, 3));
}

TEST(ListUtility, ConditionalAddsRemovalsAndMoves) {
    std::vector<std::string> list = {"a", "b"};
    EXPECT_FALSE(LU::AddIfHasnt(list, std::string("a")));
    // Elements are checked against the growing list, so "b" is refused as present and the second
    // "c" because the first has just gone in.
    LU::AddIfHasnt(list, std::vector<std::string>{"b", "c", "c"});
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(LU::Move(list, std::string("c"), 0));
    EXPECT_EQ(list, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_TRUE(LU::MoveToLast(list, std::string("c")));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(LU::Move(list, std::string("z"), 0));
    EXPECT_TRUE(LU::RemoveIfHas(list, std::string("b")));
    // With "b" removed the list is a, c, so dropping the last leaves only "a".
    LU::RemoveLast(list);
    EXPECT_TRUE(LU::IsEqual(list, std::vector<std::string>{"a"}));
    EXPECT_EQ(LU::ListToString(list), "- a\n");
    int one = 1;
    std::vector<int*> pointers = {nullptr, &one, nullptr};
    LU::RemoveNulls(pointers);
    EXPECT_EQ(pointers, std::vector<int*>{&one});
    EXPECT_TRUE(LU::IsEmpty(std::vector<int>{}));
}

TEST(DictionaryUtility, GetFallsBackAndAddIfHasntKeepsThePresentValue) {
    std::map<std::string, int> counts = {{"wood", 3}};
    EXPECT_EQ(Morvalt::GenericUti::DictionaryUtility::Get(counts, "wood", 0), 3);
    EXPECT_EQ(Morvalt::GenericUti::DictionaryUtility::Get(counts, "stone", -1), -1);
    EXPECT_FALSE(Morvalt::GenericUti::DictionaryUtility::AddIfHasnt(counts, "wood", 9));
    EXPECT_TRUE(Morvalt::GenericUti::DictionaryUtility::AddIfHasnt(counts, "stone", 2));
    // Reading with at() cannot insert a missing key, which operator[] would do and so hide a
    // failed add.
    EXPECT_EQ(counts.at("wood"), 3);
    EXPECT_EQ(counts.at("stone"), 2);
}

TEST(MathUtility, LinesAnglesAndAxes) {
    const auto crossing = MU::GetIntersection(MU::Line<V2>{{0, 0}, {2, 2}}, MU::Line<V2>{{0, 2}, {2, 0}});
    ASSERT_TRUE(crossing);
    EXPECT_FLOAT_EQ(crossing->x, 1.0f);
    EXPECT_FLOAT_EQ(crossing->y, 1.0f);
    // The lines y = 0 and y = 1 are parallel, so there is no point to return.
    EXPECT_FALSE(MU::GetIntersection(MU::Line<V2>{{0, 0}, {1, 0}}, MU::Line<V2>{{0, 1}, {1, 1}}));
    // Angles are in degrees, counter-clockwise from the x axis. The check needs a tolerance
    // because the cosine of 90 degrees does not come out as exactly 0 in floats.
    const V2 up = MU::ToVector2<V2>(90.0f);
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
    EXPECT_NEAR(MU::ToAngle(V2{-1, 0}), 180.0f, 1e-4f);
    // The angle is that of the step from the first point to the second, here (0, 2), which points
    // straight up.
    EXPECT_NEAR(MU::GetAngle(V2{1, 1}, V2{1, 3}), 90.0f, 1e-4f);
    // XZ puts the source's z into y, so (1, 2, 3) becomes (1, 3).
    const V2 xz = MU::NewVector2<V2>(V3{1, 2, 3}, MU::TwoAxises::XZ);
    EXPECT_EQ(xz.y, 3.0f);
    EXPECT_EQ(MU::NewVector3<V3>(4.0f).z, 4.0f);
    EXPECT_EQ(MU::NewVector2<V2>(5.0f).x, 5.0f);
    // XY leaves z out: the root of 9 + 16 is 5. With z the sum is 9 + 16 + 144 = 169, whose root
    // is 13.
    EXPECT_FLOAT_EQ(MU::Distance(V3{0, 0, 0}, V3{3, 4, 12}, MU::DistanceCalcMode::XY), 5.0f);
    EXPECT_FLOAT_EQ(MU::Distance(V3{0, 0, 0}, V3{3, 4, 12}, MU::DistanceCalcMode::XYZ), 13.0f);
}

TEST(MathUtility, RangesRatiosAndBoxes) {
    // The numbers are divided by their common divisor, 2 here, and a zero stays zero. A list of
    // zeros has no such divisor and comes back as it was.
    EXPECT_EQ(MU::GetRatio({4, 6, 0}), (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(MU::GetRatio({0, 0}), (std::vector<int>{0, 0}));
    EXPECT_FLOAT_EQ(MU::CrossOp(3.0f, 4.0f, 100.0f), 75.0f);
    // The result is first times third over second. In integers 1 * 10 / 3 gives 3, where dividing
    // first would give 0; a zero divisor gives 0.
    EXPECT_EQ(MU::CrossOp(1, 3, 10), 3);
    EXPECT_EQ(MU::CrossOp(1, 0, 10), 0);
    EXPECT_TRUE(MU::IsBetween(0.5f, 0.0f, 1.0f));
    EXPECT_FALSE(MU::IsBetween(1.0f, 0.0f, 1.0f)) << "strict";
    // The factor is held to the range's end: unclamped, 1.5 would give 2 + 2 * 1.5 = 5.
    EXPECT_FLOAT_EQ(MU::Between(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(MU::Between(V3{0, 0, 0}, V3{2, 4, 6}, 0.5f).z, 3.0f);
    EXPECT_FLOAT_EQ(MU::Clamp(V2{-3, 9}, 0.0f, 5.0f).y, 5.0f);
    EXPECT_FLOAT_EQ(MU::Clamp(V2{-3, 9}, V2{-1, 0}, V2{1, 1}).x, -1.0f);
    // The last argument extends the box's reach: its x side ends at 2, so with 0.5 a point at 2.4
    // still touches and one at 2.6 does not.
    EXPECT_TRUE(MU::IsIntersect(V3{2.4f, 0, 0}, V3{0, -1, -1}, V3{2, 1, 1}, 0.5f));
    EXPECT_FALSE(MU::IsIntersect(V3{2.6f, 0, 0}, V3{0, -1, -1}, V3{2, 1, 1}, 0.5f));
    // Minimum and maximum are taken per component, so low is (1, 0, -2) and high is (3, 5, 4),
    // neither of them one of the inputs.
    const auto [low, high] = MU::SortMinMax(V3{1, 5, -2}, V3{3, 0, 4});
    EXPECT_EQ(low.y, 0.0f);
    EXPECT_EQ(high.z, 4.0f);
}

TEST(ValueTypes, BoolStatusFollowModeAndPadding) {
    EXPECT_FALSE(GetBool(BoolStatus::False, true));
    EXPECT_TRUE(GetBool(BoolStatus::True, false));
    // AsIs hands back the second argument, which True and False ignore.
    EXPECT_TRUE(GetBool(BoolStatus::AsIs, true));
    const FollowMode both = FollowMode::Position | FollowMode::Scale;
    EXPECT_TRUE(HasFlags(both, FollowMode::Scale));
    EXPECT_FALSE(HasFlags(both, FollowMode::Rotation));
    const Morvalt::GenericUti::Padding padding(1, 2, 3, 4);
    // Horizontal adds the first and third arguments, 1 + 3, and Vertical the second and fourth, 2
    // + 4.
    EXPECT_EQ(padding.Horizontal(), 4.0f);
    EXPECT_EQ(padding.Vertical(), 6.0f);
    // 125 seconds are 2 minutes and 5 seconds, each padded to two digits around the given
    // separator.
    EXPECT_EQ(Morvalt::GenericUti::NumberDisplayUtility::ToClockDisplay(125, ":"), "02:05");
    EXPECT_EQ(Morvalt::GenericUti::NumberDisplayUtility::ToClockDisplay(59, " "), "00 59");
}
