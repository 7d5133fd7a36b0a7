#include "platform/navigation/NavMeshBuildSettings.h"

namespace Platform {

namespace {

void RequirePositive(float& value, float fallback, const char* field, FieldIssues& issues) {
    if (!(value > 0.0f)) {
        issues.push_back({field, "must be above 0"});
        value = fallback;
    }
}

} // namespace

void NavMeshBuildSettings::Validate(FieldIssues& issues) {
    const NavMeshBuildSettings defaults;
    RequirePositive(agentRadius, defaults.agentRadius, "agentRadius", issues);
    RequirePositive(agentHeight, defaults.agentHeight, "agentHeight", issues);
    RequirePositive(cellSize, defaults.cellSize, "cellSize", issues);
    RequirePositive(cellHeight, defaults.cellHeight, "cellHeight", issues);
    if (!(agentMaxClimb >= 0.0f)) {
        issues.push_back({"agentMaxClimb", "must not be negative"});
        agentMaxClimb = defaults.agentMaxClimb;
    }
    if (!(agentMaxSlope >= 0.0f && agentMaxSlope <= 90.0f)) {
        issues.push_back({"agentMaxSlope", "must lie within 0..90 degrees"});
        agentMaxSlope = defaults.agentMaxSlope;
    }
}

} // namespace Platform
