// The debug console of the shipped base scene, driven headless through the real pointer path: taps on its
// hidden button, its command rows and its log rows.
#include "game/shell/DebugInGameUI.h"

#include <gtest/gtest.h>

#include "framework/ecs/EntityComponent.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/progression/QuestUIComponent.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiLayoutPass.h"
#include "tests/kit/TestHost.h"

namespace {

// One step of the host. The frame counts in the tests read as sixtieths of a second, which agrees
// with the 60fps on the info line.
constexpr float FRAME = TavriloTest::TestHost::FRAME_TIME;

struct DebugConsole : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(host.IsOpen());
        // Attached before the game starts, so that warnings from the start-up are recorded too.
        logged = std::make_unique<Platform::LogRecorder>(host->log());
        host->StartGame();
        Frames(2);
        console = host->scenes().FindObjectOfType<Tavrilo::DebugInGameUI>();
        ASSERT_NE(console, nullptr);
    }
    void Frames(int n) { host.Frames(n); }
    // The screen centre of an active object, as the last layout placed it.
    Platform::Vec2 CentreOf(const Platform::SceneObject& object) const {
        // The layout is run again for each lookup, so a panel opened by an earlier tap is found
        // where it is now. An object that the pass leaves out fails the test.
        for (const Platform::UiElement& e : Platform::UiLayoutPass::Run(
                 host->scenes(), host->services().screen->Size(), Platform::Camera::Main(host->scenes()))) {
            if (e.object == &object) {
                return e.bounds.Center();
            }
        }
        ADD_FAILURE() << object.name << " is not laid out";
        return {};
    }
    // A press and release on the object, then a frame.
    void Tap(const Platform::SceneObject& object) {
        // Taken once for both pointer calls: press and release have to land on the same point of
        // the object to be a click. Both happen before the frame runs.
        const Platform::Vec2 at = CentreOf(object);
        host->pointer().Press(Platform::PointerDevice::MOUSE_ID, at);
        host->pointer().Release(Platform::PointerDevice::MOUSE_ID, at);
        Frames(1);
    }
    void TapShowButton(int times, float pause = 0.1f) {
        for (int i = 0; i < times; ++i) {
            Tap(console->showButton->GetSceneObject());
            // The pause comes on top of the frame that Tap runs. A pause of 0.1 s is about six
            // frames, so five taps take well under a second and stay a quick series.
            Frames(static_cast<int>(pause / FRAME));
        }
    }
    bool IsOpen() const { return console->commandMainPanel->ActiveSelf(); }
    Platform::SceneObject& Rows(const Platform::Handle<Platform::LayoutRect>& parent) const {
        return parent->GetSceneObject();
    }
    // The live rows under a parent, in order.
    template <class Row>
    std::vector<Row*> LiveRows(const Platform::Handle<Platform::LayoutRect>& parent) const {
        std::vector<Row*> rows;
        const Platform::SceneObject& holder = Rows(parent);
        for (int i = 0; i < holder.ChildCount(); ++i) {
            // Rows that were destroyed can still hang under the parent; including them would break
            // the checks on number and order.
            if (!holder.Child(i)->IsDestroyed()) {
                rows.push_back(holder.Child(i)->GetBehaviour<Row>());
            }
        }
        return rows;
    }
    Tavrilo::DebugInGameUI_CommandPanel& Command(const std::string& buttonText) const {
        for (auto* row : LiveRows<Tavrilo::DebugInGameUI_CommandPanel>(console->commandPanelParent)) {
            if (row->buttonText->GetText() == buttonText) {
                return *row;
            }
        }
        ADD_FAILURE() << "no command " << buttonText;
        // ADD_FAILURE does not leave the function, and a reference has to be returned, so the
        // first row is handed back. The test has already failed by then.
        return *LiveRows<Tavrilo::DebugInGameUI_CommandPanel>(console->commandPanelParent).front();
    }
    // The units of item the player carries.
    int Carried(const Tavrilo::ResItem& item) {
        const Tavrilo::PlayerComponent* player = host.Bus().GetPlayer.Raise();
        const auto* collector = player->owner->GetComponent<Tavrilo::ResCollectorComponent>();
        // An item the player has not carried yet may have no record, which counts as 0 and not as
        // an error.
        const Tavrilo::ResCollectorComponent::ResRuntime* record = collector->Find(item);
        return record != nullptr ? record->count : 0;
    }
    void Run(const std::string& buttonText, const std::string& typed) {
        Tavrilo::DebugInGameUI_CommandPanel& row = Command(buttonText);
        row.inputField->text = typed;
        Tap(row.button->GetSceneObject());
    }

    // Declared before the recorder and so destroyed after it: the recorder is attached to the
    // host's log and has to go first.
    TavriloTest::TestHost host;
    std::unique_ptr<Platform::LogRecorder> logged;
    Tavrilo::DebugInGameUI* console = nullptr;
};

} // namespace

