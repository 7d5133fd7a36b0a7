// A headless game host for tests that run the real frame loop, in a few lines:
//   TestHost host({.input = "tests/e2e/walk.json"});   // the repository's content/, a fresh data folder
//   host->StartGame();
//   host.Frames(120);
//   EXPECT_TRUE(host.recorder.Saw({"OnVirtualPadShowed", "OnStartMoving"}));
// host->X reaches the GameHost. The scenes come from a content tree (the repository's content/ unless a
// fixture tree is named) or from a scene source; the input script is played into the pointer the way a
// headless run plays it; the recorder holds every raise of the game scene's buses (names and frames).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ecs/EntityComponent.h"
#include "framework/event/GameEvent.h"
#include "game/shell/GameManager.h"
#include "host/GameHost.h"
#include "host/ScriptedPointer.h"
#include "tests/kit/BusRecorder.h"
#include "tests/platform/TempDir.h"

namespace TavriloTest {

// A path inside the repository (ctest sets TAVRILO_SOURCE_DIR to it); relative paths are taken from there.
std::filesystem::path RepositoryPath(const std::filesystem::path& relative);

struct TestHostOptions {
    // The content tree, relative to the repository; empty: the repository's content/.
    std::filesystem::path content{};
    // Where the scenes come from instead of a content tree, when set.
    Platform::SceneSource* scenes = nullptr;
    // The data folder (the save store); empty: a fresh temporary folder of the host's own.
    std::filesystem::path dataDir{};
    // An input script (relative to the repository) played into the pointer from the first frame on.
    std::filesystem::path input{};
};

class TestHost {
public:
    static constexpr float FRAME_TIME = 1.0f / 60.0f;

    // Opens the host; a host that does not open fails the test and leaves IsOpen() false.
    explicit TestHost(const TestHostOptions& options = {});
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    bool IsOpen() const { return host_ != nullptr; }
    Tavrilo::Host::GameHost* operator->() const { return host_.get(); }
    Tavrilo::Host::GameHost& host() const { return *host_; }

    // Plays the script (a path relative to the repository) into the pointer from the next frame on; a
    // script that does not load fails the test.
    void PlayInput(const std::filesystem::path& script);
    // Closes the host (its scenes end, the store closes), and opens it again on the same data folder with
    // the same options, as the next run of the game does.
    void Close();
    void Reopen();

    void Frame(float frameTime = FRAME_TIME) { host_->RunFrame(frameTime); }
    void Frames(int count, float frameTime = FRAME_TIME);

    // The game scene's manager, null before the base scene has loaded; its bus (the manager must exist).
    Tavrilo::GameManager* Manager();
    Kelbrin::GameEvent& Bus();
    // The entity component of the loaded object named name (the first found), or null.
    Kelbrin::EntityComponent* EntityNamed(std::string_view name) const;
    // The first component of type T held by the loaded object named name, or null.
    template <class T> T* ComponentNamed(std::string_view name) const {
        T* component = nullptr;
        if (Kelbrin::EntityComponent* holder = EntityNamed(name)) {
            holder->TryGetComponentRaw(component);
        }
        return component;
    }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    // Declared before the host, so that it outlives the buses it records.
    BusRecorder recorder;

private:
    void Open();

    TestHostOptions options_;
    TempDir tempDir_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Tavrilo::Host::GameHost> host_;
    std::optional<Tavrilo::Host::ScriptedPointer> pointer_;
};

} // namespace TavriloTest
