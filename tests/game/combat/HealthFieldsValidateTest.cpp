// The checks of the authored values of health, healing areas, resurrectors and health bars: what each
// refuses, with the field and the reason, and what it repairs the value to.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "game/GameTypes.h"
#include "game/combat/HealingAreaComponent.h"
#include "game/combat/HealthComponent.h"
#include "game/combat/ResurrectorComponent.h"
#include "game/presentation/HealthBarComponent.h"
#include "tests/game/FieldValidateCase.h"

namespace {

// Runs one row of the table: makes a default C, spoils one field, validates, and returns whether
// the repaired value is the expected one. The issues go to the caller through the reference, so
// the field name and the reason are checked there.
template <class C>
bool Validated(Platform::FieldIssues& issues, const std::function<void(C&)>& breakIt,
               const std::function<bool(const C&)>& repaired) {
    C component;
    // Gives the curves keys first, so that an empty one is not reported next to the field under
    // test. C decides at compile time whether this branch exists, so the helper also accepts
    // components without such a curve.
    if constexpr (requires { component.damagedScaleCurve; }) {
        component.damagedScaleCurve = Platform::Curve::Constant(1.0f);
    }
    if constexpr (requires { component.showAnimationCurve; }) {
        component.showAnimationCurve = Platform::Curve::Constant(1.0f);
        component.koScaleCurve = Platform::Curve::Constant(1.0f);
    }
    // Must come after the curves are filled, or the rows that empty a curve would have their
    // change overwritten.
    breakIt(component);
    component.Validate(issues);
    return repaired(component);
}

} // namespace

TEST(HealthFieldsValidate, EachBadValueIsNamedWithItsReasonAndRepaired) {
    Tavrilo::InitComponentRegistry();
    using Tavrilo::HealingAreaComponent;
    using Tavrilo::HealthBarComponent;
    using Tavrilo::HealthComponent;
    using Tavrilo::ResurrectorComponent;
    // NaN compares false with every number, so a plain test for below 0 would let it through. That
    // is why its row expects the reason about finite numbers and not the one about negative ones.
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    // Each row holds the field, the exact reason and a function that runs Validated on the issues
    // it is given.
    TavriloTest::ExpectEachNamedWithItsReasonAndRepaired({
        {"baseMaxHealth", "must lie within 1..1000000",
         [](auto& issues) {
             // The component type is written out because it cannot be deduced from lambdas passed
             // as std::function. The value 0 lies just below the range and is repaired to 100, not
             // to the nearest bound of 1.
             return Validated<HealthComponent>(
                 issues, [](auto& c) { c.baseMaxHealth = 0; },
                 [](const auto& c) { return c.baseMaxHealth == 100; });
         }},
        {"damagedColorTransitionDuration", "must not be negative",
         [](auto& issues) {
             return Validated<HealthComponent>(
                 issues, [](auto& c) { c.damagedColorTransitionDuration = -1.0f; },
                 [](const auto& c) { return c.damagedColorTransitionDuration == 0.25f; });
         }},
        {"ressurectedAnimationDuration", "must be a finite number",
         [NaN](auto& issues) {
             return Validated<HealthComponent>(
                 issues, [NaN](auto& c) { c.ressurectedAnimationDuration = NaN; },
                 [](const auto& c) { return c.ressurectedAnimationDuration == 2.0f; });
         }},
        {"damagedScaleCurve", "has no keys (the model would shrink to nothing on every hit)",
         [](auto& issues) {
             // Empty braces give a curve without keys. The repaired curve yields 1 at its middle,
             // so a hit leaves the model at its normal size.
             return Validated<HealthComponent>(
                 issues, [](auto& c) { c.damagedScaleCurve = {}; },
                 [](const auto& c) { return c.damagedScaleCurve.Evaluate(0.5f) == 1.0f; });
         }},
        {"ressurectedScaleCurveXZ", "has no keys (the model would stay invisible while it comes back)",
         [](auto& issues) {
             return Validated<HealthComponent>(
                 issues, [](auto& c) { c.ressurectedScaleCurveXZ = {}; },
                 [](const auto& c) { return c.ressurectedScaleCurveXZ.Evaluate(1.0f) == 1.0f; });
         }},
        {"cooldownDuration", "must be above 0",
         [](auto& issues) {
             // Exactly 0 is already refused here, while the field of the same name in
             // ResurrectorComponent, in the next row, is refused for being negative.
             return Validated<HealingAreaComponent>(
                 issues, [](auto& c) { c.cooldownDuration = 0.0f; },
                 [](const auto& c) { return c.cooldownDuration == 1.0f; });
         }},
        {"cooldownDuration", "must not be negative",
         [](auto& issues) {
             return Validated<ResurrectorComponent>(
                 issues, [](auto& c) { c.cooldownDuration = -5.0f; },
                 [](const auto& c) { return c.cooldownDuration == 60.0f; });
         }},
        {"koScaleCurve", "has no keys (what it scales would never be seen)",
         [](auto& issues) {
             return Validated<HealthBarComponent>(
                 issues, [](auto& c) { c.koScaleCurve = {}; },
                 [](const auto& c) { return c.koScaleCurve.Evaluate(0.0f) == 1.0f; });
         }},
    });
}

TEST(HealthFieldsValidate, AuthoredDefaultsAndASaveableHealthWithAnIdPass) {
    Tavrilo::InitComponentRegistry();
    Tavrilo::HealthComponent health;
    // A health made in code has no keys in this curve, which counts as an issue of its own, so the
    // test has to supply it.
    health.damagedScaleCurve = Platform::Curve::Constant(1.0f);
    health.isSaveable = true;
    health.id = "hub.tree.01";
    // One list collects the issues of all three components, so a single check at the end covers
    // them.
    Platform::FieldIssues issues;
    health.Validate(issues);
    Tavrilo::HealingAreaComponent().Validate(issues);
    Tavrilo::ResurrectorComponent().Validate(issues);
    // The streamed part is evaluated only when the check fails, which means the list has an entry,
    // so front is not called on an empty list.
    EXPECT_TRUE(issues.empty()) << issues.front().path;
}
