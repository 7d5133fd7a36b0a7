// Everything a content tree holds once it has loaded without an error: the data assets by id, the object
// templates by name and the scenes by name. Assets and templates live as long as the database (the whole
// process); a scene is a stored tree that each load copies into a fresh Scene.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/reflect/Asset.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Scene.h"

namespace Platform {

class ContentDatabase {
public:
    // Where something was written: the file relative to the content root and the JSON path inside it.
    struct Place {
        std::string file;
        std::string jsonPath;
    };

    struct AssetEntry {
        std::string typeName;
        // The file that defines the asset, relative to the content root.
        std::string file;
        std::unique_ptr<Asset> asset;
    };

    // The asset with that id, or null.
    const Asset* FindAsset(std::string_view id) const;
    template <class T> const T* FindAsset(std::string_view id) const {
        return dynamic_cast<const T*>(FindAsset(id));
    }
    const AssetEntry* FindAssetEntry(std::string_view id) const;
    // The template with that name, or null.
    const ObjectTemplate* FindTemplate(std::string_view name) const;
    bool HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }
    // Copies the stored scene's root objects, in order, into scene (normally new and empty); references
    // between its objects point into the copy. The scene must exist (HasScene).
    void BuildScene(std::string_view name, Scene& scene) const;

    // The stored roots of a scene, as the children of the returned object; null when there is no such scene.
    const SceneObject* StoredScene(std::string_view name) const;
    // The file that defines the scene, relative to the content root; empty when there is no such scene.
    std::string SceneFile(std::string_view name) const;
    // Where a behaviour of a stored scene, or a part (object, behaviour, component) of a template instance
    // in one, is written; null for anything else.
    const Place* FindPlace(const Object* authored) const;

    std::size_t AssetCount() const { return assets_.size(); }
    std::size_t TemplateCount() const { return templates_.size(); }
    std::size_t SceneCount() const { return scenes_.size(); }
    std::vector<std::string> SceneNames() const;

    // Filling the database (the loader does it); an id or name already present is a loader bug.
    void AddAsset(std::string id, AssetEntry entry);
    void AddTemplate(std::unique_ptr<ObjectTemplate> stored);
    // The scene's roots arrive as the children of holder, a detached object; file defines the scene.
    void AddScene(std::string name, std::string file, std::unique_ptr<SceneObject> holder);
    void AddPlace(const Object* authored, Place place);

private:
    std::map<std::string, AssetEntry, std::less<>> assets_;
    std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>> templates_;
    // Each scene's roots, stored as the children of a holder object outside any scene.
    std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> scenes_;
    std::map<std::string, std::string, std::less<>> sceneFiles_;
    std::unordered_map<const Object*, Place> places_;
};

} // namespace Platform
