/*
 * Drives a whole small game through launches, deaths and reloads and checks when the message after
 * a death pops up. The mark of a recent death sits in the host's process data, so it outlives the
 * scene that set it, while the message listener is attached to the bus of one scene. That is why
 * each launch or reload has to be followed by StartOfScene before messages can be collected or
 * time counted.
 */
#include "game/shell/IntersceneManagerSystem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/GameManager.h"
#include "tests/game/shell/SmallGame.h"

namespace {

constexpr float FRAME = 0.1f;

struct IntersceneManagerSystemTest : ::testing::Test {
    void Launch(const char* storedDocument = nullptr) {
        if (storedDocument != nullptr) {
            // Stored before the start, so that the launch already finds the document.
            host->prefs().Set("GameSave", storedDocument);
        }
        host->StartGame();
        StartOfScene();
    }
    Kelbrin::GameEvent& Bus() { return host.Bus(); }
    // Runs the first frame of a new game scene and listens to its bus for messages.
    void StartOfScene() {
        host->RunFrame(FRAME);
        Bus().OnSpawnPopUpPanel_Message.Attach([this](Tavrilo::PopUpParameter_Special& p) {
            messages.push_back(p.UpperText() + " " + p.Text());
        });
    }
    void Seconds(float seconds) {
        // The margin keeps rounding in the repeated additions from running an extra frame:
        // Seconds(0.3f) runs at t = 0, 0.1 and 0.2, then stops.
        for (float t = 0.0f; t < seconds - 0.001f; t += FRAME) {
            host->RunFrame(FRAME);
        }
    }
    void DieAndReload() {
        // The death is marked before the reload, while the bus of the dying scene still exists.
        Bus().OnSetIntersceneRuntimeIsDeadRecently.Raise();
        Bus().OnReloadGame.Raise();
        StartOfScene();
    }
    bool DeadRecently() { return host->process().interscene.IsDeadRecently(); }

    TavriloTest::TestHost host{TavriloTest::SmallGame()};
    std::vector<std::string> messages;
};

using Messages = std::vector<std::string>;
const Messages OUCH = {"OUCH! You fainted. Your bag is safe."};

} // namespace

TEST_F(IntersceneManagerSystemTest, AColdLaunchNeverShowsTheMessageWhateverTheDocumentRecords) {
    Launch(R"({"gameSaveData":{"playerData":{"playTime":40,"diedCount":5}}})");
    Seconds(3.0f);
    EXPECT_TRUE(messages.empty());
}

TEST_F(IntersceneManagerSystemTest, ADeathShowsTheMessageOneSecondIntoTheNextSceneAndOnlyThere) {
    Launch();
    DieAndReload();
    EXPECT_TRUE(DeadRecently());
    // StartOfScene has already used 0.1 s, so this reaches 0.9 s, just short of the second; the
    // next 0.3 s pass it.
    Seconds(0.8f);
    EXPECT_TRUE(messages.empty());
    Seconds(0.3f);
    EXPECT_EQ(messages, OUCH);
    EXPECT_FALSE(DeadRecently());

    messages.clear();
    Bus().OnReloadGame.Raise();
    StartOfScene();
    Seconds(2.0f);
    EXPECT_TRUE(messages.empty()) << "a reload without a death";
}

TEST_F(IntersceneManagerSystemTest, AReloadWithinTheSecondShowsItAgainInTheSceneAfter) {
    Launch();
    DieAndReload();
    // Only 0.6 s of the scene have gone by, so the mark is still set when it is left. The list
    // isn't cleared afterwards, so the single message expected at the end also shows that the
    // first scene gave none.
    Seconds(0.5f);
    Bus().OnReloadGame.Raise();
    StartOfScene();
    EXPECT_TRUE(DeadRecently());
    Seconds(1.2f);
    EXPECT_EQ(messages, OUCH);
}

TEST(IntersceneManagerSystem, MakesThePopUpFromTheAuthoredMessage) {
    const Platform::Sprite heart("heart", Platform::Sprite::Shape::Circle, {1.0f, 0.2f, 0.2f, 1.0f}, "");
    const Tavrilo::IntersceneManagerComponent::Message message{
        "UP", "body", {0.2f, 0.3f, 0.4f, 1.0f}, &heart, {0.0f, 250.0f}};
    const Tavrilo::PopUpParameter_Special p = Tavrilo::IntersceneManagerSystem::GetPopUpParameter(message);
    EXPECT_EQ(p.Icon(), &heart);
    EXPECT_EQ(p.UpperText(), "UP");
    EXPECT_EQ(p.Text(), "body");
    EXPECT_FLOAT_EQ(p.TitleTextColor().g, 0.3f);
    EXPECT_FLOAT_EQ(p.Pos().y, 250.0f);
}
