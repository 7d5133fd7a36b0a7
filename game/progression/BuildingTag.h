// A kind of building (workshop, sawmill, bridge, ...): quests count finished buildings by kind and the quest
// arrow looks for the nearest building of a kind. Compared by identity; the id names the kind in content.
#pragma once

#include <string>
#include <string_view>

#include "platform/reflect/Asset.h"

namespace Tavrilo {

class BuildingTag final : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_NAME = "BuildingTag";

    std::string id;

    const std::string& ID() const { return id; }

    template <class V> void Visit(V& v) { v("id", id); }
};

} // namespace Tavrilo
