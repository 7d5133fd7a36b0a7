#include "game/shell/SaveDocumentJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/json/JsonDocument.h"
#include "platform/json/JsonScalarReader.h"
#include "util/TextFormat.h"

namespace Tavrilo {

namespace {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};

// Builds an ordered JSON object from a record's Visit list.
class Writer {
public:
    template <class T> void operator()(const char* key, const T& field) { object_[key] = ToJson(field); }

    template <class T> static ordered_json ToJson(const T& value) {
        if constexpr (std::is_same_v<T, float>) {
            // JSON has no NaN or infinity; no saved quantity may hold one, so such a value is written as 0.
            return std::isfinite(value) ? ordered_json(Morvalt::GenericUti::ShortestDouble(value))
                                        : ordered_json(0.0);
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
                             std::is_same_v<T, std::string>) {
            return ordered_json(value);
        } else if constexpr (IsVector<T>::value) {
            ordered_json array = ordered_json::array();
            for (const auto& item : value) {
                array.push_back(ToJson(item));
            }
            return array;
        } else {
            Writer nested;
            // Visit only hands the fields to the writer, which reads them.
            const_cast<T&>(value).Visit(nested);
            return std::move(nested.object_);
        }
    }

private:
    ordered_json object_ = ordered_json::object();
};

// Reads the keys of one JSON object into a record's Visit list, collecting what it cannot use.
class Reader {
public:
    Reader(const json& object, std::string path, std::vector<std::string>& errors)
        : object_(object), path_(std::move(path)), errors_(errors) {}

    template <class T> void operator()(const char* key, T& field) {
        const auto it = object_.find(key);
        if (it != object_.end()) {
            ReadValue(*it, path_ + "/" + key, field, errors_);
        }
    }

    // Whether value was read into field; field is untouched and the problem noted when it was not.
    template <class T>
    static bool ReadValue(const json& value, const std::string& path, T& field,
                          std::vector<std::string>& errors) {
        std::string problem;
        if constexpr (std::is_same_v<T, std::string>) {
            // An absent string is written as an empty one; null stands for it too.
            if (value.is_null()) {
                field.clear();
            } else {
                problem = Platform::ReadJsonScalar(value, field);
            }
        } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                             std::is_same_v<T, bool>) {
            problem = Platform::ReadJsonScalar(value, field);
        } else if constexpr (IsVector<T>::value) {
            problem = ReadList(value, path, field, errors);
        } else if (value.is_object()) {
            Reader nested(value, path, errors);
            field.Visit(nested);
        } else {
            problem = Platform::JsonWrongType("an object", value);
        }
        if (!problem.empty()) {
            errors.push_back(path + ": " + problem);
        }
        return problem.empty();
    }

private:
    // A list is replaced by the readable items of the array; an unreadable item is left out.
    template <class Item>
    static std::string ReadList(const json& value, const std::string& path, std::vector<Item>& field,
                                std::vector<std::string>& errors) {
        if (value.is_null()) {
            field.clear();
            return {};
        }
        if (!value.is_array()) {
            return Platform::JsonWrongType("an array", value);
        }
        std::vector<Item> items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            Item item{};
            if (ReadValue(value[i], path + "/" + std::to_string(i), item, errors)) {
                items.push_back(std::move(item));
            }
        }
        field = std::move(items);
        return {};
    }

    const json& object_;
    std::string path_;
    std::vector<std::string>& errors_;
};

// Collects the keys of a record's Visit list.
class KeyLister {
public:
    template <class T> void operator()(const char* key, const T& /*field*/) { keys.emplace_back(key); }
    std::vector<std::string> keys;
};

// Whether object has at least one of the keys of record.
template <class Record> bool HasAnyKeyOf(const json& object, Record& record) {
    KeyLister lister;
    record.Visit(lister);
    return std::any_of(lister.keys.begin(), lister.keys.end(),
                       [&object](const std::string& key) { return object.contains(key); });
}

} // namespace

std::string SaveDocumentJson::Write(const SaveData& document) {
    return Writer::ToJson(document).dump();
}

SaveDocumentReadResult SaveDocumentJson::Read(std::string_view text, SaveData& document) {
    SaveDocumentReadResult result;
    Platform::JsonDocument parsed = Platform::ParseJsonDocument(text);
    if (!parsed.Ok()) {
        result.errors.push_back((parsed.errorPath.empty() ? "/" : parsed.errorPath) + ": " + parsed.error);
        return result;
    }
    const json& root = parsed.value;
    if (!root.is_object()) {
        result.errors.push_back("/: " +
                                Platform::JsonWrongType("an object with the key \"gameSaveData\"", root));
        return result;
    }
    // An object with none of the document's keys is some other text, not an empty document: reading it as
    // one would overwrite it with a new game at the next save.
    const json* records = root.contains("gameSaveData") ? &root["gameSaveData"] : nullptr;
    if (records == nullptr || (records->is_object() && !HasAnyKeyOf(*records, *document.gameSaveData))) {
        result.errors.emplace_back(
            records == nullptr
                ? "/: not a save document: it has no \"gameSaveData\""
                : "/gameSaveData: not a save document: it has none of the keys of the records");
        return result;
    }
    result.parsed = true;
    Reader reader(root, "", result.errors);
    document.Visit(reader);
    return result;
}

} // namespace Tavrilo
