// The local analytics and attribution sinks of desktop and headless runs, the deployment's attribution key,
// and the game on the shipped content reporting to them: events as JSON lines in the data folder, and no
// key anywhere but where the deployment put it.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/analytics/AttributionBridge.h"
#include "host/DeploymentSettings.h"
#include "host/LocalAnalytics.h"
#include "host/LocalAttribution.h"
#include "tests/kit/TestHost.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// 32 upper-case letters and digits, the form the key reader accepts. The last test also searches
// files and log messages for this text.
constexpr const char* KEY = "K3Y0123456789ABCDEFGHIJKLMNOPQRS";

// A file that does not exist gives an empty list, so an emptiness check holds whether the file is
// blank or was never created.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sets an environment variable for one test.
struct ScopedVariable {
    // Only the pointer to the name is kept, for use in the destructor, so the name must outlive
    // this object. The final argument lets the value replace one already set.
    ScopedVariable(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
    ~ScopedVariable() { ::unsetenv(name_); }
    const char* name_;
};

} // namespace

TEST(LocalAnalytics, WritesEventsAsJsonLinesInOrderOnceInitialized) {
    TempDir dir;
    Platform::Log log(false);
    Tavrilo::Host::LocalAnalytics analytics(dir.Path() / "analytics.jsonl", &log);
    std::vector<std::string> written;
    analytics.onEvent = [&written](std::string_view name) { written.emplace_back(name); };
    // Sent before the client is initialized, so it has to be stored and written ahead of later
    // events. The parameters are given as b, then a, to show that their order is kept and not
    // sorted.
    analytics.CustomEvent("Early", {{"b", "2"}, {"a", "1"}});
    EXPECT_TRUE(Lines(analytics.File()).empty()) << "held until the client starts";
    analytics.Initialize();
    // Quotes and line breaks must be escaped, or one event would spread over several lines. The
    // byte 0xff is not valid UTF-8 and comes out as the replacement character, which keeps the
    // line valid JSON.
    analytics.CustomEvent("Log", {{"condition", "say \"hi\"\n"}, {"bad", std::string("\xff", 1)}});
    EXPECT_EQ(
        Lines(analytics.File()),
        (std::vector<std::string>{R"({"event":"Early","params":{"b":"2","a":"1"}})",
                                  R"({"event":"Log","params":{"condition":"say \"hi\"\n","bad":"�"}})"}));
    EXPECT_EQ(written, (std::vector<std::string>{"Early", "Log"}));
}

TEST(LocalAnalytics, AFileThatCannotBeWrittenIsReportedOnceAsAWarning) {
    TempDir dir;
    Platform::Log log(false);
    Platform::LogRecorder logged(log);
    // The folder "missing" is never created, so the file cannot be opened. Two events follow, but
    // only a single warning may be logged.
    Tavrilo::Host::LocalAnalytics analytics(dir.Path() / "missing" / "analytics.jsonl", &log);
    analytics.Initialize();
    analytics.CustomEvent("A", {});
    analytics.CustomEvent("B", {});
    ASSERT_EQ(logged.entries.size(), 1u);
    EXPECT_EQ(logged.entries[0].type, Platform::LogType::Warning);
    EXPECT_THAT(logged.entries[0].message, HasSubstr("cannot write"));
}

TEST(DeploymentSettings, TheAttributionKeyComesFromTheEnvironmentThenTheDataFolder) {
    TempDir dir;
    Platform::Log log(false);
    Platform::LogRecorder logged(log);
    // With neither a variable nor a file the result is an empty key and one message, which the
    // tests below take to mean that attribution is off.
    EXPECT_EQ(Tavrilo::Host::ReadAttributionKey(dir.Path(), log), "");
    ASSERT_EQ(logged.entries.size(), 1u);
    EXPECT_THAT(logged.entries[0].message, HasSubstr("no key is set"));

    // The file ends in a line break, which must not become part of the key.
    std::ofstream(dir.Path() / Tavrilo::Host::ATTRIBUTION_KEY_FILE) << KEY << "\n";
    EXPECT_EQ(Tavrilo::Host::ReadAttributionKey(dir.Path(), log), KEY);
    {
        const std::string other = "ENV0123456789ABCDEFGHIJKLMNOPQRS";
        // The key file is still there, so getting the other value back shows that the environment
        // wins. The variable goes away at the end of the block.
        ScopedVariable variable(Tavrilo::Host::ATTRIBUTION_KEY_VARIABLE, other.c_str());
        EXPECT_EQ(Tavrilo::Host::ReadAttributionKey(dir.Path(), log), other);
    }
    // Still the one message from the first read: finding a key in either place logs nothing.
    EXPECT_EQ(logged.entries.size(), 1u);

    // Each value breaks the form in one way: lower case, too short, 33 characters, and a dash
    // among 32. The valid key file is still in the folder, so the empty result also shows that a
    // bad variable does not fall back to the file.
    for (const char* bad : {"k3y0123456789abcdefghijklmnopqrs", "SHORT", "K3Y0123456789ABCDEFGHIJKLMNOPQRS9",
                            "K3Y0123456789ABCDEFGHIJKLMNOPQ-S"}) {
        logged.entries.clear();
        ScopedVariable variable(Tavrilo::Host::ATTRIBUTION_KEY_VARIABLE, bad);
        EXPECT_EQ(Tavrilo::Host::ReadAttributionKey(dir.Path(), log), "") << bad;
        ASSERT_EQ(logged.entries.size(), 1u);
        EXPECT_THAT(logged.entries[0].message, HasSubstr("not 32 upper-case letters and digits"));
        // The message names the rule but must not repeat the rejected value, which could be a real
        // key with a typing error.
        EXPECT_THAT(logged.entries[0].message, Not(HasSubstr(bad)));
    }
}

