// The audio mixer's exposed parameters (volumes in decibels and the like), named floats that a device
// reads. Reading a parameter that was never set gives 0.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Platform {

class AudioMixer {
public:
    void SetFloat(std::string_view name, float value) { values_[std::string(name)] = value; }
    float GetFloat(std::string_view name) const {
        const auto it = values_.find(name);
        return it != values_.end() ? it->second : 0.0f;
    }

private:
    std::map<std::string, float, std::less<>> values_;
};

} // namespace Platform
