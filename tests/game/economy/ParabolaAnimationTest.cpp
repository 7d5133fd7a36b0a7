/*
 * Steps one ParabolaAnimation by hand through a 0.5 s flight and checks the model's pose and the
 * finish callback along the way; the fixed random seed keeps the starting tilt repeatable.
 */
#include <gtest/gtest.h>

#include "game/economy/ResDropTransferAnimation.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Random.h"

using Tavrilo::ResDropTransferAnimation::ParabolaAnimation;

TEST(ParabolaAnimation, FliesAlongItsCurvesTumblingAndFinishesOnceAfterItsTime) {
    Platform::SceneManager scenes;
    Platform::SceneObject& model = scenes.CreateScene("test").CreateObject("tx.wood");
    model.SetPosition({0.0f, 1.2f, 0.0f});
    Platform::Random random(7);
    int finished = 0;
    ParabolaAnimation flight(
        model, {4.0f, 1.2f, 0.0f}, 0.5f, Platform::Curve::Linear(0.0f, -0.5f, 1.0f, 1.5f),
        Platform::Curve{{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}}, Platform::Curve::Constant(0.8f),
        [&finished] { ++finished; }, random);
    const Platform::Vec3 tilt = model.LocalEulerAngles();
    for (float angle : {tilt.x, tilt.y, tilt.z}) {
        // Angles above 180 count as negative turns, so 350 becomes -10 and a tilt either way meets
        // the same limit.
        const float signed180 = angle > 180.0f ? angle - 360.0f : angle;
        EXPECT_LE(std::abs(signed180), 33.0f + 1e-3f);
    }

    flight.Update(0.125f);
    EXPECT_FLOAT_EQ(model.Position().x, 0.0f) << "progress clamped at 0 where the curve is below";
    // Half time: the path curve gives -0.5 + 2 * 0.5 = 0.5, hence x = 2.
    flight.Update(0.125f);
    EXPECT_FLOAT_EQ(model.Position().x, 4.0f * 0.5f);
    EXPECT_FLOAT_EQ(model.Position().y, 1.2f + 1.0f) << "the hump at half time";
    EXPECT_FLOAT_EQ(model.LocalScale().x, 0.8f);
    // The steps are binary fractions and add up to exactly 0.5, without a rounding error that
    // could tip the finish.
    flight.Update(0.25f);
    EXPECT_EQ(finished, 0) << "exactly at its time, not past it";
    flight.Update(0.125f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(model.Position().x, 4.0f) << "progress clamped at 1";
    const Platform::Vec3 last = model.Position();
    flight.Update(0.125f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(model.Position(), last);
}
