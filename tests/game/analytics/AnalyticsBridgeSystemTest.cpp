// The analytics bridge in a world of its own: milestones with the save document's play time and death
// count, and logged errors, reach the analytics client as named events with their parameters in order.
#include "game/analytics/AnalyticsBridgeSystem.h"

#include <gtest/gtest.h>

#include "tests/kit/TestWorld.h"

using Platform::AnalyticsParameters;
using Tavrilo::AnalyticsBridgeSystem;

namespace {

// The defaulted comparison goes through the parameters in sequence, so the right pairs in another
// order count as a difference.
struct SentEvent {
    std::string name;
    AnalyticsParameters parameters;
    bool operator==(const SentEvent&) const = default;
};

// Lets a failed comparison print readable events, for example "Upgraded { id=upgrade.rope level=2
// playTime=125 }".
std::ostream& operator<<(std::ostream& out, const SentEvent& e) {
    out << e.name << " {";
    for (const auto& [key, value] : e.parameters) {
        out << ' ' << key << '=' << value;
    }
    return out << " }";
}

// Records what is sent; an error logged by the client itself while sending must not come back.
class RecordingAnalytics final : public Platform::Analytics {
public:
    explicit RecordingAnalytics(Platform::Log& log) : log_(log) {}
    void Initialize() override {}
    void CustomEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        // Recorded before the complaint below, so the event is already in the list if logging
        // leads back into this method. The name is copied because a view does not own its text.
        sent.push_back({std::string(name), parameters});
        // The error goes into the log the bridge forwards from. If the bridge passed it on, this
        // method would be entered again with the flag still set, and so on without end.
        if (complainWhileSending) {
            log_.Error("analytics client: queue full");
        }
    }
    std::vector<SentEvent> sent;
    bool complainWhileSending = false;

private:
    Platform::Log& log_;
};

struct AnalyticsBridge : ::testing::Test {
    AnalyticsBridge() {
        world->services().analytics = &analytics;
        // A play time of 125 and a death count of 3, which come back as the strings "125" and "3"
        // in the expected events.
        gameData.Save().playerData = Tavrilo::GameData::PlayerData(125, 3);
        world->master().Load(gameData);
    }
    // Declared before the analytics client, whose initialiser reads world->log; members are built
    // in the order of their declaration.
    std::unique_ptr<TavriloTest::TestWorld> world = TavriloTest::TestWorld::With<AnalyticsBridgeSystem>();
    RecordingAnalytics analytics{world->log};
    Tavrilo::GameData gameData;
};

} // namespace

TEST_F(AnalyticsBridge, SendsEachMilestoneWithItsParametersInOrder) {
    Kelbrin::GameEvent& bus = world->bus();
    bus.OnAnalytics_Event_QuestCleared.Raise("quest.fell_trees");
    bus.OnAnalytics_Event_Upgraded.Raise("upgrade.rope", 2);
    bus.OnAnalytics_Event_PlayerDied.Raise();
    bus.OnAnalytics_Event_HealthDied.Raise("nest");
    const std::vector<SentEvent> expected = {
        {"QuestCleared", {{"id", "quest.fell_trees"}, {"playTime", "125"}}},
        {"Upgraded", {{"id", "upgrade.rope"}, {"level", "2"}, {"playTime", "125"}}},
        {"PlayerDied", {{"count", "3"}, {"playTime", "125"}}},
        {"ResObjDied", {{"id", "nest"}, {"playTime", "125"}}},
    };
    EXPECT_EQ(analytics.sent, expected);
}

TEST_F(AnalyticsBridge, ReadsThePlayerDataAtTheMomentOfSending) {
    // Changed after the constructor's Load, so values copied at load time would still give 125 and
    // 3 and fail the test.
    gameData.Save().playerData.SetPlayTime(4000);
    gameData.Save().playerData.SetDiedCount(4);
    world->bus().OnAnalytics_Event_PlayerDied.Raise();
    ASSERT_EQ(analytics.sent.size(), 1u);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(analytics.sent[0].parameters, (AnalyticsParameters{{"count", "4"}, {"playTime", "4000"}}));
}

TEST_F(AnalyticsBridge, ForwardsErrorsAssertsAndExceptionsButNotWarningsOrPlainMessages) {
    world->log.Info("loaded");
    world->log.Warning("slow frame");
    EXPECT_TRUE(analytics.sent.empty());
    struct Case {
        Platform::LogType type;
        const char* name;
    };
    for (const Case c : {Case{Platform::LogType::Error, "Error"}, Case{Platform::LogType::Assert, "Assert"},
                         Case{Platform::LogType::Exception, "Exception"}}) {
        // Cleared for each type, so the comparison with a single expected event also shows that
        // nothing was sent twice.
        analytics.sent.clear();
        world->log.Write(c.type, "it broke", "at Frame()");
        const std::vector<SentEvent> expected = {
            {"Log", {{"condition", "it broke"}, {"stackTrace", "at Frame()"}, {"type", c.name}}}};
        EXPECT_EQ(analytics.sent, expected) << c.name;
    }
}

TEST_F(AnalyticsBridge, AnErrorTheClientLogsWhileSendingIsNotSentAgain) {
    analytics.complainWhileSending = true;
    world->log.Error("first");
    // Two errors reach the log, "first" and the client's own "queue full", but only one event may
    // come out.
    ASSERT_EQ(analytics.sent.size(), 1u);
    EXPECT_EQ(analytics.sent[0].parameters[0].second, "first");
}

// No client is set in the services and no game data is loaded. The test has no result to compare:
// it passes if both calls return.
TEST(AnalyticsBridgeWithoutClient, SendsNothingAndKeepsRunning) {
    auto world = TavriloTest::TestWorld::With<AnalyticsBridgeSystem>();
    world->bus().OnAnalytics_Event_QuestCleared.Raise("quest");
    world->log.Error("no client to send this to");
    SUCCEED();
}
