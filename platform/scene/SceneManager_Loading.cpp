// Loading scenes by name. Requests queue up and complete at the start of the next frame, as a platform
// that loads in the background would: an additive load's scene exists (empty) from the request on, so a
// second request for the same name can see it is already loaded.
#include <algorithm>

#include "platform/Services.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "util/Assert.h"

namespace Platform {

Scene* SceneManager::LoadSceneAdditive(std::string name) {
    if (source_ == nullptr || !source_->HasScene(name)) {
        return nullptr;
    }
    Scene& scene = CreateScene(name);
    pending_.push_back({PendingLoad::Kind::Additive, std::move(name), &scene});
    return &scene;
}

bool SceneManager::LoadScene(std::string name) {
    if (source_ == nullptr || !source_->HasScene(name)) {
        return false;
    }
    pending_.push_back({PendingLoad::Kind::Replace, std::move(name), nullptr});
    return true;
}

void SceneManager::UnloadSceneAsync(Scene& scene) {
    pending_.push_back({PendingLoad::Kind::Unload, scene.Name(), &scene});
}

bool SceneManager::IsUnloadPending(const Scene& scene) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const PendingLoad& request) {
        return request.kind == PendingLoad::Kind::Unload && request.scene == &scene;
    });
}

void SceneManager::CompletePendingLoads() {
    // Building a scene may request further loads (an object's Awake); those wait for the next call.
    std::vector<PendingLoad> batch;
    batch.swap(pending_);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const PendingLoad& request = batch[i];
        const bool loaded = std::any_of(scenes_.begin(), scenes_.end(),
                                        [&](const auto& s) { return s.get() == request.scene; });
        switch (request.kind) {
        case PendingLoad::Kind::Additive:
            if (loaded) {
                BuildFromSource(request.name, *request.scene);
            }
            break;
        case PendingLoad::Kind::Unload:
            if (loaded) {
                UnloadScene(*request.scene);
            }
            break;
        case PendingLoad::Kind::Replace:
            CompleteReplace(request.name);
            // Loads queued before the replacement belong to scenes that are gone.
            for (std::size_t j = i + 1; j < batch.size(); ++j) {
                batch[j].scene = nullptr;
            }
            break;
        }
    }
}

void SceneManager::CompleteReplace(const std::string& name) {
    UnloadAll();
    if (services_ != nullptr && services_->time != nullptr) {
        services_->time->MarkSceneLoaded();
    }
    Scene& scene = CreateScene(name);
    active_ = &scene;
    BuildFromSource(name, scene);
}

void SceneManager::BuildFromSource(const std::string& name, Scene& scene) {
    source_->BuildScene(name, scene);
    // Worlds that read a whole scene (the navmesh takes the map's walkable ground) do so as soon as it is
    // there.
    OnSceneBuilt.Invoke(scene);
}

} // namespace Platform