TEST_F(DebugConsole, StartsClosedShowingTheBuildsVersionLabel) {
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(console->logMainPanel->ActiveSelf());
    EXPECT_FALSE(console->logExpandPanel->GetSceneObject().ActiveSelf());
    const std::string& label = console->versionText->GetText();
    ASSERT_TRUE(console->gameVersionInfo);
    EXPECT_EQ(label, console->gameVersionInfo->VersionDisplayName());
    // rfind with position 0 can match only at the start, so this checks that the label begins with
    // v. whatever follows.
    EXPECT_EQ(label.rfind("v.", 0), 0u) << label;
}

TEST_F(DebugConsole, FiveQuickTapsOpenItAndAPauseRestartsTheCount) {
    TapShowButton(4);
    EXPECT_FALSE(IsOpen());
    // Over three seconds after the fourth tap: this one counts as the first again.
    Frames(200);
    TapShowButton(1);
    EXPECT_EQ(console->showButtonClickCount, 1);
    TapShowButton(3);
    EXPECT_FALSE(IsOpen());
    TapShowButton(1);
    EXPECT_TRUE(IsOpen());
    const auto rows = LiveRows<Tavrilo::DebugInGameUI_CommandPanel>(console->commandPanelParent);
    std::vector<std::string> names;
    for (const auto* row : rows) {
        names.push_back(row->buttonText->GetText());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Time Scale", "Coin", "Wood", "Stone", "Clear Quest"}));

    // Closed again, one tap opens it.
    Tap(console->commandCloseButton->GetSceneObject());
    EXPECT_FALSE(IsOpen());
    // Five seconds, longer than the pause that restarted the count before, yet one tap is enough
    // once the console has been opened.
    Frames(300);
    TapShowButton(1);
    EXPECT_TRUE(IsOpen());
}

TEST_F(DebugConsole, TheTimeScaleCommandSetsTheClockAndIgnoresTextThatIsNoNumber) {
    TapShowButton(5);
    Run("Time Scale", "abc");
    EXPECT_FLOAT_EQ(host->services().time->TimeScale(), 1.0f);
    // Spaces around a number are accepted; text without one left the scale at 1.
    Run("Time Scale", " 0.5 ");
    EXPECT_FLOAT_EQ(host->services().time->TimeScale(), 0.5f);
    // Taps count on the unscaled clock: with the game clock stopped the console still opens.
    Run("Time Scale", "0");
    Tap(console->commandCloseButton->GetSceneObject());
    TapShowButton(1);
    EXPECT_TRUE(IsOpen());
}

TEST_F(DebugConsole, TheGrantsRaiseThePlayersCarriedCountsAndIgnoreTextThatIsNoNumber) {
    TapShowButton(5);
    ASSERT_TRUE(console->resItemCoin && console->resItemWood && console->resItemStone);
    const int coins = Carried(*console->resItemCoin);
    const int wood = Carried(*console->resItemWood);
    Run("Coin", "fifty");
    EXPECT_EQ(Carried(*console->resItemCoin), coins);
    Run("Coin", "50");
    EXPECT_EQ(Carried(*console->resItemCoin), coins + 50);
    Run("Wood", " 7 ");
    EXPECT_EQ(Carried(*console->resItemWood), wood + 7);
    // Refused text stays silent: this warning is kept for a command without a target, as the
    // missing item below shows.
    EXPECT_FALSE(logged->Contains(Platform::LogType::Warning, "nothing to act on"));

    // A grant whose item is not set says so instead.
    console->resItemStone = nullptr;
    Run("Stone", "3");
    EXPECT_TRUE(
        logged->Contains(Platform::LogType::Warning, "\"Stone\" has nothing to act on: no item is set"));
}

TEST_F(DebugConsole, TheQuestClearCountsTheCurrentQuestUpToItsTarget) {
    TapShowButton(5);
    Run("Clear Quest", "");
    Tavrilo::QuestUIComponent* panel = nullptr;
    for (Kelbrin::EntityComponent* holder : host->scenes().FindObjectsOfType<Kelbrin::EntityComponent>()) {
        Tavrilo::QuestUIComponent* found = nullptr;
        holder->TryGetComponentRaw(found);
        // Keeps the last component found, since later holders without one leave found null and
        // must not wipe the result.
        panel = found != nullptr ? found : panel;
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->fillText->GetText(), "3/3");
    EXPECT_FALSE(logged->Contains(Platform::LogType::Warning, "\"Clear Quest\" has nothing to act on"));
}

TEST_F(DebugConsole, KeepsTheTwentyNewestWarningsAndErrorsAndOpensOneInFull) {
    host->log().Info("a plain message is not listed");
    // Odd numbers are warnings and even ones errors. Of 25 entries the oldest five drop out, which
    // leaves 25 down to 6, newest first; any from the start-up are older and go as well.
    for (int i = 1; i <= 25; ++i) {
        host->log().Write(i % 2 == 0 ? Platform::LogType::Error : Platform::LogType::Warning,
                          "entry " + std::to_string(i), i == 25 ? "at Frame()" : "");
    }
    ASSERT_EQ(console->logs.size(), Tavrilo::DebugInGameUI::MAX_LOGS_COUNT);
    EXPECT_EQ(console->logs.front().Condition, "entry 25");
    EXPECT_EQ(console->logs.back().Condition, "entry 6");
    EXPECT_FALSE(console->logMainPanel->ActiveSelf()) << "not opened before the console has been";

    TapShowButton(5);
    // The entries were logged while the console was closed, and opening it still has to list them.
    const auto rows = LiveRows<Tavrilo::DebugInGameUI_LogPanel>(console->logPanelParent);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.front()->text->GetText(), "entry 25\nat Frame()");
    Tap(rows.front()->GetSceneObject());
    Tavrilo::DebugInGameUI_LogExpandPanel& expand = *console->logExpandPanel.Get();
    EXPECT_TRUE(expand.GetSceneObject().ActiveSelf());
    EXPECT_EQ(expand.text->GetText(), "entry 25\nat Frame()");
    Tap(expand.closeButton->GetSceneObject());
    EXPECT_FALSE(expand.GetSceneObject().ActiveSelf());

    // Once open, a new entry shows the log panel again by itself.
    Tap(console->logCloseButton->GetSceneObject());
    EXPECT_FALSE(console->logMainPanel->ActiveSelf());
    host->log().Warning("entry 26");
    EXPECT_TRUE(console->logMainPanel->ActiveSelf());
}

TEST_F(DebugConsole, TheInfoLineShowsThePlayTimeAndTheFrameRate) {
    // With the two frames from SetUp this makes 122, or about 2.03 s, shown as whole seconds.
    Frames(120);
    EXPECT_EQ(console->infoText->GetText(), "00:02, 60fps");
}
