/*
 * Gives the framework's definition the component and group types its tests use; EntityFixture
 * calls this on construction, before a test builds any entity.
 */
#include "TestTypes.h"

#include "framework/ecs/ECSDefinitionInit.h"
#include "framework/sound/SpawnSoundComponent.h"

namespace KelbrinTest {

void InitTestRegistry() {
    Kelbrin::ECSDefinition::Init(Kelbrin::TypeList<AComponent, BComponent, DerivedAComponent, LinkComponent,
                                                   Kelbrin::SpawnSoundComponent>{},
                                 Kelbrin::TypeList<AGroup, BWithAGroup, DerivedAGroup>{});
}

} // namespace KelbrinTest
