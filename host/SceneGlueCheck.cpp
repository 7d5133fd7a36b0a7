/*
 * Checks two kinds of behaviour that depend on something held by another object. The walk goes
 * through each stored scene, tests every behaviour for the two types and passes a match to its own
 * check function. Those functions look at the referenced object and add any mismatch through a
 * shared Reporter, which finds the file and JSON path of the behaviour at fault.
 */
#include "host/SceneGlueCheck.h"

#include <algorithm>
#include <string>

#include "game/combat/GEInvoker_BossActivator.h"
#include "game/progression/GEInvoker_BuildBuilder.h"
#include "platform/animation/AnimationControllerAsset.h"
#include "platform/json/JsonPointer.h"

namespace Tavrilo::Host {

namespace {

// Bundles the content and the caller's error list by reference, so both must outlive it. Add can
// be const because it changes the list referred to, not the Reporter.
struct Reporter {
    const Platform::ContentDatabase& content;
    std::vector<Platform::ContentError>& errors;

    // The behaviour's file and the JSON path of its field at path (joined by '/').
    void Add(const Platform::Behaviour& behaviour, const std::string& path, std::string reason) const {
        // The place found is that of the behaviour making the reference, since that is where the
        // wrong name or target was written.
        const Platform::ContentDatabase::Place* place = content.FindPlace(&behaviour);
        const std::string file = place != nullptr ? place->file : "?";
        const std::string at = place != nullptr ? place->jsonPath + "/" + path : "";
        errors.push_back({file, at, std::move(reason)});
    }
};

// Both name and type must match: a float parameter called "awake" does not satisfy a bool of that
// name.
bool DeclaresBool(const Platform::AnimationControllerAsset& controller, const std::string& name) {
    return std::any_of(controller.parameters.begin(), controller.parameters.end(),
                       [&name](const Platform::AnimationParameterDef& p) {
                           return p.name == name && p.type == Platform::AnimationParameterType::Bool;
                       });
}

// Follows the activator to its animator and on to the controller asset, then tests each listed
// parameter. Every missing one is reported, not just the first.
void CheckBossActivator(const Reporter& report, const GEInvoker_BossActivator& activator) {
    const Platform::AnimationController* animator = activator.animator.Get();
    const Platform::AnimationControllerAsset* controller =
        animator != nullptr ? animator->controller.Get() : nullptr;
    // Without an animator or a controller there are no declarations to compare with, so nothing is
    // reported here.
    if (controller == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < activator.boolParameters.size(); ++i) {
        const std::string& name = activator.boolParameters[i].parameterName;
        if (!DeclaresBool(*controller, name)) {
            // The index leads to the exact entry: the second parameter is reported at
            // boolParameters/1/parameterName.
            report.Add(activator, "boolParameters/" + std::to_string(i) + "/parameterName",
                       "the animator's controller \"" + controller->id + "\" declares no bool \"" + name +
                           "\"");
        }
    }
}

void CheckBuildBuilder(const Reporter& report, const GEInvoker_BuildBuilder& invoker) {
    const Kelbrin::EntityComponent* target = invoker.targetBuildingBuilder.Get();
    // The pointer's type selects the component to look for; its value is not used afterwards.
    BuildingBuilderComponent* building = nullptr;
    // An unset target is passed over without a report; only a target that lacks the component
    // counts as a problem.
    if (target != nullptr && !target->TryGetComponentRaw(building)) {
        report.Add(invoker, "targetBuildingBuilder",
                   "\"" + target->GetSceneObject().name + "\" holds no BuildingBuilderComponent");
    }
}

// Visits the object's behaviours before its children. The two casts are separate tests, so a
// further kind of glue needs its own cast and check function here.
void CheckObject(const Reporter& report, const Platform::SceneObject& object) {
    for (int b = 0; b < object.BehaviourCount(); ++b) {
        const Platform::Behaviour& behaviour = object.BehaviourAt(b);
        if (const auto* activator = dynamic_cast<const GEInvoker_BossActivator*>(&behaviour)) {
            CheckBossActivator(report, *activator);
        }
        if (const auto* invoker = dynamic_cast<const GEInvoker_BuildBuilder*>(&behaviour)) {
            CheckBuildBuilder(report, *invoker);
        }
    }
    for (int c = 0; c < object.ChildCount(); ++c) {
        CheckObject(report, *object.Child(c));
    }
}

} // namespace

std::vector<Platform::ContentError> CheckSceneGlue(const Platform::ContentDatabase& content) {
    std::vector<Platform::ContentError> errors;
    // The Reporter writes straight into errors, so the list is complete once the loop ends.
    const Reporter report{content, errors};
    for (const std::string& name : content.SceneNames()) {
        if (const Platform::SceneObject* roots = content.StoredScene(name)) {
            CheckObject(report, *roots);
        }
    }
    return errors;
}

} // namespace Tavrilo::Host
