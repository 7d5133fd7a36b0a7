// The install-attribution service: a client per API key that is told the app store, connects, and sends
// named events, all fire and forget. The key is a deployment setting the executable reads (never compiled
// in, never logged); without one the service has no key and attribution stays off.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

enum class AppStore { GooglePlay };

class AttributionClient {
public:
    virtual ~AttributionClient() = default;

    virtual void SetAppStore(AppStore store) = 0;
    virtual void Connect() = 0;
    virtual void SendEvent(std::string_view name) = 0;
};

class Attribution {
public:
    virtual ~Attribution() = default;

    // The key this deployment was given; empty when it was given none (attribution stays off).
    virtual const std::string& DeploymentKey() const = 0;
    // The client for apiKey: the same client each time for the same key.
    virtual AttributionClient& Client(std::string_view apiKey) = 0;
};

} // namespace Platform
