// A class of target (wood, stone, flesh, ...) that extra attacks are aimed at. Targets list the classes
// they belong to; two classes match only when they are the same asset.
#pragma once

#include <string>
#include <string_view>

#include "platform/reflect/Asset.h"

namespace Tavrilo {

class HVType final : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_NAME = "HVType";

    std::string id;

    const std::string& ID() const { return id; }

    template <class V> void Visit(V& v) { v("id", id); }
};

} // namespace Tavrilo
