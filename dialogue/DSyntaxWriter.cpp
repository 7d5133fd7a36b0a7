/*
 * Builds script text by joining the settings' tokens with names and values, which are copied
 * unchanged. A spoken line and the script start are both single command lines; commands and list
 * commands share the same head and the same choice, per parameter, between bare and wrapped text.
 * No state is kept between calls.
 */
#include "dialogue/DSyntaxWriter.h"

namespace DialogueSyntax::DSyntaxWriter {

namespace {

// The parameter as written: bare (its value alone) or wrapped.
std::string Written(const Parameter& parameter, bool bare, const DSyntaxSettings& settings) {
    // Bare text drops the parameter's name: name "a" with value "b" gives "b" bare but "{a: b}"
    // wrapped.
    return bare ? parameter.value : WriteParameter(parameter, settings);
}

std::string Head(std::string_view name, const DSyntaxSettings& settings) {
    return settings.TOKEN_COMMAND_OPENING + std::string(name) + settings.TOKEN_COMMAND_CLOSING + " ";
}

} // namespace

std::string WriteParameter(const Parameter& parameter, const DSyntaxSettings& settings) {
    const std::string named = parameter.name.empty()
                                  ? parameter.value
                                  : parameter.name + settings.TOKEN_PARAMETER_NAME + " " + parameter.value;
    return settings.TOKEN_PARAMETER_OPENING + named + settings.TOKEN_PARAMETER_CLOSING;
}

std::string WriteCommandLine(std::string_view name, std::string_view parameter, bool wrapped,
                             const DSyntaxSettings& settings) {
    // The flag is inverted because Written asks for bare, not wrapped; the parameter has no name,
    // so wrapping gives "{value}".
    return Head(name, settings) + Written({"", std::string(parameter)}, !wrapped, settings) + "\n";
}

std::string WriteScriptStart(const DSyntaxSettings& settings) {
    return WriteCommandLine(settings.COMMAND_BRANCH, settings.START, true, settings);
}

std::string WriteSay(std::string_view actor, std::string_view text, const DSyntaxSettings& settings) {
    return WriteCommandLine(actor, text, false, settings);
}

std::string WriteCommand(std::string_view name, const std::vector<Parameter>& parameters, bool firstBare,
                         const DSyntaxSettings& settings) {
    std::string text = Head(name, settings);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // The separator goes before every parameter but the first, so none trails the last.
        text += (i > 0 ? "\n" : "") + Written(parameters[i], firstBare && i == 0, settings);
    }
    return text + "\n";
}

std::string WriteListCommand(std::string_view name, const std::vector<Parameter>& parentParameters,
                             const std::vector<std::vector<Parameter>>& children, bool firstBare,
                             const DSyntaxSettings& settings) {
    std::string text = Head(name, settings);
    // A lone parent parameter is wrapped even when firstBare is set: one gives "[name] {a}", two
    // give "[name] a {b}".
    const bool bareFirst = firstBare && parentParameters.size() > 1;
    for (std::size_t i = 0; i < parentParameters.size(); ++i) {
        text += (i > 0 ? " " : "") + Written(parentParameters[i], bareFirst && i == 0, settings);
    }
    text += "\n";
    for (const std::vector<Parameter>& child : children) {
        std::string line;
        for (std::size_t i = 0; i < child.size(); ++i) {
            // Each child's first entry is bare whatever firstBare says, and loses its name.
            line += (i > 0 ? " " : "") + Written(child[i], i == 0, settings);
        }
        text += line + "\n";
    }
    return text;
}

} // namespace DialogueSyntax::DSyntaxWriter
