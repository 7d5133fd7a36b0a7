/*
 * Runs a headless game host for a test, together with its data folder, raise recorder and scripted
 * input. Open builds the host from the stored options and connects the recorder and the input to
 * it; Reopen closes it and does the same again on the same folder. Raises recorded before a Close
 * stay in the recorder.
 */
#include "tests/kit/TestHost.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "host/InputScript.h"

namespace TavriloTest {

std::filesystem::path RepositoryPath(const std::filesystem::path& relative) {
    const char* root = std::getenv("TAVRILO_SOURCE_DIR");
    EXPECT_NE(root, nullptr) << "ctest sets TAVRILO_SOURCE_DIR";
    // An absolute path passes through unchanged, as the path operator / drops the left side for
    // one. Without the variable the test fails, but the path falls back to the working directory.
    return std::filesystem::path(root != nullptr ? root : ".") / relative;
}

TestHost::TestHost(const TestHostOptions& options)
    : options_(options), dataDir_(options.dataDir.empty() ? tempDir_.Path() : options.dataDir) {
    Open();
}

void TestHost::Open() {
    Tavrilo::Host::GameHostOptions hostOptions;
    hostOptions.dataDir = dataDir_;
    hostOptions.echoLog = false;
    hostOptions.sceneSource = options_.scenes;
    if (options_.scenes == nullptr) {
        hostOptions.contentDir = RepositoryPath(options_.content.empty() ? "content" : options_.content);
    }
    Tavrilo::Host::GameHost::OpenResult opened = Tavrilo::Host::GameHost::Open(hostOptions);
    EXPECT_TRUE(opened.host) << opened.error;
    host_ = std::move(opened.host);
    if (!host_) {
        return;
    }
    // Looks up host_ at each raise, which is why Close must remove this source before it resets
    // the host.
    recorder.SetFrameSource([this] { return static_cast<std::int64_t>(host_->runtime().FrameNumber()); });
    host_->process().raiseTrace = recorder.TraceObserver();
    if (!options_.input.empty()) {
        PlayInput(options_.input);
    }
}

void TestHost::Close() {
    // The game's last raises, while the host goes, come after its frame loop is gone.
    recorder.SetFrameSource({});
    // The host goes before the pointer, because the frame hook set by PlayInput uses pointer_.
    host_.reset();
    pointer_.reset();
}

void TestHost::Reopen() {
    Close();
    Open();
}

TestHost::~TestHost() {
    Close();
}

void TestHost::PlayInput(const std::filesystem::path& script) {
    Tavrilo::Host::InputScriptResult loaded = Tavrilo::Host::LoadInputScript(RepositoryPath(script).string());
    // A failed ASSERT returns from here, so a bad script leaves pointer_ and the hooks as they
    // were.
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    pointer_.emplace(std::move(loaded.script), host_->pointer());
    // The clock is read anew at each hook call, so events fall due by the game's own time.
    host_->runtime().SetHooks({[this] { pointer_->Deliver(host_->services().time->FrameClock()); }});
}

void TestHost::Frames(int count, float frameTime) {
    for (int i = 0; i < count; ++i) {
        host_->RunFrame(frameTime);
    }
}

Tavrilo::GameManager* TestHost::Manager() {
    return host_->scenes().FindObjectOfType<Tavrilo::GameManager>();
}

Kelbrin::GameEvent& TestHost::Bus() {
    Tavrilo::GameManager* manager = Manager();
    EXPECT_NE(manager, nullptr) << "the base scene has not loaded yet";
    return manager->GetMasterSystem()->GetGameEvent();
}

Kelbrin::EntityComponent* TestHost::EntityNamed(std::string_view name) const {
    for (Kelbrin::EntityComponent* holder : host_->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
        if (holder->GetSceneObject().name == name) {
            return holder;
        }
    }
    return nullptr;
}

} // namespace TavriloTest
