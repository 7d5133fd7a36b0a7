// DSyntaxWriter: the written forms of the dialogue script, which the reader (DSyntaxUtility) reads back to
// the same commands:
//   a command line    "[name] {parameter}\n" or "[name] parameter\n"; a script opens with the branch
//                     command and the wrapped "START"; a spoken line is "[actor] text\n";
//   a parameter       "{name: value}", or "{value}" without a name;
//   a command         "[name] " and its parameters joined by line feeds, the first bare or all wrapped;
//   a list command    "[name] " and its parent parameters (the first bare when asked and there are more
//                     than one), then one line per child: its first entry bare, the others wrapped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogue/DSyntaxSettings.h"
#include "dialogue/DSyntaxUtility.h"

namespace DialogueSyntax::DSyntaxWriter {

using DSyntaxUtility::Parameter;

std::string WriteParameter(const Parameter& parameter, const DSyntaxSettings& settings = {});
std::string WriteCommandLine(std::string_view name, std::string_view parameter, bool wrapped,
                             const DSyntaxSettings& settings = {});
// "[BRANCH] {START}\n".
std::string WriteScriptStart(const DSyntaxSettings& settings = {});
std::string WriteSay(std::string_view actor, std::string_view text, const DSyntaxSettings& settings = {});
std::string WriteCommand(std::string_view name, const std::vector<Parameter>& parameters, bool firstBare,
                         const DSyntaxSettings& settings = {});
std::string WriteListCommand(std::string_view name, const std::vector<Parameter>& parentParameters,
                             const std::vector<std::vector<Parameter>>& children, bool firstBare,
                             const DSyntaxSettings& settings = {});

} // namespace DialogueSyntax::DSyntaxWriter
