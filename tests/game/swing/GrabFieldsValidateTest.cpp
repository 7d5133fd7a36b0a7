// The checks of the authored values of the grab, the throw, the grabbables, their spawners and the debris:
// what each refuses, with the field and the reason, and what it repairs the value to.
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "game/GameTypes.h"
#include "game/combat/SelfExploderComponent.h"
#include "game/combat/SplitAnimationComponent.h"
#include "game/swing/GrabbableComponent.h"
#include "game/swing/GrabbableSpawnerComponent.h"
#include "game/swing/SwingGrabComponent.h"
#include "game/swing/SwingThrowComponent.h"
#include "tests/game/FieldValidateCase.h"

namespace {

// Builds the check for one row of the table: it spoils one field of a component, validates it, and
// tells whether the field was repaired. The issues go to the caller's list, where the field name
// and reason can be compared.
template <class C>
std::function<bool(Platform::FieldIssues&)> Broken(std::function<void(C&)> breakIt,
                                                   std::function<bool(const C&)> repaired) {
    // Both functions are captured by copy, because the returned check runs after this call has
    // ended and its parameters are gone.
    return [breakIt, repaired](Platform::FieldIssues& issues) {
        // A fresh component on each run, so the broken field is the only departure from the
        // defaults and no row can affect another.
        C component;
        breakIt(component);
        // Validate does two things at once: it adds to the issues and corrects the component in
        // place. The repaired test must therefore come after it.
        component.Validate(issues);
        return repaired(component);
    };
}

} // namespace

TEST(GrabFieldsValidate, EachBadValueIsNamedWithItsReasonAndRepaired) {
    // The registry is set up before any component is constructed or validated.
    Tavrilo::InitComponentRegistry();
    using Tavrilo::GrabbableComponent;
    using Tavrilo::GrabbableSpawnerComponent;
    using Tavrilo::SelfExploderComponent;
    using Tavrilo::SplitAnimationComponent;
    using Tavrilo::SwingGrabComponent;
    using Tavrilo::SwingThrowComponent;
    // Ordered comparisons with NaN are false, so a check such as "below 0" would let it through;
    // it needs the separate test for a finite number.
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    // Each row holds the field's path, the reason expected and the check. A repair need not be the
    // nearest allowed value: a maxApplyDamageCount of 0 becomes 8 though 1 would do, and a weight
    // of -1 becomes 1 though 0 is allowed. The fractions inside lists, in contrast, go to the
    // nearest end of their range.
    TavriloTest::ExpectEachNamedWithItsReasonAndRepaired({
        {"maxApplyDamageCount", "must lie within 1..2147483647",
         Broken<GrabbableComponent>([](auto& c) { c.maxApplyDamageCount = 0; },
                                    [](const auto& c) { return c.maxApplyDamageCount == 8; })},
        {"weight", "must lie within 0..2147483647",
         Broken<GrabbableComponent>([](auto& c) { c.weight = -1; },
                                    [](const auto& c) { return c.weight == 1; })},
        {"thrownSelfDamage", "must lie within 0..2147483647",
         Broken<GrabbableComponent>([](auto& c) { c.thrownSelfDamage = -2; },
                                    [](const auto& c) { return c.thrownSelfDamage == 1; })},
        {"swingModelTrailTime", "must be a finite number",
         Broken<GrabbableComponent>([](auto& c) { c.swingModelTrailTime = NaN; },
                                    [](const auto& c) { return c.swingModelTrailTime == 0.23f; })},
        {"scales[1].applyDamageCountBelow", "must lie within 0..1",
         Broken<GrabbableComponent>(
             [](auto& c) {
                 // The first entry is valid and the second is not, so the path must carry index 1.
                 // The 0.5 beside it is left alone; only the 1.5 is brought down to 1.
                 c.scales = {{1.0f, 1.0f}, {1.5f, 0.5f}};
             },
             [](const auto& c) { return c.scales[1].applyDamageCountBelow == 1.0f; })},
        {"meshes[0].healths[0].applyDamageCountBelow", "must lie within 0..1",
         Broken<GrabbableComponent>(
             [](auto& c) {
                 // A list inside a list: the path has to name both indexes. Here the value lies
                 // below the range, so -0.5 is raised to 0.
                 c.meshes.emplace_back().healths = {{-0.5f, "box"}};
             },
             [](const auto& c) { return c.meshes[0].healths[0].applyDamageCountBelow == 0.0f; })},
        {"spawnCooldownDuration", "must not be negative",
         Broken<GrabbableSpawnerComponent>([](auto& c) { c.spawnCooldownDuration = -3.0f; },
                                           [](const auto& c) { return c.spawnCooldownDuration == 3.0f; })},
        {"extraImmunityTimeAfterRelease", "must not be negative",
         Broken<SwingGrabComponent>([](auto& c) { c.extraImmunityTimeAfterRelease = -0.1f; },
                                    [](const auto& c) { return c.extraImmunityTimeAfterRelease == 0.1f; })},
        {"releaseTimingDuration", "must be above 0",
         Broken<SwingThrowComponent>([](auto& c) { c.releaseTimingDuration = 0.0f; },
                                     [](const auto& c) { return c.releaseTimingDuration == 0.0833f; })},
        {"explosionDuration", "must be above 0",
         Broken<SelfExploderComponent>([](auto& c) { c.explosionDuration = 0.0f; },
                                       [](const auto& c) { return c.explosionDuration == 3.0f; })},
        {"shrinkAnimationDuration", "must be above 0",
         Broken<SplitAnimationComponent>([](auto& c) { c.shrinkAnimationDuration = 0.0f; },
                                         [](const auto& c) { return c.shrinkAnimationDuration == 0.2f; })},
    });
}

// The counterpart of the table above: without it, a check that refuses everything could go
// unnoticed, and the rows above rely on untouched fields raising no issues of their own.
TEST(GrabFieldsValidate, TheDefaultsPass) {
    Tavrilo::InitComponentRegistry();
    // One list is shared by all six components, so a complaint from any of them makes the final
    // check fail.
    Platform::FieldIssues issues;
    Tavrilo::GrabbableComponent().Validate(issues);
    Tavrilo::GrabbableSpawnerComponent().Validate(issues);
    Tavrilo::SwingGrabComponent().Validate(issues);
    Tavrilo::SwingThrowComponent().Validate(issues);
    Tavrilo::SelfExploderComponent().Validate(issues);
    Tavrilo::SplitAnimationComponent().Validate(issues);
    EXPECT_TRUE(issues.empty());
}
