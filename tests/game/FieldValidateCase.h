// A table of bad authored values for the Validate functions of components: each case breaks one value of a
// fresh component, validates it and says whether the repair holds; the check expects exactly one issue,
// at the case's field path, with the case's reason.
#pragma once

#include <functional>
#include <initializer_list>

#include <gtest/gtest.h>

#include "platform/reflect/FieldIssue.h"

namespace TavriloTest {

struct FieldValidateCase {
    const char* path;
    const char* reason;
    // Breaks a value, validates, and says whether the repair holds.
    std::function<bool(Platform::FieldIssues&)> breakValidateAndCheck;
};

inline void ExpectEachNamedWithItsReasonAndRepaired(std::initializer_list<FieldValidateCase> cases) {
    for (const FieldValidateCase& c : cases) {
        Platform::FieldIssues issues;
        EXPECT_TRUE(c.breakValidateAndCheck(issues)) << c.path << " is repaired";
        ASSERT_EQ(issues.size(), 1u) << c.path;
        EXPECT_EQ(issues[0].path, c.path);
        EXPECT_EQ(issues[0].reason, c.reason);
    }
}

} // namespace TavriloTest
