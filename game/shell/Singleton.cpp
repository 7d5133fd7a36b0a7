/*
 * Moves the save document between memory and the preference store as JSON text. Init creates the
 * instance while its holder is empty, then reloads on every call, so changes not yet passed to
 * Save are replaced by the stored text. A text that reads with errors is copied aside before the
 * next Save can overwrite it.
 */
#include "game/shell/Singleton.h"

#include "game/GameTypes.h"
#include "game/shell/SaveDocumentJson.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/time/Time.h"
#include "util/Assert.h"

namespace Tavrilo {

void Singleton::Init(std::unique_ptr<Singleton>& instance, const Platform::Services& services) {
    if (instance == nullptr) {
        MORVALT_ASSERT(services.prefs != nullptr && services.log != nullptr,
                       "the save document needs the preference store and the log in the services");
        if (services.time != nullptr) {
            services.time->SetTargetFrameRate(TARGET_FRAME_RATE);
        }
        instance = std::make_unique<Singleton>(*services.prefs, *services.log);
        InitComponentRegistry();
    }
    instance->LoadSave();
}

void Singleton::LoadSave() {
    std::optional<std::string> text;
    // A missing entry and an empty one are treated alike: a new document, with nothing logged or
    // kept aside.
    if (!TryGetPreferenceString(SaveDataPath, text)) {
        saveData = SaveData();
        return;
    }
    SaveData loaded;
    const SaveDocumentReadResult read = SaveDocumentJson::Read(*text, loaded);
    if (!read.errors.empty()) {
        const std::string key = KeepAside(*text);
        for (const std::string& error : read.errors) {
            log_.Error(std::string(SaveDataPath) + ": " + error);
        }
        log_.Error(std::string(SaveDataPath) +
                   ": the stored document could not be read in full; it is kept under \"" + key +
                   "\" and the game goes on with " +
                   (read.parsed ? "the fields that could be read" : "a new document"));
    }
    // Errors and a usable document can come together, so parsed alone decides whether loaded is
    // taken over.
    saveData = read.parsed ? std::move(loaded) : SaveData();
}

bool Singleton::TryGetPreferenceString(std::string_view key, std::optional<std::string>& value) const {
    value = prefs_.Get(key);
    return value.has_value() && !value->empty();
}

void Singleton::Save(bool /*useDebug*/) {
    const std::string text = SaveDocumentJson::Write(saveData);
    // An empty result never replaces the stored document.
    if (text.empty()) {
        return;
    }
    prefs_.Set(SaveDataPath, text);
    prefs_.Flush();
}

std::string Singleton::KeepAside(const std::string& text) {
    // With another text under number 1 and nothing under 2, the copy goes to 2; existing copies
    // are not overwritten.
    for (int n = 1;; ++n) {
        const std::string key = std::string(UNREADABLE_PREFIX) + std::to_string(n);
        const std::optional<std::string> kept = prefs_.Get(key);
        // A missing entry compares unequal to every text, so it falls through to the free-key
        // branch.
        if (kept == text) {
            // Read again before a save replaced it: the copy made then still holds it.
            return key;
        }
        if (!kept) {
            prefs_.Set(key, text);
            // At once: the next save replaces the stored text, and this copy must be on disk by then.
            prefs_.Flush();
            return key;
        }
    }
}

} // namespace Tavrilo
