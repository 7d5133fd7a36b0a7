/*
 * Pins down the conventions of the quaternion and scalar helpers: turning direction, Euler order,
 * angle range and the handling of degenerate input. Rotations are mostly compared by what they do
 * to a vector, because different angles or signs can describe the same rotation.
 */
#include <gtest/gtest.h>

#include "ExpectVec.h"
#include "platform/math/MathF.h"
#include "platform/math/Quat.h"

using Platform::Quat;
using Platform::Vec3;

namespace {} // namespace

TEST(Quat, PositiveYawTurnsForwardClockwiseSeenFromAbove) {
    // Seen from above with z forward and x right, turning from +z towards +x is clockwise.
    ExpectNear(Quat::AngleAxis(90.0f, Vec3::Up()) * Vec3::Forward(), Vec3::Right());
    // x is sin 30 = 0.5 and z is cos 30 = 0.866.
    ExpectNear(Quat::AngleAxis(30.0f, Vec3::Up()) * Vec3::Forward(), {0.5f, 0.0f, 0.8660254f});
}

TEST(Quat, EulerAppliesZThenXThenY) {
    const Quat q = Quat::Euler(30.0f, 45.0f, 60.0f);
    // The rightmost factor acts on the vector first, so this product turns about z, then x, then
    // y.
    const Quat manual = Quat::AngleAxis(45.0f, Vec3::Up()) * Quat::AngleAxis(30.0f, Vec3::Right()) *
                        Quat::AngleAxis(60.0f, Vec3::Forward());
    ExpectNear(q * Vec3{1, 2, 3}, manual * Vec3{1, 2, 3});
}

TEST(Quat, EulerAnglesRoundTripInZeroTo360) {
    const Vec3 cases[] = {{10, 20, 30}, {-30, 200, 5}, {80, -45, -170}, {0, 0, 0}, {0, 359, 0}};
    for (const Vec3 deg : cases) {
        const Quat q = Quat::Euler(deg);
        const Vec3 back = q.EulerAngles();
        for (float c : {back.x, back.y, back.z}) {
            EXPECT_GE(c, 0.0f);
            EXPECT_LT(c, 360.0f);
        }
        // The angles may come back in another form, such as 330 for -30, so the rebuilt rotation
        // is compared, not the numbers.
        ExpectNear(Quat::Euler(back) * Vec3{1, 2, 3}, q * Vec3{1, 2, 3}, 1e-3f);
    }
}

TEST(Quat, LookRotationPointsForwardAndKeepsUp) {
    const Quat q = Quat::LookRotation({1, 0, 1});
    ExpectNear(q * Vec3::Forward(), Vec3{1, 0, 1}.Normalized());
    ExpectNear(q * Vec3::Up(), Vec3::Up());
    Quat untouched = Quat::Euler(0, 10, 0);
    // A zero direction and one parallel to up both leave the rotation undefined. The call returns
    // false and must not write to its output.
    EXPECT_FALSE(Quat::TryLookRotation(Vec3::Zero(), Vec3::Up(), untouched));
    EXPECT_FALSE(Quat::TryLookRotation({0, 2, 0}, Vec3::Up(), untouched));
    EXPECT_EQ(untouched, Quat::Euler(0, 10, 0));
}

TEST(Quat, LerpNormalizedTakesTheShortArcAndClamps) {
    const Quat a = Quat::Identity();
    const Quat b = Quat::AngleAxis(90.0f, Vec3::Up());
    // All four signs flipped give the same rotation, but blending towards it without a sign check
    // would go the long way round.
    const Quat negB{-b.x, -b.y, -b.z, -b.w};
    ExpectNear(Quat::LerpNormalized(a, negB, 0.5f) * Vec3::Forward(),
               Quat::AngleAxis(45.0f, Vec3::Up()) * Vec3::Forward());
    ExpectNear(Quat::LerpNormalized(a, b, 2.0f) * Vec3::Forward(), Vec3::Right());
}

TEST(Vec3, NormalizedIsZeroAtOrBelowTheThreshold) {
    EXPECT_EQ(Vec3(0.000005f, 0, 0).Normalized(), Vec3::Zero());
    ExpectNear(Vec3(0, 3, 4).Normalized(), {0, 0.6f, 0.8f});
}

TEST(Math, RepeatIsPositiveForNegativeInput) {
    // std::fmod would keep the sign and give -1 here.
    EXPECT_FLOAT_EQ(Platform::Math::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Platform::Math::Repeat(7.0f, 3.0f), 1.0f);
}
