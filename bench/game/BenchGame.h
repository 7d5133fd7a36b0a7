// The game as the benchmarks run it: a game host on the shipped content playing an input script at 60
// frames a second, its preference store on a RAM disk where there is one (so that the autosave's disk
// flush does not drown the frame it falls in).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/GameHost.h"
#include "host/ScriptedPointer.h"

namespace TavriloBench {

inline constexpr float FRAME_TIME = 1.0f / 60.0f;

class BenchGame {
public:
    // script: a file of tests/e2e/; onHubBuilt runs once the hub's objects are built from its content file.
    explicit BenchGame(const std::string& script, std::function<void(Platform::Scene& hub)> onHubBuilt = {});
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    Tavrilo::Host::GameHost& host() { return *host_; }
    void RunFrames(int frames);

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<Tavrilo::Host::GameHost> host_;
    std::optional<Tavrilo::Host::ScriptedPointer> pointer_;
};

} // namespace TavriloBench
