// Singleton: the save document in memory, kept for the whole process (it survives reloads of the game
// scene), and its trip to and from the preference store under "GameSave". The application owns the one
// instance and hands its holder to Init, which every start of the game scene calls.
//
// A stored text that cannot be read as a document (not JSON, too deep, not an object, or an object with none
// of the document's keys) is never dropped: it is copied aside under
// "GameSave.unreadable.<n>" (the first n not yet used), every problem is logged as an error with its
// JSON path, and the game goes on with what could be read, or a new document when nothing could.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/common/SaveData.h"
#include "platform/Services.h"

namespace Platform {
class Log;
class PreferenceStore;
} // namespace Platform

namespace Tavrilo {

class Singleton {
public:
    // The preference key of the save document.
    static constexpr std::string_view SaveDataPath = "GameSave";
    // Unreadable stored texts are kept under this prefix followed by a number.
    static constexpr std::string_view UNREADABLE_PREFIX = "GameSave.unreadable.";
    static constexpr int TARGET_FRAME_RATE = 60;

    // First call (instance empty): sets the target frame rate to 60, creates the instance on the
    // services' preference store and log, and builds the component registry. Every call: LoadSave.
    static void Init(std::unique_ptr<Singleton>& instance, const Platform::Services& services);

    Singleton(Platform::PreferenceStore& prefs, Platform::Log& log) : prefs_(prefs), log_(log) {}

    // saveData = the document stored under "GameSave", or a new document when there is none.
    void LoadSave();
    // False and value = none when the store has no entry for key; else value = the stored string and
    // the result is whether it is non-empty.
    bool TryGetPreferenceString(std::string_view key, std::optional<std::string>& value) const;
    // Writes saveData under "GameSave" and has the store write it to disk at once. useDebug has no effect.
    void Save(bool useDebug);

    // The document root in memory.
    SaveData saveData;

private:
    // Copies text aside under the first free unreadable key (or finds the key that already holds it) and
    // has it written to disk at once; returns that key.
    std::string KeepAside(const std::string& text);

    Platform::PreferenceStore& prefs_;
    Platform::Log& log_;
};

} // namespace Tavrilo
