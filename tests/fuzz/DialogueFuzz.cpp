// Fuzzes the dialogue script reader: any text is read without a crash; the check and the read agree on
// whether it is a script; every problem has a line and a column; and what a script reads as can be asked
// for its parameters, and cut into groups and chunks.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dialogue/DSyntaxUtility.h"
#include "util/Assert.h"

using namespace DialogueSyntax;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    const DSyntaxUtility::ReadResult read = DSyntaxUtility::Read(script);
    MORVALT_ASSERT(DSyntaxUtility::Check(script).empty() == read.Ok(), "the check and the read disagree");
    MORVALT_ASSERT(read.Ok() || read.commands.empty(), "a refused script yielded commands");
    for (const DSyntaxUtility::ScriptError& error : read.errors) {
        MORVALT_ASSERT(error.line >= 1 && error.column >= 1 && !error.message.empty(),
                       "a problem without its place");
    }
    for (const auto& command : read.commands) {
        DSyntaxUtility::GetParameter(*command, 0);
        DSyntaxUtility::GetParameter(*command, "branchName");
        for (const std::string& parameter : command->parameters) {
            DSyntaxUtility::ReadParameter(parameter);
        }
    }
    DSyntaxUtility::SplitGroups(script, "BRANCH");
    DSyntaxUtility::SplitCommandChunks(script);
    return 0;
}
