// Loading runs in these steps: read every asset and template file into new objects (values are stored at
// once, references queued) and resolve their references, so that the templates are finished; read every
// scene file, copying the templates its instances name; resolve the scenes' references. Ids and names are
// checked for uniqueness as they are read. Only a tree without any error is handed out.
#include "platform/content/ContentLoader.h"

#include <deque>
#include <filesystem>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationControllerAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/AssetTypeRegistry.h"
#include "platform/content/CurvePreset.h"
#include "platform/content/JsonFieldReader.h"
#include "platform/content/ObjectTreeReader.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/render/PostProfile.h"
#include "platform/render/Sprite.h"
#include "platform/render/VertexAnimation.h"

namespace Platform {

using nlohmann::json;

namespace {

// The shared state of one load; each Read* method reads one file.
class TreeReading {
public:
    TreeReading(const ContentRoot& root, ContentDatabase& content) : root_(root), content_(content) {}

    // Each Read method opens its own scope and reports problems into errors instead of stopping
    // the load, so one run can report the problems of many files.
    void ReadAssetFile(const std::string& file);
    void ReadTemplateFile(const std::string& file);
    void ReadSceneFile(const std::string& file);
    // Sets the references queued so far (or reports them) and forgets them.
    void ResolvePending() {
        ResolveReferences(references_, scopes_, content_, errors);
        // Without this, the second call, after the scenes, would go through the references of the
        // assets and templates again.
        references_.clear();
    }
    // From now on scene instances are copied from the templates read so far.
    void FinishTemplates() { templates_.content = &content_; }
    // Hands the places of the scenes' behaviours and instance parts to the content.
    void KeepScenePlaces();
    // Puts each file's problems together, files in reading order; problems found while listing files
    // (which have no scope) come first.
    void GroupErrorsByFile();

    std::vector<ContentError> errors;

private:
    // Parses file into document and opens a scope for it; false (reported) when it cannot.
    bool Open(const std::string& file, json& document);
    // Call this only after Open has succeeded, since it takes the newest scope. Until
    // FinishTemplates has run, the context carries no template sources.
    ReadContext Context() {
        ReadContext context{scopes_.back(), scopes_.size() - 1, errors, references_};
        context.templates = templates_.content != nullptr ? &templates_ : nullptr;
        return context;
    }
    void ReadAsset(const json& value, const std::string& path);
    // Records that file defines name in the given table of names; false (reported) for a second one.
    bool Claim(std::map<std::string, std::string, std::less<>>& defined, const std::string& name,
               const std::string& file, const std::string& path);

