/*
 * Checks the settings one by one, reporting a bad value in issues and putting the default in its
 * place.
 */
#include "platform/navigation/NavMeshBuildSettings.h"

#include "platform/reflect/FieldChecks.h"

namespace Platform {

void NavMeshBuildSettings::Validate(FieldIssues& issues) {
    // A default-constructed instance supplies the repair values, so they follow the member
    // initialisers in the struct.
    const NavMeshBuildSettings defaults;
    RequirePositive(agentRadius, defaults.agentRadius, "agentRadius", issues);
    RequirePositive(agentHeight, defaults.agentHeight, "agentHeight", issues);
    RequirePositive(cellSize, defaults.cellSize, "cellSize", issues);
    RequirePositive(cellHeight, defaults.cellHeight, "cellHeight", issues);
    RequireNotNegative(agentMaxClimb, defaults.agentMaxClimb, "agentMaxClimb", issues);
    RequireWithin(agentMaxSlope, 0.0f, 90.0f, defaults.agentMaxSlope, "agentMaxSlope", issues);
}

} // namespace Platform
