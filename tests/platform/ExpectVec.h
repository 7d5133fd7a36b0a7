// Component-wise near-equality for vectors in tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/math/Vec3.h"

inline void ExpectNear(Platform::Vec3 a, Platform::Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
