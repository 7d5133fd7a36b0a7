#include "framework/ecs/IComponent.h"

#include "platform/reflect/FieldCopy.h"

namespace Kelbrin {

std::unique_ptr<IComponent> IComponent::Clone(Platform::ReferenceMap* copies) const {
    std::unique_ptr<IComponent> copy = ECSDefinition::CreateComponent(ComponentTypeId());
    // Visiting hands out writable views, but copying only reads the source.
    auto& source = const_cast<IComponent&>(*this);
    Platform::CopyFields(Platform::RecordField(source), Platform::RecordField(*copy), copies);
    return copy;
}

} // namespace Kelbrin
