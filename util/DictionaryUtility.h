// Map helpers: a value with a fallback, and an add that leaves a present key alone.
#pragma once

namespace Morvalt::GenericUti::DictionaryUtility {

// The value for key, or defaultValue.
template <class Map, class Key, class Value>
typename Map::mapped_type Get(const Map& dictionary, const Key& key, const Value& defaultValue) {
    const auto it = dictionary.find(key);
    return it != dictionary.end() ? it->second : typename Map::mapped_type(defaultValue);
}

// Adds key with value when key is missing; true when added.
template <class Map, class Key, class Value>
bool AddIfHasnt(Map& dictionary, const Key& key, const Value& value) {
    return dictionary.emplace(key, value).second;
}

} // namespace Morvalt::GenericUti::DictionaryUtility
