/*
 * Edits UTF-8 text by whole characters, treating a lead byte and the continuation bytes after it
 * as one. Type and Backspace both rest on this, so neither splits a character of well-formed text.
 */
#include "platform/ui/TextInput.h"

#include "platform/reflect/FieldChecks.h"

namespace Platform {

namespace {

// Continuation bytes have the bits 10xxxxxx. In the pair C3 A9 only A9 matches, so CharacterCount
// counts one character.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

int CharacterCount(std::string_view utf8) {
    int n = 0;
    for (char c : utf8) {
        n += IsContinuation(c) ? 0 : 1;
    }
    return n;
}

} // namespace

void TextInput::Type(std::string_view utf8) {
    int count = CharacterCount(text);
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t end = i + 1;
        while (end < utf8.size() && IsContinuation(utf8[end])) {
            ++end;
        }
        // The rest of the input is dropped at the limit; characters already appended stay.
        if (characterLimit > 0 && count >= characterLimit) {
            return;
        }
        text.append(utf8.substr(i, end - i));
        ++count;
        i = end;
    }
}

void TextInput::Backspace() {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        // Trailing continuation bytes go first; removing the lead byte ends the loop.
        if (!IsContinuation(last)) {
            return;
        }
    }
}

void TextInput::Validate(FieldIssues& issues) {
    RequirePositive(fontSize, 28.0f, "fontSize", issues);
    RequireNotNegative(characterLimit, 0, "characterLimit", issues);
}

} // namespace Platform
