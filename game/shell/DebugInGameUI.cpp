// The console's panels, taps, log list and info line; the commands are in DebugInGameUI_Commands.cpp.
#include "game/shell/DebugInGameUI.h"

#include "framework/event/GameEvent.h"
#include "game/shell/GameManager.h"
#include "platform/Services.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "util/MathUtility.h"

namespace Tavrilo {

namespace {

// A listener that calls member on the console while it still exists.
template <void (DebugInGameUI::*Member)()> auto Call(DebugInGameUI* console) {
    // The buttons are objects of their own and may be clicked after the console is gone. A
    // captured raw pointer would dangle then, so the handle is resolved anew on each click.
    return [self = Platform::Handle<DebugInGameUI>(console)] {
        if (DebugInGameUI* live = self.Get()) {
            (live->*Member)();
        }
    };
}

} // namespace

void DebugInGameUI::Validate(Platform::FieldIssues& issues) {
    Platform::RequireNotNegative(resetShowButtonDuration, 3.0f, "resetShowButtonDuration", issues);
    // The count is at least 1 after any tap, so a threshold of 0 or less would open the console on
    // the first one. It is reported and replaced by 5, the field's default.
    if (showButtonClickCountToShow < 1) {
        issues.push_back({"showButtonClickCountToShow", "must be above 0"});
        showButtonClickCountToShow = 5;
    }
}

Platform::Services* DebugInGameUI::Services() const {
    Platform::Scene* scene = GetSceneObject().GetScene();
    return scene != nullptr ? scene->Manager().GetServices() : nullptr;
}

// Searches the scene on each call instead of caching, so a command uses the game that is hosted
// when its button is pressed. Null covers three cases alike: no scene, no manager, or a manager
// that hosts no bus.
Kelbrin::GameEvent* DebugInGameUI::GameEvent() const {
    Platform::Scene* scene = GetSceneObject().GetScene();
    const GameManager* manager =
        scene != nullptr ? scene->Manager().FindObjectOfType<GameManager>() : nullptr;
    return manager != nullptr ? manager->HostedGameEvent() : nullptr;
}

void DebugInGameUI::Awake() {
    if (Platform::Button* button = showButton.Get()) {
        button->AddListener(Call<&DebugInGameUI::OnClickShowButton>(this));
    }
    if (Platform::Button* button = commandCloseButton.Get()) {
        button->AddListener(Call<&DebugInGameUI::HideCommandPanel>(this));
    }
    if (Platform::Button* button = logCloseButton.Get()) {
        button->AddListener(Call<&DebugInGameUI::HideLogPanel>(this));
    }
    const Platform::Services* services = Services();
    // Kept in a member so that OnDestroy can unregister from the same log without going through
    // the scene again.
    log_ = services != nullptr ? services->log : nullptr;
    if (log_ != nullptr) {
        // Unlike the button listeners this one captures the bare this pointer, so it must not
        // outlive the console; OnDestroy removes it by the id stored here.
        logListener_ = log_->OnMessage(
            [this](std::string_view condition, std::string_view stackTrace, Platform::LogType type) {
                OnLogMessageReceived(condition, stackTrace, type);
            });
    }
}

void DebugInGameUI::OnDestroy() {
    if (log_ != nullptr) {
        log_->RemoveListener(logListener_);
        // With the pointer cleared, ReportNothingToActOn also stays silent from here on.
        log_ = nullptr;
    }
}

void DebugInGameUI::Start() {
    // Both panels and the expanded view start closed, whatever state the scene was authored in.
    // Rows already under the log parent are removed too; those under the command parent go when
    // that panel is first opened.
    HideCommandPanel();
    HideLogPanel();
    if (DebugInGameUI_LogExpandPanel* expand = logExpandPanel.Get()) {
        expand->Close();
    }
    DestroyRows(logPanelParent.Get());
    if (Platform::TextLabel* label = versionText.Get(); label != nullptr && gameVersionInfo) {
        label->SetText(gameVersionInfo->VersionDisplayName());
    }
}

void DebugInGameUI::OnClickShowButton() {
    if (!hasShownAllPanelsOnce) {
        const Platform::Services* services = Services();
        // Without a clock every tap is at time 0, so no pause is ever seen and each tap simply
        // counts.
        const float now =
            services != nullptr && services->time != nullptr ? services->time->UnscaledNow() : 0.0f;
        // The pause is measured from the previous tap, not from the first. With a limit of 3
        // seconds and a count of 5, taps at 10, 12, 14, 16 and 18 seconds open the console, though
        // they span 8 seconds; if the last came at 20 instead, the pause of 4 would restart the
        // count at 1. A pause of exactly 3 still counts.
        const bool paused = now - showButtonLastClickedTime > resetShowButtonDuration;
        showButtonClickCount = paused ? 1 : showButtonClickCount + 1;
        showButtonLastClickedTime = now;
        if (showButtonClickCount < showButtonClickCountToShow) {
            return;
        }
    }
    hasShownAllPanelsOnce = true;
    // From now on each warning or error kept in the list also brings up the log panel, even after
    // it was closed, because HideLogPanel leaves this flag set.
    isAutoShowLog = true;
    ShowCommandPanel();
    ShowLogPanel();
}

void DebugInGameUI::DestroyRows(Platform::LayoutRect* parent) const {
    Platform::Scene* scene = GetSceneObject().GetScene();
    if (parent == nullptr || scene == nullptr) {
        return;
    }
    const Platform::SceneObject& holder = parent->GetSceneObject();
    for (int i = 0; i < holder.ChildCount(); ++i) {
        scene->Manager().Destroy(*holder.Child(i));
    }
}

// The result doubles as the go-ahead for making rows: a caller that gets a non-null parent may use
// GetScene() without checking it again. With a panel but no row parent, the panel still goes on
// and stays without new rows.
Platform::LayoutRect* DebugInGameUI::OpenPanelWithoutRows(Platform::SceneObject* panel,
                                                          Platform::LayoutRect* rowParent) const {
    if (panel == nullptr || GetSceneObject().GetScene() == nullptr) {
        return nullptr;
    }
    panel->SetActive(true);
    DestroyRows(rowParent);
    return rowParent;
}

void DebugInGameUI::ShowCommandPanel() {
    Platform::LayoutRect* parent = OpenPanelWithoutRows(commandMainPanel.Get(), commandPanelParent.Get());
    if (parent == nullptr) {
        return;
    }
    Platform::SceneManager& scenes = GetSceneObject().GetScene()->Manager();
    for (DebugInGameUI_CommandPanel::Parameter& command : Commands()) {
        if (DebugInGameUI_CommandPanel* row =
                commandPanelPrefab.Instantiate(scenes, &parent->GetSceneObject())) {
            // Commands() builds a new vector for this loop alone, so each entry can be moved into
            // its row.
            row->Setup(std::move(command));
        }
    }
}

void DebugInGameUI::HideCommandPanel() {
    if (Platform::SceneObject* panel = commandMainPanel.Get()) {
        panel->SetActive(false);
    }
}

void DebugInGameUI::ShowLogPanel() {
    // Returns before touching the panel, so opening the console with no entries shows the command
    // panel alone.
    if (logs.empty()) {
        return;
    }
    Platform::LayoutRect* parent = OpenPanelWithoutRows(logMainPanel.Get(), logPanelParent.Get());
    if (parent == nullptr) {
        return;
    }
    Platform::SceneManager& scenes = GetSceneObject().GetScene()->Manager();
    for (const Log& entry : logs) {
        DebugInGameUI_LogPanel* row = logPanelPrefab.Instantiate(scenes, &parent->GetSceneObject());
        if (row == nullptr) {
            continue;
        }
        std::string fullText = entry.Condition + "\n" + entry.StackTrace;
        if (Platform::TextLabel* label = row->text.Get()) {
            label->SetText(fullText);
        }
        if (Platform::Button* button = row->button.Get()) {
            // The listener owns its text instead of pointing into logs, where a new message shifts
            // the entries and may drop this one. The move comes last, after the label has taken
            // the text. Open receives a copy on each tap, so a row can be opened repeatedly.
            button->AddListener([expand = logExpandPanel, fullText = std::move(fullText)] {
                if (DebugInGameUI_LogExpandPanel* full = expand.Get()) {
                    full->Open(fullText);
                }
            });
        }
    }
}

void DebugInGameUI::HideLogPanel() {
    if (Platform::SceneObject* panel = logMainPanel.Get()) {
        panel->SetActive(false);
    }
}

void DebugInGameUI::OnLogMessageReceived(std::string_view condition, std::string_view stackTrace,
                                         Platform::LogType type) {
    // Plain messages are dropped, so they cannot push warnings and errors out of the short list.
    if (type == Platform::LogType::Log) {
        return;
    }
    logs.insert(logs.begin(), Log(std::string(condition), std::string(stackTrace)));
    // Inserting at the front makes the last entry the oldest. With 20 entries kept, the next
    // message makes 21, and the one at index 20 is erased.
    if (logs.size() > MAX_LOGS_COUNT) {
        logs.erase(logs.begin() + static_cast<std::ptrdiff_t>(MAX_LOGS_COUNT), logs.end());
    }
    if (isAutoShowLog) {
        ShowLogPanel();
    }
}

void DebugInGameUI::Update(float /*deltaTime*/) {
    // The player data is asked for over the bus only while the handle is empty. Until it is found,
    // the info line stays as it is and frames are not counted towards the frame rate.
    if (!playerData) {
        Kelbrin::GameEvent* bus = GameEvent();
        playerData = bus != nullptr ? bus->GetPlayerData.Raise() : nullptr;
        if (!playerData) {
            return;
        }
    }
    const Platform::Services* services = Services();
    if (services != nullptr && services->time != nullptr) {
        // Unscaled time keeps the reading true when the Time Scale command slows down or speeds up
        // the game.
        fps_.UpdateFPS(services->time->UnscaledDeltaTime());
    }
    if (Platform::TextLabel* label = infoText.Get()) {
        label->SetText(Morvalt::GenericUti::MathUtility::SecondsToTimeString(playerData->playTime) + ", " +
                       fps_.GetFPSString());
    }
}

} // namespace Tavrilo
