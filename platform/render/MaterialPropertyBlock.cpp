/*
 * Holds float and colour overrides in two separate lists, so one name can carry a value of each
 * type. A missing name is reported as false instead of yielding a default, which is what lets
 * MeshRenderer fall back to its material.
 */
#include "platform/render/MaterialPropertyBlock.h"

#include <algorithm>

namespace Platform {

namespace {

template <class List, class T> void Store(List& list, std::string_view name, T value) {
    const auto it = std::find_if(list.begin(), list.end(), [name](const auto& e) { return e.name == name; });
    if (it != list.end()) {
        it->value = value;
    } else {
        list.push_back({std::string(name), value});
    }
}

// When the name is absent, out is left untouched and keeps whatever the caller put in it.
template <class List, class T> bool Lookup(const List& list, std::string_view name, T& out) {
    const auto it = std::find_if(list.begin(), list.end(), [name](const auto& e) { return e.name == name; });
    if (it == list.end()) {
        return false;
    }
    out = it->value;
    return true;
}

} // namespace

void MaterialPropertyBlock::Clear() {
    floats_.clear();
    colors_.clear();
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    Store(floats_, name, value);
}

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
    Store(colors_, name, value);
}

bool MaterialPropertyBlock::TryGetFloat(std::string_view name, float& out) const {
    return Lookup(floats_, name, out);
}

bool MaterialPropertyBlock::TryGetColor(std::string_view name, Color& out) const {
    return Lookup(colors_, name, out);
}

} // namespace Platform
