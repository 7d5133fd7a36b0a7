// Per-renderer overrides of material properties, applied at draw time without touching the material:
// read a renderer's block, change a value, write it back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace Platform {

class MaterialPropertyBlock {
public:
    bool IsEmpty() const { return floats_.empty() && colors_.empty(); }
    void Clear();
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    // Whether the block overrides name, and its value through out.
    bool TryGetFloat(std::string_view name, float& out) const;
    bool TryGetColor(std::string_view name, Color& out) const;

private:
    template <class T> struct Entry {
        std::string name;
        T value;
    };
    std::vector<Entry<float>> floats_;
    std::vector<Entry<Color>> colors_;
};

} // namespace Platform
