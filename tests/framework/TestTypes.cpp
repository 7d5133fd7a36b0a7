#include "TestTypes.h"

#include "framework/ecs/ECSDefinitionInit.h"

namespace KelbrinTest {

void InitTestRegistry() {
    Kelbrin::ECSDefinition::Init(
        Kelbrin::TypeList<AComponent, BComponent, DerivedAComponent, LinkComponent>{},
        Kelbrin::TypeList<AGroup, BWithAGroup, DerivedAGroup>{});
}

} // namespace KelbrinTest
