// The key-value preference store the game keeps its progress in: string keys to string values. Changes
// are held in memory and reach the disk together at the next Flush; a flush is all or nothing, so the
// stored values are always those of one flush or another, never a mix or a half-written value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // The value under key (including changes not flushed yet), or nothing when there is no entry.
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    // Whether there is an entry for key; an entry may hold the empty string.
    virtual bool Has(std::string_view key) const = 0;
    // Creates or replaces the entry for key.
    virtual void Set(std::string_view key, std::string_view value) = 0;
    // Removes the entry for key; nothing when there is none.
    virtual void Delete(std::string_view key) = 0;
    // Writes every change since the last flush in one transaction and returns once it is durable on disk.
    // False (and a logged warning) when it could not be written; the changes then stay pending.
    virtual bool Flush() = 0;
};

} // namespace Platform
