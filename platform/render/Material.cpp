/*
 * Keeps named colours and floats in lists that are searched from the front by exact name. A setter
 * overwrites the first match or appends, so it never adds a second entry under a name.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace Platform {

namespace {

// Being generic over the list lets const getters receive a const iterator and setters one they can
// write through.
template <class List> auto Find(List& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& p) { return p.name == name; });
}

} // namespace

Material::Material() : colors{{"_Color", Color::White()}, {"_EmissionColor", Color::Black()}} {}

bool Material::HasColor(std::string_view name) const {
    return Find(colors, name) != colors.end();
}

// Black can also be a stored value; HasColor tells the two cases apart.
Color Material::GetColor(std::string_view name) const {
    const auto it = Find(colors, name);
    return it != colors.end() ? it->value : Color::Black();
}

void Material::SetColor(std::string_view name, Color value) {
    const auto it = Find(colors, name);
    if (it != colors.end()) {
        it->value = value;
    } else {
        colors.push_back({std::string(name), value});
    }
}

float Material::GetFloat(std::string_view name) const {
    const auto it = Find(floats, name);
    return it != floats.end() ? it->value : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
    const auto it = Find(floats, name);
    if (it != floats.end()) {
        it->value = value;
    } else {
        floats.push_back({std::string(name), value});
    }
}

} // namespace Platform
