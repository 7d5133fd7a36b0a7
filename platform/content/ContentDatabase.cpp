/*
 * Stores loaded content in maps by id or name and answers lookups with pointers to what it owns,
 * or null. Scenes are kept as trees under a holder object, and BuildScene copies such a tree so
 * that the stored one stays unchanged.
 */
#include "platform/content/ContentDatabase.h"

#include "platform/scene/TreeCopy.h"
#include "util/Assert.h"

namespace Platform {

const Asset* ContentDatabase::FindAsset(std::string_view id) const {
    const AssetEntry* entry = FindAssetEntry(id);
    return entry == nullptr ? nullptr : entry->asset.get();
}

const ContentDatabase::AssetEntry* ContentDatabase::FindAssetEntry(std::string_view id) const {
    const auto it = assets_.find(id);
    return it == assets_.end() ? nullptr : &it->second;
}

const ObjectTemplate* ContentDatabase::FindTemplate(std::string_view name) const {
    const auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

void ContentDatabase::BuildScene(std::string_view name, Scene& scene) const {
    const auto it = scenes_.find(name);
    MORVALT_ASSERT(it != scenes_.end(), "building a scene the content does not hold (ask HasScene first)");
    TreeCopy copy(*it->second);
    std::unique_ptr<SceneObject> holder = copy.TakeRoot();
    while (holder->ChildCount() > 0) {
        // Taking the first child each time keeps the order: A, B, C leave as A, then B, then C,
        // until the holder is empty.
        scene.AddRoot(holder->ReleaseChild(*holder->Child(0)));
    }
}

const SceneObject* ContentDatabase::StoredScene(std::string_view name) const {
    const auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second.get();
}

std::string ContentDatabase::SceneFile(std::string_view name) const {
    const auto it = sceneFiles_.find(name);
    return it == sceneFiles_.end() ? std::string() : it->second;
}

const ContentDatabase::Place* ContentDatabase::FindPlace(const Object* authored) const {
    const auto it = places_.find(authored);
    return it == places_.end() ? nullptr : &it->second;
}

void ContentDatabase::AddPlace(const Object* authored, Place place) {
    // Unlike the other Add methods, this one replaces an earlier entry for the same object.
    places_[authored] = std::move(place);
}

void ContentDatabase::AddAsset(std::string id, AssetEntry entry) {
    const bool added = assets_.emplace(std::move(id), std::move(entry)).second;
    MORVALT_ASSERT(added, "an asset id was added twice");
}

void ContentDatabase::AddTemplate(std::unique_ptr<ObjectTemplate> stored) {
    // The name is copied first because the next line gives stored away.
    const std::string name = stored->Name();
    const bool added = templates_.emplace(name, std::move(stored)).second;
    MORVALT_ASSERT(added, "a template name was added twice");
}

void ContentDatabase::AddScene(std::string name, std::string file, std::unique_ptr<SceneObject> holder) {
    // The file goes in first, while name is still intact; the next line moves name into the scene
    // map.
    sceneFiles_.emplace(name, std::move(file));
    const bool added = scenes_.emplace(std::move(name), std::move(holder)).second;
    MORVALT_ASSERT(added, "a scene name was added twice");
}

std::vector<std::string> ContentDatabase::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, holder] : scenes_) {
        names.push_back(name);
    }
    return names;
}

} // namespace Platform
