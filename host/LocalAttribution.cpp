/*
 * Hands out one recording client per API key and writes each call made on a client as a line of
 * JSON. The clients share one file, and the number at the start of a line tells them apart.
 */
#include "host/LocalAttribution.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace Tavrilo::Host {

class LocalAttribution::LocalClient final : public Platform::AttributionClient {
public:
    LocalClient(const std::filesystem::path& file, int number) : file_(file), number_(number) {}

    void SetAppStore(Platform::AppStore /*store*/) override {
        Append({{"call", "setAppStore"}, {"store", "GooglePlay"}});
    }
    void Connect() override { Append({{"call", "connect"}}); }
    void SendEvent(std::string_view name) override { Append({{"call", "sendEvent"}, {"name", name}}); }

private:
    void Append(nlohmann::ordered_json call) {
        // The number is put in first and the call's fields follow in their own order, as in client
        // 1, call connect.
        nlohmann::ordered_json line = {{"client", number_}};
        line.insert(call.begin(), call.end());
        // The temporary stream closes at the end of the statement, so each line is in the file
        // before the next call opens it again.
        std::ofstream(file_, std::ios::app)
            << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    }

    // Refers to the owner's path_, which is declared before clients_ and so outlives every client.
    const std::filesystem::path& file_;
    int number_;
};

LocalAttribution::LocalAttribution(std::filesystem::path file, std::string deploymentKey)
    : path_(std::move(file)), deploymentKey_(std::move(deploymentKey)) {}

// Defined here because unique_ptr needs the complete LocalClient to delete it.
LocalAttribution::~LocalAttribution() = default;

Platform::AttributionClient& LocalAttribution::Client(std::string_view apiKey) {
    for (auto& [key, client] : clients_) {
        if (key == apiKey) {
            return *client;
        }
    }
    // Clients are not removed, so size plus one is unused: the first gets 1, the second 2.
    const int number = static_cast<int>(clients_.size()) + 1;
    clients_.emplace_back(std::string(apiKey), std::make_unique<LocalClient>(path_, number));
    return *clients_.back().second;
}

} // namespace Tavrilo::Host
