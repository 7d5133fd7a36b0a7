// GameData::HealthData: the health left to one damaged, saveable object.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Tavrilo::GameDataRecords {

// Ties a health value to the id of its object. Visit passes both fields by reference, so a visitor
// can fill them too.
class HealthData {
public:
    HealthData() = default;
    HealthData(std::string healthId, std::int32_t health) : id(std::move(healthId)), currentHealth(health) {}
    template <class V> void Visit(V& v) {
        v("id", id);
        v("currentHealth", currentHealth);
    }
    bool operator==(const HealthData&) const = default;

    // The health's id.
    const std::string& ID() const { return id; }
    std::int32_t CurrentHealth() const { return currentHealth; }
    // Stores the number as given, with no clamping; keeping it in range is up to the caller.
    void SetCurrentHealth(std::int32_t health) { currentHealth = health; }

private:
    std::string id;
    std::int32_t currentHealth = 0;
};

} // namespace Tavrilo::GameDataRecords
