// The save document as JSON text. Writing puts every key in document order (the order of the records'
// Visit lists), floats in their shortest round-trip form. Reading accepts keys in any order, ignores
// keys a record does not have and leaves a missing key at its new value; a value of the wrong type is
// reported and left at its new value too, so the rest of the document still loads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/common/SaveData.h"

namespace Tavrilo {

struct SaveDocumentReadResult {
    // False when the text is no document at all (not JSON, nested past the limit of JSON files, not an
    // object, or an object with none of the document's keys): nothing was read.
    bool parsed = false;
    // Each problem as "<json path>: <reason>" (the reasons of Platform's JSON scalar reader), for example
    // "/gameSaveData/resDatas/0/count: wrong value type: expected an integer, got string". Empty when the
    // whole text was read.
    std::vector<std::string> errors;
};

class SaveDocumentJson {
public:
    static std::string Write(const SaveData& document);
    // Reads text into document, which should be new: keys the text lacks keep document's values.
    static SaveDocumentReadResult Read(std::string_view text, SaveData& document);
};

} // namespace Tavrilo
