/*
 * Settles the references queued during reading, once the whole tree is in memory.
 * ResolveReferences picks a resolver by the kind of field in each queue entry; a resolver returns
 * an empty string after setting the field, or the reason it could not, and that reason becomes a
 * ContentError at the place the reference was written. An object path is parsed, walked down from
 * the roots of its own file's scope and narrowed to the targets the field accepts. Asset ids,
 * template names and curve preset ids are looked up in the database instead.
 */
#include "platform/content/ContentReferences.h"

#include <charconv>
#include <string_view>

#include "platform/content/ContentDatabase.h"
#include "platform/content/CurvePreset.h"

namespace Platform {

namespace {

// A parsed object path. The parts are views into the parsed text, so that text must outlive this
// struct; index is the number after "#", or 0 without one.
struct ObjectPath {
    std::vector<std::string_view> parts;
    std::size_t index = 0;
    bool valid = false;
};

// Splits "/Player/Hand#1" into the parts "Player" and "Hand" and the index 1. Each early return
// leaves valid false, so the caller must test it before using the rest.
ObjectPath ParseObjectPath(std::string_view text) {
    ObjectPath path;
    // The last "#" starts the index, so an object whose name contains "#" can only be reached with
    // an explicit index behind the name.
    if (const std::size_t hash = text.rfind('#'); hash != std::string_view::npos) {
        const std::string_view number = text.substr(hash + 1);
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), path.index);
        // The number must fill the whole rest of the text: "#", "#-1", "#1x" and a value too large
        // for size_t are all refused.
        if (ec != std::errc{} || end != number.data() + number.size() || number.empty()) {
            return path;
        }
        text = text.substr(0, hash);
    }
    if (text.size() < 2 || text.front() != '/') {
        return path;
    }
    // The bound is <= so that a trailing slash is caught: for "/A/" the last round begins at 3,
    // the text's size, finds an empty part and fails. "/A" ends with start at 3, past its size of
    // 2.
    for (std::size_t start = 1; start <= text.size();) {
        const std::size_t slash = std::min(text.find('/', start), text.size());
        if (slash == start) {
            return path;
        }
        path.parts.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    path.valid = true;
    return path;
}

// Finds the object a path names; on failure returns null with the reason.
SceneObject* FindObject(const FileScope& scope, const ObjectPath& path, std::string& reason) {
    // Points at the scope's roots for the first part and at children for later ones.
    const std::vector<SceneObject*>* level = &scope.roots;
    std::vector<SceneObject*> children;
    SceneObject* found = nullptr;
    std::string walked;
    for (const std::string_view part : path.parts) {
        found = nullptr;
        for (SceneObject* candidate : *level) {
            if (candidate->name != part) {
                continue;
            }
            // The scan goes on after a match, because siblings may share a name. Taking the first
            // would bind the reference to an arbitrary one of them, so a second match at any depth
            // is an error.
            if (found != nullptr) {
                reason = "ambiguous reference: two objects at \"" + walked + "/" + std::string(part) + "\"";
                return nullptr;
            }
            found = candidate;
        }
        // Extended before the check, so the message ends at the part that failed:
        // "/Player/Hand/Ring" without a Hand reports "/Player/Hand".
        walked += "/" + std::string(part);
        if (found == nullptr) {
            reason = "dangling reference: no object at \"" + walked + "\"";
            return nullptr;
        }
        // Safe to refill only here, after the loop over *level, since level may already point at
        // this vector.
        children.clear();
        for (int c = 0; c < found->ChildCount(); ++c) {
            children.push_back(found->Child(c));
        }
        level = &children;
    }
    return found;
}

// The object itself when the field takes scene objects, then its behaviours and components in order.
std::vector<Object*> FittingTargets(const FileScope& scope, SceneObject& object,
                                    const ObjectRefField& field) {
    std::vector<Object*> fitting;
    if (field.Accepts(&object)) {
        fitting.push_back(&object);
    }
    if (const auto it = scope.targets.find(&object); it != scope.targets.end()) {
        for (Object* target : it->second) {
            // Only accepted targets are counted by "#n": with behaviours A, B, A and a field that
            // takes A, "#1" is the third behaviour.
            if (field.Accepts(target)) {
                fitting.push_back(target);
            }
        }
    }
    return fitting;
}

// Without "#n" the first fitting target is taken, even when the object carries several.
std::string ResolveObject(const PendingReference& ref, const ObjectRefField& field, const FileScope& scope) {
    const ObjectPath path = ParseObjectPath(ref.target);
    if (!path.valid) {
        return "bad object path \"" + ref.target + "\" (expected \"/Root/Child\", optionally with \"#n\")";
    }
    std::string reason;
    SceneObject* object = FindObject(scope, path, reason);
    if (object == nullptr) {
        return reason;
    }
    const std::vector<Object*> fitting = FittingTargets(scope, *object, field);
    if (fitting.empty()) {
        return "wrong target: \"" + ref.target + "\" carries no " + std::string(field.TargetTypeName());
    }
    // The index counts from 0, so with two fitting targets "#1" is the last valid one and "#2" is
    // reported as dangling.
    if (path.index >= fitting.size()) {
        return "dangling reference: \"" + ref.target + "\" carries " + std::to_string(fitting.size()) + " " +
               std::string(field.TargetTypeName());
    }
    field.Set(fitting[path.index]);
    return {};
}

std::string ResolveAsset(const PendingReference& ref, const AssetRefField& field, const ContentDatabase& db) {
    const ContentDatabase::AssetEntry* entry = db.FindAssetEntry(ref.target);
    if (entry == nullptr) {
        return "dangling reference: no asset \"" + ref.target + "\"";
    }
    // Set refuses an asset of the wrong type, which is told apart from a missing id so that the
    // message can name the type found.
    if (!field.Set(entry->asset.get())) {
        return "wrong target: asset \"" + ref.target + "\" is of type " + entry->typeName + ", not " +
               std::string(field.TargetTypeName());
    }
    return {};
}

std::string ResolveTemplate(const PendingReference& ref, const TemplateRefField& field,
                            const ContentDatabase& db) {
    const ObjectTemplate* found = db.FindTemplate(ref.target);
    if (found == nullptr) {
        return "dangling reference: no template \"" + ref.target + "\"";
    }
    // A template can exist and still not fit: the field may ask for something that its root object
    // does not carry.
    if (!field.Set(found)) {
        return "wrong target: template \"" + ref.target + "\" has no " + std::string(field.TargetTypeName()) +
               " on its root";
    }
    return {};
}

// Unlike the other resolvers this one copies: the field gets its own keys and keeps no link to the
// preset.
std::string ResolveCurvePreset(const PendingReference& ref, const CurvePresetTarget& target,
                               const ContentDatabase& db) {
    const ContentDatabase::AssetEntry* entry = db.FindAssetEntry(ref.target);
    if (entry == nullptr) {
        return "dangling reference: no curve preset \"" + ref.target + "\"";
    }
    // Asset ids share one namespace across types, so the id may name an asset that is no preset.
    const auto* preset = dynamic_cast<const CurvePreset*>(entry->asset.get());
    if (preset == nullptr) {
        return "wrong target: asset \"" + ref.target + "\" is of type " + entry->typeName + ", not " +
               std::string(CurvePreset::TYPE_NAME);
    }
    *target.curve = preset->curve;
    return {};
}

} // namespace

// One failed reference does not stop the others; its field is simply not set. Each entry's scope
// must be a valid index into scopes, since it is not checked.
void ResolveReferences(const std::vector<PendingReference>& references, const std::deque<FileScope>& scopes,
                       const ContentDatabase& content, std::vector<ContentError>& errors) {
    for (const PendingReference& ref : references) {
        const FileScope& scope = scopes[ref.scope];
        std::string reason;
        if (const auto* object = std::get_if<ObjectRefField>(&ref.field)) {
            reason = ResolveObject(ref, *object, scope);
        } else if (const auto* asset = std::get_if<AssetRefField>(&ref.field)) {
            reason = ResolveAsset(ref, *asset, content);
        } else if (const auto* templ = std::get_if<TemplateRefField>(&ref.field)) {
            reason = ResolveTemplate(ref, *templ, content);
        } else {
            // CurvePresetTarget is the only alternative left here. A new kind added to the variant
            // needs its own branch above, or std::get throws.
            reason = ResolveCurvePreset(ref, std::get<CurvePresetTarget>(ref.field), content);
        }
        if (!reason.empty()) {
            errors.push_back({scope.file, ref.jsonPath, std::move(reason)});
        }
    }
}

} // namespace Platform
