// The install-attribution service of desktop and headless runs: a local sink, nothing leaves the machine.
// It holds the deployment's key (never written anywhere) and one client per key; each client appends what
// the game asks of it (the store, connections, events) to a JSON-lines file in the data folder as
// {"client": n, "call": ..., ...}, clients numbered in the order they were first asked for.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/Attribution.h"

namespace Tavrilo::Host {

class LocalAttribution final : public Platform::Attribution {
public:
    static constexpr const char* FILE_NAME = "attribution.jsonl";

    // deploymentKey: the key read from the deployment's settings, empty when there is none.
    LocalAttribution(std::filesystem::path file, std::string deploymentKey);
    ~LocalAttribution() override;

    const std::string& DeploymentKey() const override { return deploymentKey_; }
    Platform::AttributionClient& Client(std::string_view apiKey) override;

private:
    class LocalClient;

    std::filesystem::path path_;
    std::string deploymentKey_;
    // Keys and their clients, in the order asked for.
    std::vector<std::pair<std::string, std::unique_ptr<LocalClient>>> clients_;
};

} // namespace Tavrilo::Host
