// What a static label shows (StaticDotPoleSystem::StaticDotPoleData): the world point it floats over, an
// optional icon and one line of text.
#pragma once

#include <string>
#include <utility>

#include "platform/reflect/Handle.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

struct StaticDotPoleData {
    StaticDotPoleData(Platform::SceneObject* targetPos, const Platform::Sprite* icon, std::string text)
        : targetPos_(targetPos), icon_(icon), text_(std::move(text)) {}

    Platform::SceneObject* TargetPos() const { return targetPos_.Get(); }
    const Platform::Sprite* Icon() const { return icon_; }
    const std::string& Text() const { return text_; }

private:
    Platform::Handle<Platform::SceneObject> targetPos_;
    const Platform::Sprite* icon_;
    std::string text_;
};

} // namespace Tavrilo
