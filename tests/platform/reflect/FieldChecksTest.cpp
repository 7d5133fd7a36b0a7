// The checks the Validate functions share: what each accepts, how it repairs what it refuses, and the one
// wording of each refusal.
#include "platform/reflect/FieldChecks.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Platform;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

// One float check run on value: the reason it gave (empty when it passed) and the value after repair.
struct Outcome {
    std::string reason;
    float value = 0.0f;
};

// The parameter value is a local copy that check takes by reference, so what is returned is the
// number after repair. A check may report at most once, and has to pass on the path "f" that the
// lambdas below give it.
template <class Check> Outcome Run(float value, Check check) {
    FieldIssues issues;
    check(value, issues);
    EXPECT_LE(issues.size(), 1u);
    for (const FieldIssue& issue : issues) {
        EXPECT_EQ(issue.path, "f");
    }
    return {issues.empty() ? "" : issues[0].reason, value};
}

// The repaired value is compared with ==, so it must not be NaN, which equals nothing, itself
// included. An empty reason means that the check accepts the value.
struct Case {
    float value;
    const char* reason;
    float repaired;
};

// Runs each case on its own and adds the input to the trace, so a failure tells which number
// caused it.
void ExpectCases(const std::vector<Case>& cases, auto check) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Outcome outcome = Run(c.value, check);
        EXPECT_EQ(outcome.reason, c.reason);
        EXPECT_EQ(outcome.value, c.repaired);
    }
}

TEST(FieldChecks, NotNegativeAndPositiveRefuseNonFiniteNumbersFirst) {
    // The fallback 9 differs from all the inputs, so a 9 in the result can only come from the
    // repair. Minus infinity is negative too, yet it must be reported as not finite, which fixes
    // the order of the two tests.
    ExpectCases({{0.0f, "", 0.0f},
                 {2.5f, "", 2.5f},
                 {-0.5f, "must not be negative", 9.0f},
                 {NaN, "must be a finite number", 9.0f},
                 {INF, "must be a finite number", 9.0f},
                 {-INF, "must be a finite number", 9.0f}},
                [](float& v, FieldIssues& issues) { RequireNotNegative(v, 9.0f, "f", issues); });
    // Zero is the value that separates the two checks: it passes the one above and is refused
    // here.
    ExpectCases({{0.25f, "", 0.25f},
                 {0.0f, "must be above 0", 9.0f},
                 {-1.0f, "must be above 0", 9.0f},
                 {NaN, "must be a finite number", 9.0f},
                 {INF, "must be a finite number", 9.0f}},
                [](float& v, FieldIssues& issues) { RequirePositive(v, 9.0f, "f", issues); });
}

TEST(FieldChecks, RangesIncludeTheirEndsAndNameThemInTheShortestForm) {
    // RequireWithin replaces a refused value with its fallback, here 1, however near the range it
    // was: 2.6 becomes 1, not 2.5. NaN gets the range wording, not the one about finite numbers.
    ExpectCases({{0.0f, "", 0.0f},
                 {2.5f, "", 2.5f},
                 {2.6f, "must lie within 0..2.5", 1.0f},
                 {NaN, "must lie within 0..2.5", 1.0f}},
                [](float& v, FieldIssues& issues) { RequireWithin(v, 0.0f, 2.5f, 1.0f, "f", issues); });
    // Clamping moves a value to the nearer end, and NaN to the low one.
    ExpectCases({{0.5f, "", 0.5f},
                 {-3.0f, "must lie within 0..1", 0.0f},
                 {7.0f, "must lie within 0..1", 1.0f},
                 {INF, "must lie within 0..1", 1.0f},
                 {NaN, "must lie within 0..1", 0.0f}},
                [](float& v, FieldIssues& issues) { ClampWithin(v, 0.0f, 1.0f, "f", issues); });

    FieldIssues issues;
    int axis = 3;
    // The int form works alike: 3 lies outside 0..2, so the axis falls back to 1.
    RequireWithin(axis, 0, 2, 1, "direction", issues);
    EXPECT_EQ(axis, 1);
    // CheckWithin takes plain values, so it can report and return a verdict but repair nothing.
    // The end 31 is accepted and adds no issue, which leaves two in the list: the axis and "b".
    EXPECT_TRUE(CheckWithin(31, 0, 31, "a", issues));
    EXPECT_FALSE(CheckWithin(-1, 0, 31, "b", issues));
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].reason, "must lie within 0..2");
    EXPECT_EQ(issues[1].path, "b");
    EXPECT_EQ(issues[1].reason, "must lie within 0..31");
}

TEST(FieldChecks, NamesPathsAndSortingByAMember) {
    FieldIssues issues;
    EXPECT_TRUE(CheckNamed("idle", "states[0].name", issues));
    EXPECT_FALSE(CheckNamed("", IndexedPath("states", 1) + ".name", issues));
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].path, "states[1].name");
    EXPECT_EQ(issues[0].reason, "is empty");

    struct Key {
        float time;
        int tag;
    };
    std::vector<Key> keys = {{0.5f, 0}, {0.1f, 1}, {0.5f, 2}, {0.0f, 3}, {0.5f, 4}};
    // The tags record the authored order. Sorting by time puts tag 3 (0.0) and tag 1 (0.1) first,
    // and the three keys at 0.5 must follow as 0, 2, 4, which an unstable sort would not
    // guarantee.
    SortByMember(keys, &Key::time);
    std::vector<int> tags;
    for (const Key& k : keys) {
        tags.push_back(k.tag);
    }
    EXPECT_EQ(tags, (std::vector<int>{3, 1, 0, 2, 4})) << "equal times keep their authored order";
}

} // namespace
