// DebugInGameUI: the hidden console for testers on the interface overlay. Five quick taps on an invisible
// button open it (after the first opening one tap does): a command panel with five commands (time scale,
// three resource grants, force-clearing the current quest), the play time and frame rate and the version
// label, and a log panel with the latest warnings and errors, each of which opens in full when tapped.
// The console reaches the game's bus through the scene's game manager; a command with nothing to act on
// (no game, no collector, no quest chain) says so in the log, which the log panel then lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/ResItem.h"
#include "game/player/PlayerDataComponent.h"
#include "game/shell/DebugInGameUI_CommandPanel.h"
#include "game/shell/DebugInGameUI_LogExpandPanel.h"
#include "game/shell/DebugInGameUI_LogPanel.h"
#include "game/shell/FPSCalculator.h"
#include "game/shell/GameVersionInfo.h"
#include "platform/log/Log.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/FieldIssue.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/TextLabel.h"

namespace Kelbrin {
struct GameEvent;
}

namespace Platform {
struct Services;
}

namespace Tavrilo {

class DebugInGameUI final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(DebugInGameUI)

public:
    // One entry of the log panel.
    struct Log {
        std::string Condition;
        std::string StackTrace;

        Log(std::string condition, std::string stackTrace)
            : Condition(std::move(condition)), StackTrace(std::move(stackTrace)) {}
    };

    // Entries kept, newest first.
    static constexpr std::size_t MAX_LOGS_COUNT = 20;

    // Show
    Platform::Handle<Platform::Button> showButton;
    // Longest pause in seconds between two counted taps (of unscaled time, so a time scale of 0 set by
    // the console itself does not stop the count).
    float resetShowButtonDuration = 3.0f;
    std::int32_t showButtonClickCountToShow = 5;
    // Commands
    Platform::Handle<Platform::SceneObject> commandMainPanel;
    Platform::Handle<Platform::Button> commandCloseButton;
    Platform::TemplateRef<DebugInGameUI_CommandPanel> commandPanelPrefab;
    Platform::Handle<Platform::LayoutRect> commandPanelParent;
    Platform::Handle<Platform::TextLabel> infoText;
    Platform::Handle<Platform::TextLabel> versionText;
    // Log
    Platform::Handle<Platform::SceneObject> logMainPanel;
    Platform::Handle<Platform::Button> logCloseButton;
    Platform::TemplateRef<DebugInGameUI_LogPanel> logPanelPrefab;
    Platform::Handle<Platform::LayoutRect> logPanelParent;
    Platform::Handle<DebugInGameUI_LogExpandPanel> logExpandPanel;
    // References
    Platform::AssetRef<GameVersionInfo> gameVersionInfo;
    // The items of the three grants.
    Platform::AssetRef<ResItem> resItemCoin;
    Platform::AssetRef<ResItem> resItemWood;
    Platform::AssetRef<ResItem> resItemStone;

    template <class V> void Visit(V& v) {
        v("showButton", showButton);
        v("resetShowButtonDuration", resetShowButtonDuration);
        v("showButtonClickCountToShow", showButtonClickCountToShow);
        v("commandMainPanel", commandMainPanel);
        v("commandCloseButton", commandCloseButton);
        v("commandPanelPrefab", commandPanelPrefab);
        v("commandPanelParent", commandPanelParent);
        v("infoText", infoText);
        v("versionText", versionText);
        v("logMainPanel", logMainPanel);
        v("logCloseButton", logCloseButton);
        v("logPanelPrefab", logPanelPrefab);
        v("logPanelParent", logPanelParent);
        v("logExpandPanel", logExpandPanel);
        v("gameVersionInfo", gameVersionInfo);
        v("resItemCoin", resItemCoin);
        v("resItemWood", resItemWood);
        v("resItemStone", resItemStone);
    }
    // Reports a negative pause and a tap count below 1.
    void Validate(Platform::FieldIssues& issues);

    // Runtime
    std::int32_t showButtonClickCount = 0;
    float showButtonLastClickedTime = 0.0f;
    bool hasShownAllPanelsOnce = false;
    bool isAutoShowLog = false;
    std::vector<Log> logs;
    Platform::Handle<PlayerDataComponent> playerData;

    // A tap on the show button: counts towards opening, or opens once the console has been open.
    void OnClickShowButton();
    // The command panel on, with one fresh row per command.
    void ShowCommandPanel();
    void HideCommandPanel();
    // The log panel on, with one fresh row per entry (newest first); nothing while there are none.
    void ShowLogPanel();
    void HideLogPanel();
    // The commands in display order: "Time Scale", "Coin", "Wood", "Stone", "Clear Quest".
    std::vector<DebugInGameUI_CommandPanel::Parameter> Commands();

    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    void OnLogMessageReceived(std::string_view condition, std::string_view stackTrace,
                              Platform::LogType type);
    // The bus of the scene's running game, or null.
    Kelbrin::GameEvent* GameEvent() const;
    Platform::Services* Services() const;
    // Destroys every child of parent's object.
    void DestroyRows(Platform::LayoutRect* parent) const;
    // Switches panel on and destroys the rows under rowParent; rowParent, or null when there is no panel or
    // no scene to make rows in.
    Platform::LayoutRect* OpenPanelWithoutRows(Platform::SceneObject* panel,
                                               Platform::LayoutRect* rowParent) const;
    // Writes why a command did nothing, as a warning (the log panel lists it).
    void ReportNothingToActOn(std::string_view command, std::string_view why) const;
    void GrantItem(std::string_view command, const ResItem* item, const std::string& text);
    void ClearQuest();

    FPSCalculator fps_;
    Platform::Log* log_ = nullptr;
    Platform::Log::ListenerId logListener_ = 0;
};

} // namespace Tavrilo
