// GameData::ResConverterData: the units waiting in and ready from one converter, and its two cool-downs.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Tavrilo::GameDataRecords {

// Holds a converter's whole saved state as a plain value. The owner reads it through the getters
// and writes it back in one call to Set, while a visitor reaches the same fields through Visit.
class ResConverterData {
public:
    ResConverterData() = default;
    ResConverterData(std::string converterId, std::int32_t unconverted, std::int32_t converted,
                     float decreaseSeconds, float convertSeconds)
        : id(std::move(converterId)), currentUnconvertedCount(unconverted), currentConvertedCount(converted),
          decreaseCooldown(decreaseSeconds), convertCooldown(convertSeconds) {}
    // These strings are the keys of the saved document, so renaming one cuts the field off from
    // data already written under the old key.
    template <class V> void Visit(V& v) {
        v("id", id);
        v("currentUnconvertedCount", currentUnconvertedCount);
        v("currentConvertedCount", currentConvertedCount);
        v("decreaseCooldown", decreaseCooldown);
        v("convertCooldown", convertCooldown);
    }
    // Compares the two cool-downs exactly, so records at 0.5 and 0.501 seconds differ.
    bool operator==(const ResConverterData&) const = default;

    // The converter's id.
    const std::string& ID() const { return id; }
    std::int32_t CurrentUnconvertedCount() const { return currentUnconvertedCount; }
    std::int32_t CurrentConvertedCount() const { return currentConvertedCount; }
    // Seconds.
    float DecreaseCooldown() const { return decreaseCooldown; }
    float ConvertCooldown() const { return convertCooldown; }
    // Overwrites everything but the id.
    void Set(std::int32_t unconverted, std::int32_t converted, float decreaseSeconds, float convertSeconds) {
        // No field keeps its old value by default: to raise just the converted count from 2 to 3,
        // the caller must pass the current other three again.
        currentUnconvertedCount = unconverted;
        currentConvertedCount = converted;
        decreaseCooldown = decreaseSeconds;
        convertCooldown = convertSeconds;
    }

private:
    std::string id;
    std::int32_t currentUnconvertedCount = 0;
    std::int32_t currentConvertedCount = 0;
    float decreaseCooldown = 0.0f;
    float convertCooldown = 0.0f;
};

} // namespace Tavrilo::GameDataRecords
