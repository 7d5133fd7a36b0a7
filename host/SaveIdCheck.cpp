/*
 * Finds saveable components whose id is empty or already taken. One checker walks the stored
 * scenes in turn, and its record of ids seen carries over from scene to scene, which is how a
 * clash between two maps is found. For each entity component it picks out the components with a
 * save category, reads their fields through a visitor, and files each id under its category.
 */
#include "host/SaveIdCheck.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "framework/ecs/EntityComponent.h"
#include "platform/reflect/FieldVisitor.h"

namespace Tavrilo::Host {

namespace {

// The components that store a record under their id when isSaveable is set, and their save category.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> SAVE_CATEGORIES{{
    {"HealthComponent", "health"},
    {"ResDropComponent", "drops"},
    {"ResTransactorComponent", "transactors"},
    {"BuildingBuilderComponent", "buildings"},
    {"ResConverterComponent", "converters"},
    {"BranchActivatorComponent", "branches"},
}};

// Gives an empty view for a type outside the table, which CheckEntity takes as nothing to check. A
// component type that starts saving records needs a row in the table, or its ids go unchecked.
std::string_view CategoryOf(std::string_view componentType) {
    for (const auto& [type, category] : SAVE_CATEGORIES) {
        if (type == componentType) {
            return category;
        }
    }
    return {};
}

// Reads a component's isSaveable and id fields, whatever its class.
class SaveKeyReader final : public Platform::FieldVisitor {
public:
    // These defaults stand when the component has no such field, so a component without isSaveable
    // is passed over.
    bool isSaveable = false;
    std::string id;

    void VisitBool(std::string_view name, bool& value) override {
        if (name == "isSaveable") {
            isSaveable = value;
        }
    }
    void VisitString(std::string_view name, std::string& value) override {
        if (name == "id") {
            id = value;
        }
    }
    // Only the component's own fields count.
    void VisitList(std::string_view, const Platform::ListField&) override {}
    void VisitRecord(std::string_view, const Platform::RecordField&) override {}
};

// Holds a reference to the content, which must outlive the checker. Use one checker for the whole
// tree: a new one per scene would miss ids shared between scenes.
class SaveIdChecker {
public:
    explicit SaveIdChecker(const Platform::ContentDatabase& content) : content_(content) {}

    void CheckObject(const Platform::SceneObject& object) {
        for (int b = 0; b < object.BehaviourCount(); ++b) {
            if (const auto* holder = dynamic_cast<const Kelbrin::EntityComponent*>(&object.BehaviourAt(b))) {
                CheckEntity(*holder);
            }
        }
        for (int c = 0; c < object.ChildCount(); ++c) {
            CheckObject(*object.Child(c));
        }
    }

    std::vector<Platform::ContentError> errors;

private:
    // Checks the components in list order, so of two components with the same id the earlier one
    // counts as the owner and the later one is reported.
    void CheckEntity(const Kelbrin::EntityComponent& holder) {
        for (std::size_t i = 0; i < holder.components.size(); ++i) {
            Kelbrin::IComponent* component = holder.components[i].get();
            // An empty slot in the list gets an empty category and is skipped like an unlisted
            // type.
            const std::string_view category =
                component != nullptr ? CategoryOf(component->ComponentTypeName()) : std::string_view{};
            if (category.empty()) {
                continue;
            }
            SaveKeyReader key;
            // The visitor is handed the fields by mutable reference but just copies them, so the
            // check leaves the content as it was.
            component->Accept(key);
            if (!key.isSaveable) {
                continue;
            }
            const Platform::ContentDatabase::Place place = PlaceOf(holder, *component, i);
            if (key.id.empty()) {
                errors.push_back({place.file, Platform::JsonChild(place.jsonPath, "id"),
                                  "is empty: a saveable " + std::string(category) + " record needs an id"});
                // An empty id is not recorded in seen_, so two components without ids give two
                // reports of an empty id and none of a clash.
                continue;
            }
            // The key pairs category and id, so "gate" may be used once in health and once in
            // drops. emplace leaves an existing entry alone, so a third use is also reported
            // against the first place.
            const auto [first, isNew] = seen_.emplace(std::pair{std::string(category), key.id}, place);
            if (!isNew) {
                errors.push_back({place.file, place.jsonPath,
                                  "saveable id \"" + key.id + "\" is used twice in the " +
                                      std::string(category) + " save category (first at " +
                                      first->second.file + ": " + first->second.jsonPath +
                                      "): both would share one stored record"});
            }
        }
    }

    // The component's own place (an instance part or override), else its element of the entity's list.
    Platform::ContentDatabase::Place PlaceOf(const Kelbrin::EntityComponent& holder,
                                             const Kelbrin::IComponent& component, std::size_t index) const {
        if (const auto* own = content_.FindPlace(&component)) {
            return *own;
        }
        // With the entity at /roots/0 and the component at index 2, the path becomes
        // /roots/0/components/2.
        if (const auto* entity = content_.FindPlace(&holder)) {
            return {entity->file, entity->jsonPath + "/components/" + std::to_string(index)};
        }
        // Neither place is known, but the problem is still worth reporting without one.
        return {"?", ""};
    }

    const Platform::ContentDatabase& content_;
    std::map<std::pair<std::string, std::string>, Platform::ContentDatabase::Place> seen_;
};

} // namespace

std::vector<Platform::ContentError> CheckSaveIds(const Platform::ContentDatabase& content) {
    SaveIdChecker checker(content);
    for (const std::string& name : content.SceneNames()) {
        if (const Platform::SceneObject* roots = content.StoredScene(name)) {
            checker.CheckObject(*roots);
        }
    }
    // errors is a member of the local checker, so without the move the list would be copied.
    return std::move(checker.errors);
}

} // namespace Tavrilo::Host
