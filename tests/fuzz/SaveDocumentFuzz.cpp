// Fuzzes the save document reader: any text is read without a crash, and whatever it reads writes back as a
// document that reads again without a problem, to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/shell/SaveDocumentJson.h"
#include "util/Assert.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Tavrilo::SaveData document;
    const Tavrilo::SaveDocumentReadResult read = Tavrilo::SaveDocumentJson::Read(text, document);
    MORVALT_ASSERT(read.parsed || !read.errors.empty(), "a text refused without a reason");
    if (!read.parsed) {
        return 0;
    }
    const std::string written = Tavrilo::SaveDocumentJson::Write(document);
    Tavrilo::SaveData again;
    const Tavrilo::SaveDocumentReadResult reread = Tavrilo::SaveDocumentJson::Read(written, again);
    MORVALT_ASSERT(reread.parsed && reread.errors.empty(), "a written document does not read back");
    MORVALT_ASSERT(Tavrilo::SaveDocumentJson::Write(again) == written, "a document changes on its way round");
    return 0;
}
