// The analytics-events service: the game reports milestones and logged errors as named events, each with
// string parameters in the order given. Fire and forget: nothing is read back. The executable hands over
// a client (a local sink on desktop and headless runs); a run without one sends nothing.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

// An event's parameters, in the order sent.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class Analytics {
public:
    virtual ~Analytics() = default;

    // Starts the client; events sent from then on are accepted (the client may hold earlier ones).
    virtual void Initialize() = 0;
    // Sends one named event.
    virtual void CustomEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

} // namespace Platform