TEST(AnalyticsRun, AClearedQuestAndALoggedErrorAreAppendedToTheAnalyticsFile) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    // A few frames let the base scene load and start the analytics client before anything is
    // reported.
    host.Frames(3);
    ASSERT_TRUE(host->analytics().IsInitialized()) << "the base scene starts the client";
    host.Bus().OnAnalytics_Event_QuestCleared.Raise("quest.test");
    host->log().Error("the rope snapped");
    host->log().Warning("a warning stays local");
    const std::vector<std::string> lines = Lines(host.DataDir() / Tavrilo::Host::LocalAnalytics::FILE_NAME);
    // Two lines for three reports: the quest and the error are written, while the warning stays
    // out of the file.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"event":"QuestCleared","params":{"id":"quest.test","playTime":"0"}})");
    EXPECT_EQ(lines[1],
              R"({"event":"Log","params":{"condition":"the rope snapped","stackTrace":"","type":"Error"}})");
    // The bridge stops listening with the game: a later error reaches no system that is gone.
    host->runtime().Quit();
    host->log().Error("after the game");
    EXPECT_EQ(Lines(host.DataDir() / Tavrilo::Host::LocalAnalytics::FILE_NAME).size(), 2u);
}

TEST(AnalyticsRun, WithoutAKeyAttributionStaysOff) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    // More frames than the test below needs to see its five-second event, so a delayed call would
    // have shown up as well.
    host.Frames(400);
    EXPECT_FALSE(std::filesystem::exists(host.DataDir() / Tavrilo::Host::LocalAttribution::FILE_NAME));
}

TEST(AnalyticsRun, WithAKeyTheInstallIsRegisteredAndTheKeyIsWrittenNowhere) {
    TempDir dir;
    // Written before the host opens, so that the key is already in place when the game looks for
    // it.
    std::ofstream(dir.Path() / Tavrilo::Host::ATTRIBUTION_KEY_FILE) << KEY << "\n";
    TavriloTest::TestHost host({.dataDir = dir.Path()});
    ASSERT_TRUE(host.IsOpen());
    // Held by pointer so that it can be destroyed at a chosen moment, before the host and its log
    // are closed. It listens from before the start of the game, so messages from start-up are
    // included.
    auto logged = std::make_unique<Platform::LogRecorder>(host->log());
    host->StartGame();
    host.Frames(3);
    const std::filesystem::path calls = dir.Path() / Tavrilo::Host::LocalAttribution::FILE_NAME;
    EXPECT_EQ(Lines(calls), (std::vector<std::string>{
                                R"({"client":1,"call":"setAppStore","store":"GooglePlay"})",
                                R"({"client":1,"call":"connect"})",
                                R"({"client":1,"call":"sendEvent","name":"attribution_started"})",
                            }));
    // Five seconds later the second event; a return from pause connects the same client again.
    host.Frames(6 * 60);
    host->scenes().BroadcastPause(true);
    host->scenes().BroadcastPause(false);
    std::vector<std::string> lines = Lines(calls);
    // Three calls from the start, the delayed event and one connect. Going into pause writes
    // nothing; only coming back does.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], R"({"client":1,"call":"sendEvent","name":"attribution_started_5s"})");
    EXPECT_EQ(lines[4], R"({"client":1,"call":"connect"})");

    // A reload and a later error give the key further chances to end up in a message or in the
    // analytics file, so both are covered by the search.
    host.Bus().OnReloadGame.Raise();
    host.Frames(3);
    host->log().Error("an error after the reload");
    // The recorder goes before the log it listens to.
    const std::vector<Platform::LogRecorder::Entry> messages = logged->entries;
    logged.reset();
    host.Close();
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        // The key's own file is the one place where it may stand.
        if (entry.path().filename() != Tavrilo::Host::ATTRIBUTION_KEY_FILE) {
            EXPECT_THAT(Contents(entry.path()), Not(HasSubstr(KEY))) << entry.path();
        }
    }
    // Without this check the loop below would also pass if nothing had been recorded.
    ASSERT_FALSE(messages.empty());
    for (const Platform::LogRecorder::Entry& e : messages) {
        EXPECT_THAT(e.message, Not(HasSubstr(KEY)));
    }
}
