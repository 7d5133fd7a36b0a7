// The console's five commands. Each reads the text typed into its row when its button is pressed; a text
// that does not read as the command's number does nothing.
#include <charconv>
#include <cmath>

#include "framework/ecs/Entity.h"
#include "framework/event/GameEvent.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/shell/DebugInGameUI.h"
#include "platform/Services.h"
#include "platform/time/Time.h"

namespace Tavrilo {

namespace {

// The text without surrounding blanks as one number of type T, or nothing.
template <class T> std::optional<T> ParseWhole(std::string_view text) {
    // Blanks are trimmed by hand because std::from_chars does not skip leading ones and would
    // leave trailing ones unread, which the check at the end rejects.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is dropped here: "
    // +50 " reads as 50.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: as an integer "12" passes, while "12x" and "1.5" stop early
    // and give nothing. A number too large for T, such as 3000000000 for a 32-bit integer, is
    // caught through ec.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::vector<DebugInGameUI_CommandPanel::Parameter> DebugInGameUI::Commands() {
    using Parameter = DebugInGameUI_CommandPanel::Parameter;
    const Platform::Handle<DebugInGameUI> self(this);
    // Each action runs only while the console exists.
    const auto onConsole = [self](auto action) {
        // Wraps an action on the console into the plain text callback that a row expects. The
        // handle is copied into each callback, so rows hold no raw pointer to the console.
        return [self, action](const std::string& text) {
            if (DebugInGameUI* console = self.Get()) {
                action(*console, text);
            }
        };
    };
    std::vector<Parameter> commands;
    commands.emplace_back("Time Scale", onConsole([](DebugInGameUI& console, const std::string& text) {
                              const std::optional<float> scale = ParseWhole<float>(text);
                              Platform::Services* services = console.Services();
                              // std::from_chars also reads "inf" and "nan" as floats, so the
                              // finite check is needed to keep them out of the time scale.
                              if (scale && std::isfinite(*scale) && services != nullptr &&
                                  services->time != nullptr) {
                                  services->time->SetTimeScale(*scale);
                              }
                          }));
    commands.emplace_back("Coin", onConsole([](DebugInGameUI& console, const std::string& text) {
                              // The item is looked up at the press, not when the list is built, so
                              // the row follows the reference the console holds at that moment.
                              console.GrantItem("Coin", console.resItemCoin.Get(), text);
                          }));
    commands.emplace_back("Wood", onConsole([](DebugInGameUI& console, const std::string& text) {
                              console.GrantItem("Wood", console.resItemWood.Get(), text);
                          }));
    commands.emplace_back("Stone", onConsole([](DebugInGameUI& console, const std::string& text) {
                              console.GrantItem("Stone", console.resItemStone.Get(), text);
                          }));
    // The text typed into this row is ignored, as clearing a quest needs no number.
    commands.emplace_back(
        "Clear Quest", onConsole([](DebugInGameUI& console, const std::string&) { console.ClearQuest(); }));
    return commands;
}

void DebugInGameUI::ReportNothingToActOn(std::string_view command, std::string_view why) const {
    // Writes to the log the console itself listens to, so the warning comes back through
    // OnLogMessageReceived and joins the list. Without a log the command fails silently.
    if (log_ != nullptr) {
        log_->Warning("DebugInGameUI: \"" + std::string(command) +
                      "\" has nothing to act on: " + std::string(why));
    }
}

void DebugInGameUI::GrantItem(std::string_view command, const ResItem* item, const std::string& text) {
    // The text is read before anything else, so an empty or unreadable entry ends quietly, without
    // a warning, even when no game is running.
    const std::optional<std::int32_t> count = ParseWhole<std::int32_t>(text);
    if (!count) {
        return;
    }
    Kelbrin::GameEvent* bus = GameEvent();
    if (bus == nullptr) {
        ReportNothingToActOn(command, "no game is running");
        return;
    }
    // Raising an event nobody listens to would show the tester nothing, so that case is reported
    // first. The checks run from the widest cause to the narrowest: game, listeners, the player's
    // collector, then the item.
    if (bus->OnIncreaseCollectorItem.IsEmpty()) {
        ReportNothingToActOn(command, "nothing collects items in this game");
        return;
    }
    // The player is asked for at each press and not kept, so the grant goes to whoever the bus
    // names now. A missing player, owner or collector all end in the same warning.
    const PlayerComponent* player = bus->GetPlayer.Raise();
    ResCollectorComponent* collector = player != nullptr && player->owner != nullptr
                                           ? player->owner->GetComponent<ResCollectorComponent>()
                                           : nullptr;
    if (collector == nullptr) {
        ReportNothingToActOn(command, "the player has no collector");
        return;
    }
    if (item == nullptr) {
        ReportNothingToActOn(command, "no item is set for it");
        return;
    }
    bus->OnIncreaseCollectorItem.Raise(*collector, *item, *count);
}

void DebugInGameUI::ClearQuest() {
    Kelbrin::GameEvent* bus = GameEvent();
    if (bus == nullptr) {
        ReportNothingToActOn("Clear Quest", "no game is running");
        return;
    }
    // As in GrantItem, an event without listeners is reported instead of raised to no effect.
    if (bus->OnForceClearCurrentQuest.IsEmpty()) {
        ReportNothingToActOn("Clear Quest", "there is no quest chain in this game");
        return;
    }
    bus->OnForceClearCurrentQuest.Raise();
}

} // namespace Tavrilo