    const ContentRoot& root_;
    ContentDatabase& content_;
    // A deque, because templates_ keeps the addresses of template scopes while scene files append
    // more; adding at the end of a deque leaves existing elements where they are.
    std::deque<FileScope> scopes_;
    std::vector<PendingReference> references_;
    TemplateSources templates_;
    // Indices into scopes_ of the scene files alone, so that KeepScenePlaces passes over assets
    // and templates.
    std::vector<std::size_t> sceneScopes_;
    // Each table maps an id or name to the file that first claimed it. The three are separate, so
    // an asset, a template and a scene may share a name.
    std::map<std::string, std::string, std::less<>> assetFiles_;
    std::map<std::string, std::string, std::less<>> templateFiles_;
    std::map<std::string, std::string, std::less<>> sceneFiles_;
    // What a duplicate id left over: kept until the load ends, since queued references point into it.
    std::vector<std::unique_ptr<Asset>> discardedAssets_;
    std::vector<std::unique_ptr<SceneObject>> discardedTrees_;
};

bool TreeReading::Open(const std::string& file, json& document) {
    const ContentRoot::Resolved resolved = root_.Resolve(file);
    std::string text;
    std::string error;
    if (!resolved.Ok()) {
        errors.push_back({file, "", resolved.error});
        return false;
    }
    if (!ContentRoot::ReadText(resolved.path, text, error)) {
        errors.push_back({file, "", error});
        return false;
    }
    try {
        document = json::parse(text);
    } catch (const json::exception& e) {
        const std::string what = e.what();
        const std::size_t detail = what.find("] ");
        errors.push_back(
            {file, "", "not valid JSON: " + what.substr(detail == std::string::npos ? 0 : detail + 2)});
        return false;
    }
    // The scope is opened only once the JSON has parsed, so a file that fails earlier has none and
    // GroupErrorsByFile puts its error in the leading group.
    scopes_.push_back(FileScope{file, {}, {}, {}});
    return true;
}

bool TreeReading::Claim(std::map<std::string, std::string, std::less<>>& defined, const std::string& name,
                        const std::string& file, const std::string& path) {
    // emplace leaves an existing entry alone, so for a duplicate it->second still names the first
    // file, which the message quotes.
    const auto [it, isNew] = defined.emplace(name, file);
    if (!isNew) {
        errors.push_back({file, path, "duplicate id \"" + name + "\" (first defined in " + it->second + ")"});
    }
    return isNew;
}

// Checks the type and the id before creating anything, and gives up on this asset at the first of
// these that fails. Problems in the remaining fields are looked for only once the class is known.
void TreeReading::ReadAsset(const json& value, const std::string& path) {
    ReadContext context = Context();
    if (!value.is_object()) {
        context.Fail(path, JsonWrongType("an asset object", value));
        return;
    }
    const auto type = value.find("type");
    const auto id = value.find("id");
    if (type == value.end() || !type->is_string()) {
        context.Fail(JsonChild(path, "type"), "missing \"type\" (an asset class name)");
        return;
    }
    if (id == value.end() || !id->is_string() || id->get<std::string>().empty()) {
        context.Fail(JsonChild(path, "id"), "missing \"id\" (the name other files refer to the asset by)");
        return;
    }
    const std::string typeName = type->get<std::string>();
    const AssetTypeRegistry::Entry* entry = AssetTypeRegistry::Find(typeName);
    if (entry == nullptr) {
        context.Fail(JsonChild(path, "type"), "unknown type \"" + typeName + "\"");
        return;
    }
    const std::string assetId = id->get<std::string>();
    std::unique_ptr<Asset> asset = entry->create();
    JsonFieldReader::ReadObject(context, value, path, typeName,
                                [&](FieldVisitor& reader) { entry->accept(*asset, reader); }, {"type", "id"});
    // The id is claimed after the fields are read, so a duplicate has its own field problems
    // reported too. By then references into it may be queued, which is why the losing asset is
    // kept and not destroyed here.
    if (Claim(assetFiles_, assetId, context.scope.file, JsonChild(path, "id"))) {
        content_.AddAsset(assetId, {typeName, context.scope.file, std::move(asset)});
    } else {
        discardedAssets_.push_back(std::move(asset));
    }
}

void TreeReading::ReadAssetFile(const std::string& file) {
    json document;
    if (!Open(file, document)) {
        return;
    }
    // A file holds either one asset or an array of them. Anything that is not an array goes to
    // ReadAsset, which rejects what is not an object; an empty array defines nothing and is no
    // error.
    if (!document.is_array()) {
        ReadAsset(document, "");
        return;
    }
    for (std::size_t i = 0; i < document.size(); ++i) {
        // The index becomes the start of the JSON path, so a missing id in the third asset is
        // reported at /2/id.
        ReadAsset(document[i], JsonIndex("", i));
    }
}

void TreeReading::ReadTemplateFile(const std::string& file) {
    json document;
    if (!Open(file, document)) {
        return;
    }
    ReadContext context = Context();
    std::unique_ptr<SceneObject> root = ReadObjectTree(context, document, "");
    if (root == nullptr) {
        return;
    }
    // The raw pointer is taken before root is moved away; moving the unique_ptr changes the owner,
    // not the object's address.
    context.scope.roots.push_back(root.get());
    // The template's name is the file name without its extension: door.json defines "door". The
    // document itself has no say in it.
    const std::string name = std::filesystem::path(file).stem().string();
    if (Claim(templateFiles_, name, file, "")) {
        // Only the template that won the name is listed here, so the scope found under a name
        // belongs to the template stored under it.
        templates_.scopes.emplace(name, &context.scope);
        content_.AddTemplate(std::make_unique<ObjectTemplate>(name, std::move(root)));
    } else {
        discardedTrees_.push_back(std::move(root));
    }
}

void TreeReading::ReadSceneFile(const std::string& file) {
    json document;
    if (!Open(file, document)) {
        return;
    }
    ReadContext context = Context();
    sceneScopes_.push_back(context.scopeIndex);
    auto holder = std::make_unique<SceneObject>("scene");
    // Reads the objects straight from the document and ignores the visitor, since a scene has no
    // class whose fields could be visited.
    const auto readRoots = [&](FieldVisitor&) {
        const auto objects = document.find("objects");
        if (objects == document.end()) {
            context.Fail("", "missing field \"objects\"");
            return;
        }
        if (!objects->is_array()) {
            context.Fail("/objects", JsonWrongType("an array of scene objects", *objects));
            return;
        }
        for (std::size_t i = 0; i < objects->size(); ++i) {
            // A root that cannot be read is left out and the loop goes on, so the problems of
            // later roots are reported in the same run.
            if (auto root = ReadObjectTree(context, (*objects)[i], JsonIndex("/objects", i))) {
                context.scope.roots.push_back(&holder->AdoptChild(std::move(root)));
            }
        }
    };
    if (!JsonFieldReader::ReadObject(context, document, "", "scene", readRoots, {"objects"})) {
        return;
    }
    const std::string name = std::filesystem::path(file).stem().string();
    if (Claim(sceneFiles_, name, file, "")) {
        content_.AddScene(name, std::move(holder));
    } else {
        discardedTrees_.push_back(std::move(holder));
    }
}

void TreeReading::KeepScenePlaces() {
    for (const std::size_t index : sceneScopes_) {
        FileScope& scope = scopes_[index];
        // The paths are moved out of the scopes, so this runs once, after the last step that is
        // handed the scopes. The file name is copied because each entry of the scope needs it.
        for (auto& [object, jsonPath] : scope.places) {
            content_.AddPlace(object, {scope.file, std::move(jsonPath)});
        }
    }
}

void TreeReading::GroupErrorsByFile() {
    // Ranks start at 1 because group 0 takes errors whose file has no scope. With scopes a.json
    // and b.json, errors in the order b, a, x, b come out as x, a, b, b; within a group the order
    // of discovery stays. The keys view strings in scopes_, which must not change meanwhile.
    std::map<std::string_view, std::size_t> rank;
    for (std::size_t i = 0; i < scopes_.size(); ++i) {
        rank.emplace(scopes_[i].file, i + 1);
    }
    std::vector<std::vector<ContentError>> byFile(scopes_.size() + 1);
    for (ContentError& error : errors) {
        const auto it = rank.find(error.file);
        byFile[it == rank.end() ? 0 : it->second].push_back(std::move(error));
    }
    errors.clear();
    for (std::vector<ContentError>& group : byFile) {
        std::move(group.begin(), group.end(), std::back_inserter(errors));
    }
}

} // namespace

// Collects problems through all the steps and decides at the end: with even one error,
// result.content stays null and the partly filled database is destroyed on return.
ContentLoadResult ContentLoader::Load(const ContentRoot& root, Log* log) {
    // Runs on every load, which is harmless because a known class is not added twice. Classes of
    // other layers must be registered before this call, as types are looked up while files are
    // read.
    AssetTypeRegistry::Register<CurvePreset>();
    AssetTypeRegistry::Register<PhysicsSettings>();
    AssetTypeRegistry::Register<AnimationClip>();
    AssetTypeRegistry::Register<AnimationControllerAsset>();
    AssetTypeRegistry::Register<Sprite>();
    AssetTypeRegistry::Register<PostProfile>();
    AssetTypeRegistry::Register<AudioClip>();
    AssetTypeRegistry::Register<VertexAnimation>();
    ContentLoadResult result;
    auto content = std::make_unique<ContentDatabase>();
    TreeReading reading(root, *content);
    if (!root.Exists()) {
        // No file is involved here, so the folder itself stands in the error's file field.
        reading.errors.push_back({root.Directory().string(), "", "the content folder does not exist"});
    } else {
        for (const std::string& file : root.JsonFilesIn("assets", reading.errors)) {
            reading.ReadAssetFile(file);
        }
        for (const std::string& file : root.JsonFilesIn("templates", reading.errors)) {
            reading.ReadTemplateFile(file);
        }
        // This has to come before any scene is read: instances are copied from the templates, and
        // a reference still queued for a template would be set there and not in copies already
        // made.
        reading.ResolvePending();
        reading.FinishTemplates();
        for (const std::string& file : root.JsonFilesIn("scenes", reading.errors)) {
            reading.ReadSceneFile(file);
        }
        reading.ResolvePending();
        reading.KeepScenePlaces();
        // Comes after the last step that can add an error, since one added later would stand
        // outside its file's group.
        reading.GroupErrorsByFile();
    }
    result.errors = std::move(reading.errors);
    if (result.errors.empty()) {
        result.content = std::move(content);
    }
    // The log is optional; without one the caller still gets every error in the result.
    if (log != nullptr) {
        for (const ContentError& error : result.errors) {
            log->Error(error.Message());
        }
    }
    return result;
}

} // namespace Platform
